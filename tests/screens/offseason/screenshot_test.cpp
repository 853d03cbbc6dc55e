/*
 * Shoots the four steps of the off-season in order, then the player card and the re-sign prompt on
 * the last of them. Each step is reached by Continue from the one before, so the order of the
 * shots is fixed.
 */
#include <gtest/gtest.h>

#include <string>

#include "league/core/pennantry.h"
#include "screens/offseason/offseason_fixture.h"
#include "support/screenshot.h"

namespace pennantry {
namespace {

using offseason_test::OffseasonTest;
namespace os = offseason;

class OffseasonScreenshot : public OffseasonTest {};

TEST_F(OffseasonScreenshot, EveryStepTheCardAndThePrompt)
{
    // Two retirees at least, so that the list has cards to show.
    for (const PlayerPtr& p : user.players) {
        // Pitchers are added only until the list holds two, and they stay on the roster, which
        // this loop is still walking.
        if (user.retiringPlayers.size() < 2 && p->IsPitcher()) {
            user.retiringPlayers.push_back(p);
        }
    }
    screen_test::Screenshot shot;
    Open(scenes::kOffseason);
    shot.Shoot(app, "offseason_champion.png");
    // The champion's badge.
    EXPECT_GT(shot.Drawn({500, 200, 280, 140}), 50);
    Continue();
    shot.Shoot(app, "offseason_awards.png");
    EXPECT_GT(shot.Drawn({170, 220, 400, 40}), 20);
    Continue();
    shot.Shoot(app, "offseason_retiring.png");
    EXPECT_GT(shot.Drawn({40, 160, 220, 120}), 50);
    Continue();
    shot.Shoot(app, "offseason_free_agents.png");
    EXPECT_GT(shot.Drawn({40, 160, 220, 120}), 50);
    // The card has to be open before the re-sign button can be clicked for the last shot.
    driver.Click(std::string(os::kFreeAgentCardPrefix) + "0" + os::kCardButton);
    shot.Shoot(app, "offseason_card.png");
    driver.Click(os::kResign);
    shot.Shoot(app, "offseason_resign.png");
    EXPECT_GT(shot.Drawn({340, 260, 600, 100}), 50);
}

}  // namespace
}  // namespace pennantry
