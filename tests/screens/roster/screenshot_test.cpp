#include <gtest/gtest.h>

#include "roster_fixture.h"
#include "support/finished_game.h"
#include "support/screenshot.h"

namespace pennantry {
namespace {

using RosterScreenshot = roster_test::RosterTest;

// The grid of the user's team, of a CPU team and the injured list, the player
// card and the training card, in mid-season.
TEST_F(RosterScreenshot, InMidSeason)
{
    franchise_test::PlayDays(league, 10);
    Injure(3);
    Injure(9);
    Open(scenes::kRoster);
    screen_test::Screenshot shot;
    shot.Shoot(app, "roster-own.png");
    // The first and the last card's portraits.
    EXPECT_GT(shot.Drawn({40, 160, 110, 110}), 200);
    EXPECT_GT(shot.Drawn({1030, 540, 110, 110}), 200);

    driver.Click(roster::kNextTeam);
    driver.Click(roster::kNextTeam);
    driver.Frames(1);
    shot.Shoot(app, "roster-cpu.png");

    driver.Click(roster::kInjuries);
    driver.Frames(1);
    shot.Shoot(app, "roster-injured.png");
    driver.Click(roster::kInjuries);

    OpenCard(0);
    driver.Frames(1);
    shot.Shoot(app, "roster-player-card.png");
    EXPECT_GT(shot.Drawn({50, 150, 180, 180}), 300);

    driver.Click(roster::kTrain);
    driver.Frames(1);
    shot.Shoot(app, "roster-training.png");
    bool chosen = false;
    for (int row = 1; row <= 4 && !chosen; ++row) {
        chosen = driver.TryClick(roster::kTrainingRow(row));
    }
    driver.Frames(1);
    shot.Shoot(app, "roster-training-prompt.png");
}

TEST_F(RosterScreenshot, ThePlayerEditorInCommissionerMode)
{
    pny.settings.commissionerMode = true;
    Open(scenes::kRoster);
    OpenCard(1);
    driver.Click(roster::kEditPlayer);
    driver.Frames(1);
    screen_test::Screenshot shot;
    shot.Shoot(app, "roster-player-editor.png");
    EXPECT_GT(shot.Drawn({50, 150, 180, 180}), 300);
}

}  // namespace
}  // namespace pennantry
