#include <gtest/gtest.h>

#include "engine/gfx/camera.h"
#include "engine/scene/app.h"
#include "engine/ui/draw_tree.h"
#include "field/park/ballpark_drawing.h"
#include "field/park/ballpark_loader.h"

namespace pennantry {
namespace {

// The park's picture as the camera of this framing draws it.
engine::DrawCommand PictureSeenBy(const Ballpark& park, const CameraFraming& framing)
{
    engine::App app;
    engine::Node* cam = app.scene().Add("Camera");
    cam->position = framing.center;
    cam->AddComponent<engine::Camera>(framing.halfHeight);
    app.scene().Add("Ballpark")->AddComponent<BallparkView>(park, 40.0f);
    engine::DrawList list;
    engine::BuildDrawList(app, list);
    for (const engine::DrawCommand& c : list.commands()) {
        if (c.kind == engine::DrawCommand::Kind::Sprite) {
            return c;
        }
    }
    ADD_FAILURE() << "no picture drawn";
    return {};
}

TEST(BallparkDrawing, EachCameraDrawsOnlyThePartOfThePictureOnTheScreenAndTheStandsFillIt)
{
    const Ballpark& park = GetBallpark(12);
    for (const CameraFraming* framing : {&park.hittingCamera, &park.fieldCamera}) {
        const engine::DrawCommand c = PictureSeenBy(park, *framing);
        // The picture reaches every edge of the screen (with the shake's
        // room), and no more of it is drawn than the screen shows.
        EXPECT_NEAR(c.dest.x, 0, 0.01);
        EXPECT_NEAR(c.dest.y, 0, 0.01);
        EXPECT_NEAR(c.dest.w, 1280, 0.01);
        EXPECT_NEAR(c.dest.h, 720, 0.01);
        EXPECT_GT(c.source.x, 0);
        EXPECT_LT(c.source.x + c.source.w, 1);
        EXPECT_GT(c.source.y, 0);
        EXPECT_LT(c.source.y + c.source.h, 1);
    }
    // Behind the plate a small part of the park fills the screen.
    EXPECT_LT(PictureSeenBy(park, park.hittingCamera).source.w, 0.3f);
}

}  // namespace
}  // namespace pennantry
