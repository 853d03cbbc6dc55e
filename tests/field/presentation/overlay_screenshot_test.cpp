// The overlay as drawn: before a pitch with runners on, a home run's popup
// over the line score, the pause panel and the derby's chooser. Each frame
// is saved for a look and its panels checked to be drawn where they stand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/backend/software_canvas.h"
#include "engine/scene/node.h"
#include "field/ball/homerun_distance.h"
#include "overlay_fixture.h"

namespace pennantry::overlay_test {
namespace {

class OverlayShots : public OverlayTest {
protected:
    OverlayShots() { Open(); }

    void Save(const std::string& name)
    {
        canvas.Render(harness->app());
        const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "overlay";
        std::filesystem::create_directories(dir);
        std::string error;
        EXPECT_TRUE(canvas.SavePng((dir / (name + ".png")).string(), error)) << error;
    }
    // A white panel is drawn at canvas pixel (x, y).
    void ExpectPanelAt(int x, int y, const char* what)
    {
        const engine::Rgba c = canvas.PixelAt(x, y);
        EXPECT_GT(c.r, 230) << what;
        EXPECT_GT(c.g, 230) << what;
        EXPECT_GT(c.b, 230) << what;
    }

    engine::SoftwareCanvas canvas;
};

TEST_F(OverlayShots, BeforeAPitchWithRunnersOn)
{
    PlaceRunners(true, false, true);
    ASSERT_TRUE(harness->Press(std::string(paths::kRunnerPanel) + "/steal1"));
    Save("overlay_before_pitch");
    ExpectPanelAt(400, 30, "the score bar");
    ExpectPanelAt(30, 390, "the batter's panel");
    ExpectPanelAt(1250, 560, "the pitcher's panel");
    ExpectPanelAt(30, 575, "the runner panel");
}

TEST_F(OverlayShots, AHomeRunsPopupOverTheLineScore)
{
    HomerunDistance::Instance->projectedDist = 431;
    PlaceRunners(true, true, true);
    g().UpdateGameState(GameState::InPlay);
    g().AddRun();
    g().AddHit();
    g().UpdateGameState(GameState::Homerun);
    harness->Frames(1);
    Save("overlay_home_run");
    ExpectPanelAt(540, 30, "the line score's totals");
    ExpectPanelAt(400, 260, "the popup");
}

TEST_F(OverlayShots, ThePausePanel)
{
    ASSERT_TRUE(harness->Press(paths::kPause));
    Save("overlay_pause");
    ExpectPanelAt(700, 290, "the pause panel");
}

TEST_F(OverlayShots, TheDerbyChooser)
{
    g().UpdateGameState(GameState::Derby);
    harness->Frames(1);
    Save("overlay_derby");
    ExpectPanelAt(220, 560, "the chooser");
    ExpectPanelAt(736, 60, "the derby's score");
}

}  // namespace
}  // namespace pennantry::overlay_test
