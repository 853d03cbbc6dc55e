#include <gtest/gtest.h>

#include "league/franchise/todays_game.h"
#include "league/game/simulate_game.h"
#include "postgame_fixture.h"
#include "support/finished_game.h"
#include "support/screenshot.h"

namespace pennantry {
namespace {

using PostGameScreenshot = postgame_test::PostGameTest;

TEST_F(PostGameScreenshot, EachPanelInMidSeason)
{
    franchise_test::PlayDays(league, 10);
    // The day's game simulated as the pre-game's Simulate has it, with a
    // player at his next level so that a card follows the results.
    const PlayerPtr& p = pny.userTeam->lineup[2];
    p->current_xp = p->level_up_xp;
    SetUpUserGame(pny, *TodaysUserGame(pny));
    pny.Simulator().SimulateUserFullGame();
    Open(scenes::kPostGame);

    screen_test::Screenshot shot;
    shot.Shoot(app, "postgame_linescore.png");
    // The line score's rows and the reward's figures.
    EXPECT_GT(shot.Drawn({40, 180, 800, 120}), 100);
    EXPECT_GT(shot.Drawn({40, 612, 800, 40}), 50);
    driver.Click(postgame::kBoxscoreContinue);
    shot.Shoot(app, "postgame_results.png");
    EXPECT_GT(shot.Drawn({40, 180, 800, 300}), 300);
    driver.Click(postgame::kResultsContinue);
    ASSERT_TRUE(driver.Visible(postgame::kLevelUpCard));
    shot.Shoot(app, "postgame_levelup.png");
    // The portrait.
    EXPECT_GT(shot.Drawn({44, 152, 210, 210}), 500);
}

}  // namespace
}  // namespace pennantry
