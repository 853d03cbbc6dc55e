/*
 * Builds the stadium scene without a window and checks what it draws and how its button steps
 * through the parks. The park number lives in a global that outlasts a scene, so a test sets it
 * before loading the scene, and the fixture puts it back to 1 on both sides of each test. Colours
 * are read by turning a field point into a pixel through the current camera, which needs a loaded
 * scene and a rendered canvas.
 */
#include "field/park/ballpark_stadium.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/backend/software_canvas.h"
#include "engine/gfx/camera.h"
#include "engine/scene/app.h"
#include "engine/ui/test_driver.h"
#include "field/park/ballpark_loader.h"
#include "flow/game_session.h"
#include "flow/scene_names.h"

namespace pennantry {
namespace {

class StadiumTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StadiumBallpark() = 1;
        app.RegisterScene(scenes::kStadium, [this](engine::Scene& scene) { BuildStadiumScene(scene, session); });
    }
    void TearDown() override { StadiumBallpark() = 1; }

    // The rendered colour at a field point.
    engine::Rgba At(const engine::SoftwareCanvas& canvas, engine::Vec2 world)
    {
        const engine::Point2 p = engine::Camera::Current(app)->WorldToScreen({world.x, world.y});
        return canvas.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // Declared before the app, so it is destroyed after it: the scene builder registered in SetUp
    // hands this session to the scene by reference.
    GameSession session;
    engine::App app;
};

// A channel must lead by a clear margin, so greys and near-ties count as neither grass nor dirt.
bool Greenish(engine::Rgba c) { return c.g > c.r + 30 && c.g > c.b + 30; }
bool Dirtish(engine::Rgba c) { return c.r > c.g + 20 && c.g > c.b + 20; }

TEST_F(StadiumTest, HeadlessScreenshotsShowEachParkFromItsData)
{
    engine::SoftwareCanvas canvas;
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "stadium";
    std::filesystem::create_directories(dir);
    for (int n : {1, 7, 13}) {
        StadiumBallpark() = n;
        app.LoadSceneNow(scenes::kStadium);
        app.RunFrame();
        canvas.Render(app);
        const Ballpark& park = GetBallpark(n);
        // Grass in center field, dirt on the mound, the dark wall just past
        // the fence in right-center (away from the distance marks).
        EXPECT_TRUE(Greenish(At(canvas, park.homePlate + engine::Vec2{0, 8}))) << park.name;
        EXPECT_TRUE(Dirtish(At(canvas, park.mound + engine::Vec2{0.2f, 0}))) << park.name;
        // The fence distance is in feet, while field points are in units. Adding 0.25 units lands
        // the sample inside the wall, not on its edge.
        const float fence = park.FenceFeetAt(11) / kFeetPerUnit;
        const engine::Rgba wall = At(canvas, park.homePlate + FieldDirection(11) * (fence + 0.25f));
        EXPECT_LT(wall.r, 60) << park.name;
        EXPECT_GT(wall.g, wall.r) << park.name;
        std::string error;
        const std::string file = (dir / ("stadium_" + std::to_string(n) + ".png")).string();
        EXPECT_TRUE(canvas.SavePng(file, error)) << error;
        EXPECT_GT(std::filesystem::file_size(file), 10000u);
    }
}

TEST_F(StadiumTest, TheNextButtonCyclesThroughTheParks)
{
    app.LoadSceneNow(scenes::kStadium);
    engine::TestDriver driver(app);
    driver.Frames(1);
    EXPECT_EQ(driver.ReadText("Canvas/Title"), "1. Marrowick Games Field");
    for (int i = 0; i < 8; ++i) {
        driver.Click("Canvas/Next");
    }
    EXPECT_EQ(driver.SceneName(), scenes::kStadium);
    EXPECT_EQ(driver.ReadText("Canvas/Title"), "9. Heron Point Yard");
    EXPECT_EQ(driver.ReadText("Canvas/Note"), "Home of the Saltmarsh Herons");
    // Five steps on from park 9 would be 14, so the last click wraps from 13 to 1.
    for (int i = 0; i < 5; ++i) {
        driver.Click("Canvas/Next");
    }
    EXPECT_EQ(driver.ReadText("Canvas/Title"), "1. Marrowick Games Field");
}

}  // namespace
}  // namespace pennantry
