/*
 * Draws the plate scene into a software canvas, saves the pictures as PNG files and tests single
 * pixels for the ball's white and the bat's wood. Customize supplies the camera and the ballpark
 * view, and At goes through that camera to turn a world position into a pixel. The canvas keeps
 * the last picture drawn, so a Render has to come before Save or At for them to show the present
 * frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/software_canvas.h"
#include "engine/gfx/camera.h"
#include "field/park/ballpark_drawing.h"
#include "plate_fixture.h"

namespace pennantry::plate_test {
namespace {

// The plate seen from behind home plate, the mound at the top.
class PlateShots : public PlateGame, public ::testing::WithParamInterface<int> {
protected:
    PlateShots() : PlateGame(GetParam()) {}

    void Customize(engine::Scene& scene) override
    {
        engine::Node* camera = scene.Add("Main Camera");
        camera->position = {0, -3.2f};
        auto* c = camera->AddComponent<engine::Camera>(1.15f);
        // The view is built with the camera's pixels per unit, so the camera component has to
        // exist first.
        scene.Add("Ballpark")->AddComponent<BallparkView>(park, c->PixelsPerUnit());
    }

    engine::Rgba At(engine::Vec2 world)
    {
        const engine::Point2 p = engine::Camera::Current(app)->WorldToScreen({world.x, world.y});
        return canvas.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    void Save(const std::string& name)
    {
        const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "plate";
        std::filesystem::create_directories(dir);
        std::string error;
        // The park's number is part of the name, so parks with different numbers don't overwrite
        // each other's pictures.
        const std::string file = (dir / (name + "_" + std::to_string(park.number) + ".png")).string();
        EXPECT_TRUE(canvas.SavePng(file, error)) << error;
    }

    engine::SoftwareCanvas canvas;
};

bool White(engine::Rgba c) { return c.r > 220 && c.g > 220 && c.b > 210; }
// The bat's light wood.
bool Wood(engine::Rgba c) { return std::abs(c.r - 196) < 12 && std::abs(c.g - 150) < 12 && std::abs(c.b - 92) < 12; }

TEST_P(PlateShots, APitchInFlightAndTheSwingThatMeetsIt)
{
    Mound(3);
    ForceFastball({0, -4.08f});
    PitchAndRelease();
    app.RunFrames(20);
    canvas.Render(app);
    Save("pitch_in_flight");
    EXPECT_TRUE(White(At(triggers.ball->WorldPosition()))) << park.name;
    const engine::Vec2 overPlate{0.02f, -3.92f};  // where the bat crosses the hitbox
    // No wood here before the swing, so wood at the same point later must come from the bat.
    EXPECT_FALSE(Wood(At(overPlate))) << park.name;

    // The swing, pressed to meet the pitch, drawn as the bat comes through
    // just before the contact.
    app.RunFrames(20);
    actors.batter->Swing();
    while (!actors.batter->hitboxActive) {
        app.RunFrame();
    }
    app.RunFrame();
    ASSERT_FALSE(actors.batter->ballHit) << park.name;
    canvas.Render(app);
    Save("swing");
    EXPECT_TRUE(Wood(At(overPlate))) << park.name;
    // The flight check ends the loop on a miss, which then fails the expectation below.
    while (!actors.batter->ballHit && actors.pitchFlight->InFlight()) {
        app.RunFrame();
    }
    EXPECT_TRUE(actors.batter->ballHit) << park.name;
}

INSTANTIATE_TEST_SUITE_P(TwoParks, PlateShots, ::testing::Values(1, 7));

}  // namespace
}  // namespace pennantry::plate_test
