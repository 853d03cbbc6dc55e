/*
 * Builds a viewing scene for one ballpark, with its number, name and optional note over the
 * drawing and a button that steps to the next park. The chosen number is kept outside the scene,
 * so the button changes it and reloads, and the rebuilt scene reads the new value.
 */
#include "field/park/ballpark_stadium.h"

#include <algorithm>
#include <string>

#include "engine/gfx/camera.h"
#include "engine/scene/app.h"
#include "engine/ui/widgets.h"
#include "field/park/ballpark_drawing.h"
#include "field/park/ballpark_loader.h"
#include "flow/scene_names.h"

namespace pennantry {

int& StadiumBallpark()
{
    static int number = 1;
    return number;
}

void BuildStadiumScene(engine::Scene& scene, GameSession& /*session*/)
{
    namespace ui = engine::ui;
    // The number can be set freely through the reference, and GetBallpark throws outside its
    // range, hence the clamp.
    const Ballpark& park = GetBallpark(std::clamp(StadiumBallpark(), 1, kBallparkCount));
    const engine::Aabb bounds = BallparkBounds(park);

    // One camera that fits the whole park on the 1280 x 720 canvas.
    const float fitHeight = bounds.Size().y / 2;
    // Half the width turned into the half-height that shows it: a park 32 wide and 10 high needs
    // 16 * 720 / 1280 = 9, which beats 5.
    const float fitWidth = bounds.Size().x / 2 * engine::Camera::kCanvasHeight / engine::Camera::kCanvasWidth;
    engine::Node* cameraNode = scene.Add("Main Camera");
    const engine::Vec2 center = bounds.Center();
    cameraNode->position = {center.x, center.y};
    auto* camera = cameraNode->AddComponent<engine::Camera>(std::max(fitHeight, fitWidth));

    engine::Node* field = scene.Add("Ballpark");
    // The camera must exist first, as the view takes its scale.
    field->AddComponent<BallparkView>(park, camera->PixelsPerUnit());

    engine::Node* canvas = ui::AddCanvas(scene.root(), "Canvas");
    const engine::Color light{0.96f, 0.96f, 0.92f, 1};
    ui::AddText(*canvas, "Title", {24, 16, 700, 44}, std::to_string(park.number) + ". " + park.name, 30)->color = light;
    if (!park.note.empty()) {
        ui::AddText(*canvas, "Note", {24, 58, 700, 30}, park.note, 18)->color = light;
    }
    ui::AddButton(
        *canvas, "Next", {1096, 16, 160, 56}, "Next park",
        [] {
            // Wraps around: 12 gives 13, and 13 gives 1. Set before the load so that the new scene
            // sees it.
            StadiumBallpark() = StadiumBallpark() % kBallparkCount + 1;
            engine::LoadScene(scenes::kStadium);
        },
        nullptr, {0.2f, 0.4f, 0.7f, 1});
}

}  // namespace pennantry
