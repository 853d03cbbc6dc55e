/*
 * Checks that the pre-game screen finds the right opponent and the right home side in each phase
 * of a franchise. In the regular season the pairing comes from the schedule, in the post-season
 * from the playoff bracket, and in the off-season there is none. ExpectGame compares one home and
 * away pair with the texts on screen and also with the matchup and the simulator, since a game is
 * later played from those.
 */
#include <gtest/gtest.h>

#include <string>

#include "league/game/simulate_game.h"
#include "pregame_fixture.h"
#include "support/finished_game.h"

namespace pennantry {
namespace {

using State = FranchiseManager::FranchiseState;

class PreGameOpponent : public pregame_test::PreGameTest {
protected:
    // The screen shows `home` against `away` and has written them into the
    // game record and the simulator.
    void ExpectGame(Team* home, Team* away)
    {
        Team* user = pny.userTeam;
        // The user's panel and the opponent's panel keep their roles whichever side is at home;
        // only the Home and Away labels swap.
        Team* opponent = home == user ? away : home;
        EXPECT_EQ(driver.ReadText(pregame::kTitle), away->location + " at " + home->location);
        EXPECT_EQ(driver.ReadText(pregame::kUserTeamLocation), user->location);
        EXPECT_EQ(driver.ReadText(pregame::kOpponentTeamLocation), opponent->location);
        EXPECT_EQ(driver.ReadText(pregame::kUserHomeAway), home == user ? "Home" : "Away");
        EXPECT_EQ(driver.ReadText(pregame::kOpponentHomeAway), home == user ? "Away" : "Home");
        EXPECT_EQ(driver.ReadText(std::string(pregame::kMatchupTable) + "/oppTeamName"), opponent->location);
        EXPECT_EQ(pny.matchup.homeTeam, home);
        EXPECT_EQ(pny.matchup.awayTeam, away);
        EXPECT_EQ(pny.Simulator().home, home);
        EXPECT_EQ(pny.Simulator().away, away);
        EXPECT_TRUE(driver.Interactable(pregame::kSimulate));
    }

    // The schedule has ended: the preview, too, reads the pairing.
    void ExpectPostSeasonGame(const std::string& round)
    {
        Open(scenes::kPreGame);
        const auto pairing = pny.playoffs.GetCurrentGameOpponent(pny.userTeam);
        // A failed ASSERT leaves only this helper, not the test that called it, so the calling
        // tests do nothing after it. The check also guards the two index accesses below.
        ASSERT_EQ(pairing.size(), 2u);
        ExpectGame(pairing[0]->team, pairing[1]->team);
        EXPECT_EQ(driver.ReadText(pregame::kDay), round);
    }
};

TEST_F(PreGameOpponent, InTheRegularSeasonTheDaysScheduleGivesTheTeamsAtHomeAndAway)
{
    for (const bool atHome : {true, false}) {
        const int day = DayWhereUserIs(atHome);
        // DayWhereUserIs returns -1 when no such day exists, which as a size_t index would run far
        // past the schedule.
        ASSERT_GE(day, 0);
        SCOPED_TRACE("day " + std::to_string(day));
        league.fm.currentDay = day;
        Open(scenes::kPreGame);
        const auto& game = pny.schedule.User_Schedule[static_cast<size_t>(day)];
        ExpectGame(game[Schedule::home_index], game[Schedule::away_index]);
        // currentDay counts from 0 and the label from 1, so day 0 reads "day 1 of 20".
        EXPECT_EQ(driver.ReadText(pregame::kDay), "Regular season, day " + std::to_string(day + 1) + " of 20");
    }
}

TEST_F(PreGameOpponent, InAQuarterFinalTheBracketPairingGivesThemItsFirstEntryAtHome)
{
    franchise_test::EnterPostSeason(league, false);
    ExpectPostSeasonGame("Post-season: quarter-final");
}

TEST_F(PreGameOpponent, InTheFinalTheBracketPairingGivesThemItsFirstEntryAtHome)
{
    franchise_test::EnterPostSeason(league, true);
    ExpectPostSeasonGame("Post-season: the final");
}

TEST_F(PreGameOpponent, WithoutAGameTodayItSaysSoAndNeitherPlaysNorSimulates)
{
    RegisterStandIns({scenes::kFranchiseHome});
    league.fm.state = State::offSeason;
    Open(scenes::kPreGame);
    EXPECT_EQ(driver.ReadText(pregame::kTitle), "No game today");
    EXPECT_NE(driver.ReadText(pregame::kNote), "");
    EXPECT_FALSE(driver.TryClick(pregame::kSimulate));
    EXPECT_FALSE(driver.TryClick(pregame::kPlay));
    EXPECT_FALSE(driver.Visible(pregame::kMatchupTable));
    driver.Click(pregame::kBack);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
}

}  // namespace
}  // namespace pennantry
