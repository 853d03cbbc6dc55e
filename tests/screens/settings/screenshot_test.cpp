/*
 * Sets nine innings and quick counts before the screen opens, then saves a picture and requires
 * enough drawn in two regions.
 */
#include <gtest/gtest.h>

#include "settings_fixture.h"
#include "support/screenshot.h"

namespace pennantry::settings_test {
namespace {

TEST_F(Settings, Screenshot)
{
    pny.settings.Innings = 9;
    pny.settings.quickCounts = true;
    Open();
    screen_test::Screenshot shot;
    shot.Shoot(app, "settings.png");
    EXPECT_GT(shot.Drawn({24, 150, 760, 360}), 1000);
    EXPECT_GT(shot.Drawn({808, 150, 448, 160}), 400);
}

}  // namespace
}  // namespace pennantry::settings_test
