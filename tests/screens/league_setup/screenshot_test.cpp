/*
 * Fills in both names, picks two choices that differ from the starting ones, saves the picture,
 * and requires a minimum amount drawn in two areas, so that a blank screen fails.
 */
#include <gtest/gtest.h>

#include "setup_fixture.h"
#include "support/screenshot.h"

namespace pennantry::league_setup_test {
namespace {

TEST_F(LeagueSetup, ScreenshotWithNamesAndChoices)
{
    Open();
    ASSERT_TRUE(driver.TryType(league_setup::kFname, "Ada", false));
    ASSERT_TRUE(driver.TryType(league_setup::kLname, "Lane", false));
    driver.Click(league_setup::kFemale);
    driver.Click(league_setup::kCommissioner);
    screen_test::Screenshot shot;
    shot.Shoot(app, "league_setup.png");
    EXPECT_GT(shot.Drawn({48, 200, 560, 160}), 300);
    EXPECT_GT(shot.Drawn({672, 190, 560, 260}), 1000);
}

}  // namespace
}  // namespace pennantry::league_setup_test
