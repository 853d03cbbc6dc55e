#include "screens/common/test_scene.h"

#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"

namespace pennantry {

void BuildTestScene(engine::Scene& scene)
{
    namespace ui = engine::ui;
    engine::Node* canvas = ui::AddCanvas(scene.root(), "Canvas");
    ui::AddImage(*canvas, "Background", {0, 0, 1280, 720}, {0.93f, 0.92f, 0.88f, 1});
    ui::AddText(*canvas, "Title", {40, 20, 1200, 60}, "Widget gallery", 40);
    ui::AddButton(*canvas, "Button", {40, 100, 220, 70}, "Button", nullptr, nullptr, {0.2f, 0.4f, 0.7f, 1});
    ui::AddFillBar(*canvas, "Bar", {40, 200, 300, 24}, {0.3f, 0.3f, 0.3f, 1}, {0.2f, 0.7f, 0.3f, 1}, 0.6f);
    ui::AddInputField(*canvas, "Input", {40, 260, 300, 56}, "Type here");
    ui::AddColorPicker(*canvas, "Picker", {400, 100, 300, 240});
}

}  // namespace pennantry
