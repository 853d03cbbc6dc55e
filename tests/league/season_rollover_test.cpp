/*
 * Plays one whole season with the season driver and then checks what AdvanceSeason resets, what it
 * carries over and what it saves. Records, season achievements, game results and stat lines start
 * afresh, while career totals, the free-agent pool and the trade deadline flag stay as they were.
 * The values to be compared are taken between the end of play and the advance, so the played
 * season cannot blur them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise_test_league.h"

namespace {

using pennantry::FranchiseManager;
using pennantry::SeasonDriver;
using pennantry::Team;
using pennantry::franchise_test::FranchiseTestLeague;
using State = FranchiseManager::FranchiseState;
using SubState = FranchiseManager::FranchiseSubState;

// A whole season by the driver, stopped in the roster-fill state.
void PlayToRosterFill(FranchiseTestLeague& league)
{
    SeasonDriver driver(league.pny);
    while (league.fm.state != State::rosterFill) {
        // A driver that cannot go on ends the helper here, which also keeps the loop from running
        // forever. The message names the state it was stuck in.
        ASSERT_TRUE(driver.Continue()) << FranchiseManager::StateName(league.fm.state);
    }
}

TEST(SeasonRollover, TheNewSeasonIsAYearOnWithFreshRecordsLinesScheduleAndSave)
{
    FranchiseTestLeague league;
    league.Start();
    PlayToRosterFill(league);
    league.fm.CheckRosterIntegrity();
    // Both counters get the same value, so the checks below can tell the one that is reset from
    // the one that is kept.
    league.pny.achievements.hitsSeason = 150;
    league.pny.achievements.careerHits = 150;
    const int seasons = league.pny.GM.seasons;
    const int careerWins = league.pny.GM.wins;
    const auto poolBefore = league.pny.freeAgents.players;
    const auto& heard = league.Listen();
    // Drops the calls recorded while the season was played, leaving just those of AdvanceSeason
    // for the exact comparison below.
    league.saves.Clear();

    league.fm.AdvanceSeason();

    EXPECT_EQ(league.fm.year, 2049);
    EXPECT_EQ(league.fm.currentDay, 0);
    EXPECT_EQ(league.fm.state, State::regularSeason);
    EXPECT_EQ(league.fm.substate, SubState::pregame);
    EXPECT_TRUE(league.fm.tradeDeadline) << "the flag is left as it was";
    EXPECT_EQ(heard, std::vector<State>{State::regularSeason});
    EXPECT_EQ(league.saves.calls, (std::vector<std::string>{"UpdateFileName", "SaveGame", "SaveSnapshot"}));
    EXPECT_EQ(league.pny.GM.seasons, seasons + 1);
    EXPECT_EQ(league.pny.GM.wins, careerWins);
    EXPECT_TRUE(league.pny.GM.gameResults.empty());
    EXPECT_EQ(league.pny.achievements.hitsSeason, 0);
    EXPECT_EQ(league.pny.achievements.careerHits, 150);
    EXPECT_EQ(league.pny.freeAgents.players, poolBefore);
    EXPECT_EQ(league.pny.schedule.EVQ_Schedule.size(), 20u);
    EXPECT_EQ(league.pny.schedule.User_Schedule.size(), 20u);
    for (const Team* t : league.pny.teams) {
        EXPECT_EQ(t->wins + t->losses + t->runs_scored + t->runs_allowed, 0) << t->location_code;
        ASSERT_EQ(t->picks.size(), 3u) << t->location_code;
        // Picks are stored from the last round to the first, so index 0 is round 3 and index 2 is
        // round 1.
        EXPECT_EQ(t->picks[0]->Round, 3);
        EXPECT_EQ(t->picks[2]->Round, 1);
        for (const auto& p : t->players) {
            EXPECT_EQ(p->myStats.back().Year, 2049) << t->location_code << " " << p->lname;
            EXPECT_EQ(p->myStats.back().Games, 0) << t->location_code << " " << p->lname;
        }
    }
}

}  // namespace
