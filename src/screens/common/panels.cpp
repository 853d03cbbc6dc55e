#include "screens/common/panels.h"

#include "art/ui_sprites.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "screens/common/screen_style.h"

namespace pennantry {
namespace ui = engine::ui;
namespace {
constexpr engine::Rect kWholeCanvas{0, 0, static_cast<float>(engine::kCanvasWidth),
                                    static_cast<float>(engine::kCanvasHeight)};
}  // namespace

engine::Node& AddScreenCanvas(engine::Scene& scene)
{
    engine::Node* canvas = ui::AddCanvas(scene.root(), "Canvas");
    ui::AddImage(*canvas, "Background", kWholeCanvas, style::kPage)
        ->raycastTarget = false;
    return *canvas;
}

TitledPanel AddTitledPanel(engine::Node& parent, std::string name, engine::Rect rect, std::string title)
{
    engine::Image* panel = ui::AddImage(parent, std::move(name), rect, style::kPanel, art::PanelSprite());
    engine::Text* heading =
        ui::AddText(panel->node(), "Title", {20, 8, rect.w - 40, kPanelTitleHeight - 8}, std::move(title),
                    style::kPanelTitleSize);
    heading->bold = true;
    heading->wrap = false;
    return {&panel->node(), heading};
}

Modal AddModal(engine::Node& canvas, std::string name, engine::Rect panel, std::string title, std::string message)
{
    engine::Image* cover =
        ui::AddImage(canvas, std::move(name), kWholeCanvas, style::kCover);
    TitledPanel box = AddTitledPanel(cover->node(), "Panel", panel, std::move(title));
    engine::Text* text = ui::AddText(*box.node, "Message", {20, kPanelTitleHeight, panel.w - 40, panel.h - 140},
                                     std::move(message), style::kBodySize);
    text->valign = engine::TextVAlign::Top;
    cover->node().SetActive(false);
    return {&cover->node(), box, text};
}

engine::Text* ButtonCaption(engine::Button* button)
{
    return button->node().Require("Text").GetComponent<engine::Text>();
}

}  // namespace pennantry
