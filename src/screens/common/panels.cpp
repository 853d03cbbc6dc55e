/*
 * Builds the frame that screens are made of: the canvas, titled panels, modals, buttons and the
 * page header. The larger pieces are assembled from the smaller ones: a confirm prompt is a modal
 * with two action buttons, and a modal is a titled panel on a full-canvas cover. The small structs
 * returned hold pointers to nodes in the scene, through which a screen shows, hides or rewrites a
 * piece. Cancel and Back buttons are also registered with the UiSystem.
 */
#include "screens/common/panels.h"

#include "art/ui_sprites.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "screens/common/screen_style.h"

namespace pennantry {
namespace ui = engine::ui;
namespace {
constexpr engine::Rect kWholeCanvas{0, 0, static_cast<float>(engine::kCanvasWidth),
                                    static_cast<float>(engine::kCanvasHeight)};

// Deactivates its panels when the scene wakes, not when they are built, so they stay active while
// the screen is put together. It holds plain pointers, so the panels must still exist at that
// moment.
class PanelHider : public engine::Component {
public:
    explicit PanelHider(std::vector<engine::Node*> panels) : panels_(std::move(panels)) {}
    void Awake() override
    {
        for (engine::Node* panel : panels_) {
            panel->SetActive(false);
        }
    }

private:
    std::vector<engine::Node*> panels_;
};
}  // namespace

engine::Node& AddScreenCanvas(engine::Scene& scene)
{
    engine::Node* canvas = ui::AddCanvas(scene.root(), "Canvas");
    // The background covers the whole canvas, so it is taken out of pointer hit tests.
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

// Returned hidden; the caller shows it by activating `cover`, which holds the panel and so
// switches both together.
Modal AddModal(engine::Node& canvas, std::string name, engine::Rect panel, std::string title, std::string message)
{
    engine::Image* cover =
        ui::AddImage(canvas, std::move(name), kWholeCanvas, style::kCover);
    TitledPanel box = AddTitledPanel(cover->node(), "Panel", panel, std::move(title));
    // The height leaves 140 for the title and a row of buttons: a panel 300 high gets a message
    // area of 160.
    engine::Text* text = ui::AddText(*box.node, "Message", {20, kPanelTitleHeight, panel.w - 40, panel.h - 140},
                                     std::move(message), style::kBodySize);
    text->valign = engine::TextVAlign::Top;
    cover->node().SetActive(false);
    return {&cover->node(), box, text};
}

void PutPanelsAwayOnWake(engine::Scene& scene, std::vector<engine::Node*> panels)
{
    scene.Add("PanelsHidden")->AddComponent<PanelHider>(std::move(panels));
}

engine::Button* AddActionButton(engine::Node& parent, std::string name, engine::Rect rect, std::string label,
                                std::function<void()> onClick, engine::Color color, int fontSize)
{
    engine::Button* b = ui::AddButton(parent, std::move(name), rect, std::move(label), std::move(onClick),
                                      art::ButtonSprite(), color);
    // Size and colour are set after creation, replacing whatever AddButton gave the caption.
    ButtonCaption(b)->fontSize = fontSize;
    ButtonCaption(b)->color = {1, 1, 1, 1};
    return b;
}

// Depends on AddButton's child node "Text". AddNavButton, AddActionButton and AddMainAction all
// style their captions through this.
engine::Text* ButtonCaption(engine::Button* button)
{
    return button->node().Require("Text").GetComponent<engine::Text>();
}

ConfirmPrompt AddConfirmPrompt(engine::Node& parent, std::string name, std::string title, std::string confirmLabel,
                               std::function<void()> onConfirm, std::function<void()> onCancel)
{
    // A fixed box centred on (640, 360), whatever the parent's size.
    const engine::Rect box{320, 210, 640, 300};
    // The message starts empty, so the caller sets it through the returned struct before showing
    // the prompt.
    Modal modal = AddModal(parent, std::move(name), box, std::move(title), "");
    // Two buttons with 20 around and between them: each is 290 wide, Confirm from 20 to 310 and
    // Cancel from 330 to 620. They end 20 above the bottom edge.
    const float w = (box.w - 60) / 2;
    engine::Button* confirm = AddActionButton(*modal.panel.node, "Confirm", {20, box.h - 76, w, 56},
                                              std::move(confirmLabel), std::move(onConfirm), style::kGo);
    engine::Button* cancel = AddActionButton(*modal.panel.node, "Cancel", {40 + w, box.h - 76, w, 56}, "Cancel",
                                             std::move(onCancel), style::kStop);
    // Registered once here, while the prompt is still hidden. Nothing in this method closes the
    // prompt on a click, so that is left to the two callbacks.
    parent.app().system<engine::UiSystem>().AddCancelButton(cancel);
    return {modal.cover, modal.message, confirm};
}

engine::Button* AddPageHeader(engine::Node& canvas, std::string title, std::string subtitle,
                              std::function<void()> onBack)
{
    ui::AddText(canvas, "Title", {style::kMargin, 16, 900, 44}, std::move(title), style::kPageTitleSize)->bold = true;
    ui::AddText(canvas, "Subtitle", {style::kMargin, 60, 900, 30}, std::move(subtitle), style::kBodySize)->color =
        style::kMutedInk;
    // Ends at x 1256, the same right edge as the button of AddMainAction.
    engine::Button* back =
        ui::AddButton(canvas, "Back", {1096, 20, 160, 52}, "Back", std::move(onBack), art::ButtonSprite(), style::kPanel);
    canvas.app().system<engine::UiSystem>().AddCancelButton(back);
    return back;
}

engine::Button* AddMainAction(engine::Node& canvas, std::string name, std::string label,
                              std::function<void()> onClick)
{
    // Fixed place at the lower right, from (872, 598) to (1256, 700), so a canvas has room for
    // just one of these.
    engine::Button* button = ui::AddButton(canvas, std::move(name), {872, 598, 384, 102}, std::move(label),
                                           std::move(onClick), art::ButtonSprite(), style::kGo);
    engine::Text* caption = ButtonCaption(button);
    caption->fontSize = style::kPageTitleSize;
    caption->bold = true;
    caption->color = {1, 1, 1, 1};
    return button;
}

}  // namespace pennantry
