/*
 * Runs the "test" scene as the real scene table builds it and checks its byte counter, its two
 * panels and its drawing. The fixture registers the scenes on a session, loads the scene and runs
 * one frame, and the tests then click and read by node path.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/software_canvas.h"
#include "engine/scene/app.h"
#include "engine/ui/test_driver.h"
#include "flow/game_session.h"
#include "screens/common/menu_song_manager.h"
#include "app/scene_table.h"

namespace {

class TestScene : public ::testing::Test {
protected:
    TestScene() : driver(app)
    {
        pennantry::RegisterScenes(app, session);
        app.LoadSceneNow("test");
        driver.Frames(1);
    }
    // The manager is reached through a global, so it is cleared here to keep it out of the next
    // test.
    ~TestScene() override { pennantry::MenuSongManager::Instance.Clear(); }

    std::string Counter()
    {
        std::string s;
        // Goes from bit7 down to bit0 because the highest digit stands first. The joined text is
        // read as a decimal number, and leading zeros do no harm.
        for (int j = 7; j >= 0; --j) {
            s += driver.ReadText("Canvas/Bytes/bit" + std::to_string(j));
        }
        return s;
    }

    pennantry::GameSession session;
    engine::App app;
    engine::TestDriver driver;
};

TEST_F(TestScene, CounterFollowsTheBalance)
{
    const long long before = std::stoll(Counter());
    driver.Click("Canvas/AddBytes");
    EXPECT_EQ(std::stoll(Counter()), before + 1234);
}

TEST_F(TestScene, PromptGivesWayToTheOtherPanel)
{
    EXPECT_TRUE(driver.Visible("Canvas/Prompt"));
    EXPECT_FALSE(driver.Visible("Canvas/Actions"));
    EXPECT_EQ(driver.ReadText("Canvas/Prompt/Negative/Text"), "Keep");
    // A button on a hidden panel must refuse the click.
    EXPECT_FALSE(driver.TryClick("Canvas/Actions/ShowPrompt"));
    driver.Click("Canvas/Prompt/Negative");
    EXPECT_TRUE(driver.Visible("Canvas/Actions"));
    EXPECT_FALSE(driver.Visible("Canvas/Prompt"));
    driver.Click("Canvas/Actions/ShowPrompt");
    EXPECT_TRUE(driver.Visible("Canvas/Prompt"));
}

TEST_F(TestScene, ScreenshotShowsPortraitsAndBars)
{
    engine::SoftwareCanvas canvas;
    canvas.Render(app);
    // The portrait's card background and the jersey differ from the page.
    const engine::Rgba page = canvas.PixelAt(20, 300);
    const engine::Rgba card = canvas.PixelAt(40, 90);
    EXPECT_NE(card, page);
    int painted = 0;
    // Samples every fourth pixel, 43 rows of 40 points, or 1720 in all; more than 300 must differ
    // from the card.
    for (int y = 80; y < 250; y += 4) {
        for (int x = 40; x < 200; x += 4) {
            painted += canvas.PixelAt(x, y) != card ? 1 : 0;
        }
    }
    EXPECT_GT(painted, 300);
    std::string error;
    EXPECT_TRUE(engine::RenderToPng(app, ::testing::TempDir() + "test_scene.png", error)) << error;
}

}  // namespace
