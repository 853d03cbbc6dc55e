/*
 * Shoots the pre-game screen ten days into a season and requires the portrait and ballpark areas
 * to hold more than a minimum of drawn content.
 */
#include <gtest/gtest.h>

#include "pregame_fixture.h"
#include "support/finished_game.h"
#include "support/screenshot.h"

namespace pennantry {
namespace {

using PreGameScreenshot = pregame_test::PreGameTest;

TEST_F(PreGameScreenshot, InMidSeason)
{
    franchise_test::PlayDays(league, 10);
    Open(scenes::kPreGame);
    screen_test::Screenshot shot;
    shot.Shoot(app, "pregame.png");
    // The user's portrait and the ballpark picture.
    EXPECT_GT(shot.Drawn({120, 150, 190, 190}), 500);
    EXPECT_GT(shot.Drawn({500, 160, 280, 200}), 500);
}

}  // namespace
}  // namespace pennantry
