#include <gtest/gtest.h>

#include "app/scene_table.h"
#include "postgame_fixture.h"
#include "screens/franchise_home/franchise_home_scene.h"
#include "screens/pregame/pregame_scene.h"

namespace pennantry {
namespace {

// The day's screens as the game has them, from the hub's Continue to the
// event card, with the post-game opened by the pre-game's Simulate.
class PostGameInTheDay : public screen_test::ScreenTest {
protected:
    PostGameInTheDay() { RegisterScenes(app, league.session); }
};

TEST_F(PostGameInTheDay, OpensOnTheLineScoreAloneAndEndsTheDayOnTheEventCard)
{
    Open(scenes::kFranchiseHome);
    driver.Click(franchise_home::kContinue);
    ASSERT_EQ(driver.SceneName(), scenes::kPreGame);
    driver.Click(pregame::kSimulate);
    ASSERT_EQ(driver.SceneName(), scenes::kPostGame);
    // Its first frame, before any of its parts has started: the line score only.
    EXPECT_TRUE(driver.Visible(postgame::kBoxscore));
    EXPECT_FALSE(driver.Visible(postgame::kGameResults));
    EXPECT_FALSE(driver.Visible(postgame::kLevelUpCard));
    EXPECT_FALSE(driver.Visible(postgame::kElimination));
    EXPECT_FALSE(driver.Visible(postgame::kAchievements));

    driver.Click(postgame::kBoxscoreContinue);
    EXPECT_EQ(pny.GM.simmedGames, 1);
    driver.Click(postgame::kResultsContinue);
    while (driver.Visible(postgame::kLevelUpCard)) {
        for (int attr = 1; attr <= 4; ++attr) {
            if (driver.TryClick(std::string(postgame::kLevelUpCard) + "/attr" + std::to_string(attr) + "Button")) {
                break;
            }
        }
        driver.Click(postgame::kLevelUpContinue);
    }
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseEvent);
    EXPECT_EQ(league.fm.currentDay, 1);
}

}  // namespace
}  // namespace pennantry
