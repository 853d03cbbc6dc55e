/*
 * Draws the league summary ten days into a season and checks that each of its views puts something
 * on the frame. One scene stays open throughout, so each shot shows the tab clicked just before
 * it, and Drawn must follow the Shoot it is meant to measure.
 */
#include <gtest/gtest.h>

#include "flow/scene_names.h"
#include "screens/league_summary/league_summary_scene.h"
#include "support/finished_game.h"
#include "support/screen_test.h"
#include "support/screenshot.h"

namespace pennantry {
namespace {

namespace summary = league_summary;

class LeagueSummaryScreenshot : public screen_test::ScreenTest {
protected:
    LeagueSummaryScreenshot() { Register(scenes::kLeagueSummary, BuildLeagueSummaryScene); }
};

TEST_F(LeagueSummaryScreenshot, EachTabInMidSeason)
{
    // Played before the screen opens, so that there are results for the first check to find.
    franchise_test::PlayDays(league, 10);
    Open(scenes::kLeagueSummary);
    screen_test::Screenshot shot;
    shot.Shoot(app, "league_summary_season.png");
    // The game results.
    EXPECT_GT(shot.Drawn({480, 220, 300, 400}), 200);
    driver.Click(summary::kManagerTab);
    shot.Shoot(app, "league_summary_manager.png");
    EXPECT_GT(shot.Drawn({40, 160, 600, 400}), 200);
    driver.Click(summary::kAchievementsTab);
    shot.Shoot(app, "league_summary_achievements.png");
    EXPECT_GT(shot.Drawn({40, 160, 600, 400}), 200);
}

}  // namespace
}  // namespace pennantry
