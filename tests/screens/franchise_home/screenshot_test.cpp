#include <gtest/gtest.h>

#include "screens/franchise_home/hub_fixture.h"
#include "support/finished_game.h"
#include "support/screenshot.h"

namespace pennantry {
namespace {

namespace hub = franchise_home;

// A league whose user team reaches the post-season.
class HubScreenshot : public hub_test::HubTest {
protected:
    HubScreenshot() : HubTest(1) {}
};

TEST_F(HubScreenshot, InThePostSeasonAndWithTheChampionNamed)
{
    // The whole regular season: the post-season begins.
    franchise_test::PlayDays(league, Schedule::kDays);
    ASSERT_EQ(league.fm.state, State::postSeason);
    Open(scenes::kFranchiseHome);
    screen_test::Screenshot shot;
    shot.Shoot(app, "hub_postseason.png");
    // The quarter-finals of both leagues.
    EXPECT_GT(shot.Drawn({490, 180, 100, 220}), 100);
    EXPECT_GT(shot.Drawn({1136, 180, 100, 220}), 100);

    pny.playoffs.SimulateRemainingPlayoffs();
    league.fm.state = State::offSeason;
    league.fm.substate = FranchiseManager::FranchiseSubState::championship;
    Open(scenes::kFranchiseHome);
    driver.Click(hub::kExpandBracket);
    shot.Shoot(app, "hub_bracket_champion.png");
    EXPECT_GT(shot.Drawn({100, 150, 1080, 450}), 500);
}

}  // namespace
}  // namespace pennantry
