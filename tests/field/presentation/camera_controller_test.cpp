// The cameras of a played game: behind the plate for the pitch, over the
// field from contact with a short shake by how hard the ball was hit.
#include <gtest/gtest.h>

#include "engine/gfx/camera.h"
#include "field/ball/ball_controller.h"
#include "field/presentation/camera_controller.h"
#include "presentation_fixture.h"

namespace pennantry::presentation_test {
namespace {

TEST(CameraShake, TheMagnitudeByTheKindAndSpeedOfTheBall)
{
    struct Case {
        int kind;
        float speed;
        float magnitude;
    };
    for (const Case& c : {Case{2, 9.0f, 0.7f}, Case{3, 8.49f, 0.4f}, Case{3, 8.5f, 0.7f}, Case{1, 8.0f, 0.05f},
                          Case{1, 8.5f, 0.1f}, Case{0, 9.9f, 0.05f}, Case{4, 9.9f, 0.05f}}) {
        EXPECT_FLOAT_EQ(CameraController::MagnitudeFor(c.kind, c.speed), c.magnitude) << c.kind << " " << c.speed;
    }
}

class Cameras : public PresentationTest {
protected:
    CameraController& cameras() { return *harness->app().scene().Require("CameraController").GetComponent<CameraController>(); }
    engine::Camera* Drawing() { return engine::Camera::Current(harness->app()); }
};

TEST_F(Cameras, ThePitchIsSeenFromThePlateAndContactSwitchesToTheFieldWithAShake)
{
    CameraController& c = cameras();
    EXPECT_EQ(Drawing(), c.hittingCamera);
    const engine::Point2 rest = c.gMainCamera->position;

    struct Case {
        int kind;
        float speed;
        float magnitude;
    };
    for (const Case& k : {Case{2, 9.0f, 0.7f}, Case{1, 8.0f, 0.05f}}) {
        c.ballSpeed = [&k] { return k.speed; };
        g().UpdateGameState(GameState::MidPitch);
        harness->Frames(10);
        // The stand-in pitcher shows no ball: the batted ball must be seen
        // (and fielded) to end the play.
        BallController::Instance->ballParent->SetActive(true);
        g().ContactMade(k.kind, 10);
        EXPECT_EQ(Drawing(), c.mainCamera);
        EXPECT_FLOAT_EQ(c.magnitude, k.magnitude);
        EXPECT_TRUE(c.Shaking());
        float farthest = 0;
        for (int frame = 0; frame < 6; ++frame) {
            const engine::Point2 off = c.gMainCamera->position - rest;
            farthest = std::max({farthest, std::abs(off.x), std::abs(off.y)});
            harness->Frames(1);
        }
        EXPECT_GT(farthest, 0.0f);
        EXPECT_LE(farthest, 0.2f * k.magnitude + 1e-6f);
        EXPECT_FALSE(c.Shaking()) << "0.1 s of game time";
        EXPECT_EQ(c.gMainCamera->position, rest);
        UntilPitchable();
        EXPECT_EQ(Drawing(), c.hittingCamera) << "back behind the plate for the next pitch";
    }
}

}  // namespace
}  // namespace pennantry::presentation_test
