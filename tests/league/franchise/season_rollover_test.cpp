/*
 * Checks the two steps between a finished offseason and a playable season: filling short rosters
 * and rolling the league over to the next year. The first test plays a season up to the
 * roster-fill state, has the rosters checked, then calls AdvanceSeason itself and compares what
 * must be reset with what must survive. The second damages rosters by hand, on a CPU team and the
 * user team at once, and expects one CheckRosterIntegrity call to bring both back to 15 valid
 * players.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "support/franchise_test_league.h"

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
        // A false from Continue leaves the loop here, as the ASSERT returns from this helper;
        // without it the loop would spin on a state that no longer moves. ASSERT macros also need
        // the helper to return void.
        ASSERT_TRUE(driver.Continue()) << FranchiseManager::StateName(league.fm.state);
    }
}

TEST(SeasonRollover, TheNewSeasonIsAYearOnWithFreshRecordsLinesScheduleAndSave)
{
    FranchiseTestLeague league;
    league.Start();
    PlayToRosterFill(league);
    // The rosters are settled before the free agent pool is copied below, so the later comparison
    // covers AdvanceSeason alone.
    league.fm.CheckRosterIntegrity();
    // Season and career counters get the same value, so the checks can tell a reset of the season
    // figure from one that wipes both.
    league.pny.achievements.hitsSeason = 150;
    league.pny.achievements.careerHits = 150;
    const int seasons = league.pny.GM.seasons;
    const int careerWins = league.pny.GM.wins;
    const auto poolBefore = league.pny.freeAgents.players;
    const auto& heard = league.Listen();
    // Drops the saves of the season just played; the exact list expected below then holds the
    // calls of AdvanceSeason and their order.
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
        // One sum stands for four checks: counts that do not go below zero add up to 0 when each
        // of them is 0.
        EXPECT_EQ(t->wins + t->losses + t->runs_scored + t->runs_allowed, 0) << t->location_code;
        ASSERT_EQ(t->picks.size(), 3u) << t->location_code;
        // The picks are held from the last round to the first, so index 0 is round 3 and index 2
        // is round 1.
        EXPECT_EQ(t->picks[0]->Round, 3);
        EXPECT_EQ(t->picks[2]->Round, 1);
        for (const auto& p : t->players) {
            // The newest stat line is the last one. It must belong to the new year and have no
            // games, or the new season would be added to an old line.
            EXPECT_EQ(p->myStats.back().Year, 2049) << t->location_code << " " << p->lname;
            EXPECT_EQ(p->myStats.back().Games, 0) << t->location_code << " " << p->lname;
        }
    }
}

}  // namespace

namespace {

using pennantry::PlayerPtr;

// Takes the players at `positions` off a team's roster and relabels others, as
// retirements and a draft by counts leave it.
void Reshape(Team& team, const std::vector<std::string>& drop, const std::vector<std::pair<std::string, std::string>>& relabel)
{
    // Each entry removes the first player found at that position, so naming RP twice removes two
    // relievers. A position nobody holds is passed over.
    for (const auto& pos : drop) {
        for (size_t i = 0; i < team.players.size(); ++i) {
            if (team.players[i]->position == pos) {
                team.players.erase(team.players.begin() + static_cast<long>(i));
                break;
            }
        }
    }
    // Again the first match alone is changed, which leaves one label doubled and another one
    // empty.
    for (const auto& [from, to] : relabel) {
        for (const PlayerPtr& p : team.players) {
            if (p->position == from) {
                p->position = to;
                break;
            }
        }
    }
    // The edits above go straight to the player list and the position strings, so the team is
    // reset once they are all done.
    team.ResetTeam();
}

TEST(RosterFill, AShortGroupWithADoubledPositionIsFilledToItsSizeNotPastIt)
{
    struct Case {
        std::vector<std::string> drop;
        std::vector<std::pair<std::string, std::string>> relabel;
    };
    // The first case shows the trap. Without its DH and with the 1B relabelled, a roster of 15 has
    // 14 players and two empty labels, 1B and DH. Adding a player per empty label would give 16,
    // while the group is short by one.
    const Case cases[] = {
        {{"DH"}, {{"1B", "3B"}}},        // corner infield 3B, 3B
        {{"LF"}, {{"CF", "RF"}}},        // outfield RF, RF
        {{"2B"}, {}},                    // middle infield SS only
        {{"C", "SP", "RP", "RP"}, {}},   // plain holes
    };
    // One league: each case on a CPU team of its own, and in turn on the user team.
    FranchiseTestLeague league;
    league.Start();
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        // Teams 4 to 7 serve the four cases in turn. The user team is used again each time, so a
        // case relies on the one before having restored it.
        Team& cpu = *league.pny.teams.at(4 + k);
        Team& user = *league.pny.userTeam;
        for (Team* team : {&cpu, &user}) {
            Reshape(*team, c.drop, c.relabel);
            // Makes sure the reshaping really broke the roster; otherwise the fill below would
            // have nothing to prove.
            ASSERT_FALSE(team->VerifyRosterIntegrity());
        }

        EXPECT_TRUE(league.fm.CheckRosterIntegrity());

        for (Team* team : {&cpu, &user}) {
            const std::string which = c.drop.front() + (team == &user ? " (user)" : "");
            EXPECT_EQ(team->players.size(), 15u) << which;
            EXPECT_TRUE(team->VerifyRosterIntegrity()) << which;
        }
    }
}

}  // namespace
