#include <gtest/gtest.h>

#include "support/screenshot.h"
#include "team_select_fixture.h"

namespace pennantry::team_select_test {
namespace {

// A club of the first league chosen: its colours in the panel on the right.
TEST_F(TeamSelect, ScreenshotWithAClubChosen)
{
    Open();
    driver.Click(team_select::kEVRTab);
    driver.Click(team_select::TeamButton("EVR", "KP"));
    screen_test::Screenshot shot;
    shot.Shoot(app, "team_select.png");
    // The clubs' tiles and the chosen club's swatches.
    EXPECT_GT(shot.Drawn({24, 200, 784, 440}), 2000);
    EXPECT_GT(shot.Drawn({856, 300, 280, 60}), 300);
}

}  // namespace
}  // namespace pennantry::team_select_test
