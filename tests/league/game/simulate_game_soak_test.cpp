// Thousands of seeded games between rosters of every grade: none ends tied or
// throws, and the box score always adds up.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <set>

#include "engine/core/random.h"
#include "league/game/matchup.h"
#include "league/game/simulate_game.h"
#include "support/sim_fixture.h"

namespace pennantry {
namespace {

using test::RollRoster;
using test::SimLeague;

// Adds up one column of a line score. The column is passed as a pointer to member, so the same
// function serves runs and hits.
int Sum(const std::vector<Inning>& rows, int Inning::*field)
{
    return std::accumulate(rows.begin(), rows.end(), 0, [field](int n, const Inning& r) { return n + r.*field; });
}

struct SideTotals {
    int rbi = 0;
    int hits = 0;
    int atBats = 0;
};

// Reads a line for every hitter of the side without a null check, so it must follow a game whose
// set-up gave each of them one. A hit always comes with an at-bat, hence H never exceeds AB.
SideTotals BattingTotals(const Matchup& m, const Team& side)
{
    SideTotals t;
    for (const PlayerPtr& h : side.hitters) {
        const PlayerGameStats* line = m.GetPlayerGameStats(h.get());
        t.rbi += line->RBI;
        t.hits += line->H;
        t.atBats += line->AB;
        EXPECT_LE(line->H, line->AB);
    }
    return t;
}

// Checks the state left by the game just simulated; the next game overwrites it. A failed ASSERT
// leaves only this function, so the caller has to look for failures itself.
void CheckGame(const SimLeague& league, const SimulateGame& sim, int innings)
{
    const Matchup& m = league.pny.matchup;
    ASSERT_NE(m.homeRuns, m.awayRuns);
    ASSERT_EQ(sim.homeRuns, m.homeRuns);

    // The line score holds every run but the derby's.
    const int homeLine = Sum(m.homeInnings, &Inning::runs);
    const int awayLine = Sum(m.awayInnings, &Inning::runs);
    // Level rows mean the derby decided the game. Its winner gets one run that no row shows: 4-4
    // in the rows becomes 5-4, a sum of 9 = 4 + 4 + 1.
    if (homeLine == awayLine) {
        EXPECT_EQ(std::abs(m.homeRuns - m.awayRuns), 1);
        EXPECT_EQ(m.homeRuns + m.awayRuns, homeLine + awayLine + 1);
        EXPECT_NE(m.derbyHomeRuns, m.derbyAwayRuns);
    } else {
        EXPECT_EQ(m.homeRuns, homeLine);
        EXPECT_EQ(m.awayRuns, awayLine);
    }
    const SideTotals home = BattingTotals(m, *m.homeTeam);
    const SideTotals away = BattingTotals(m, *m.awayTeam);
    // Each run in the rows is driven in by a batter. The derby's run has no RBI, so the comparison
    // is with the rows and not with the final score.
    EXPECT_EQ(home.rbi, homeLine);
    EXPECT_EQ(away.rbi, awayLine);
    EXPECT_EQ(home.hits, Sum(m.homeInnings, &Inning::hits));
    EXPECT_EQ(away.hits, Sum(m.awayInnings, &Inning::hits));

    // Every half played ends on its third out; only a home side leading after
    // the top of the last inning skips its half.
    const auto& outs = sim.HalfInningOuts();
    // Even indexes are top halves and odd ones bottom halves. A six-inning game has halves 0 to
    // 11, and 11 is the last bottom.
    for (int half = 0; half < 2 * innings; ++half) {
        const bool lastBottom = half == 2 * innings - 1;
        // The value -1 marks a half that was not played.
        if (lastBottom && outs[static_cast<size_t>(half)] == -1) {
            EXPECT_GT(homeLine, awayLine);
        } else {
            EXPECT_EQ(outs[static_cast<size_t>(half)], 3) << "half " << half;
        }
    }
    EXPECT_GE(sim.homeLineupIndex, 0);
    EXPECT_LE(sim.homeLineupIndex, 8);
    EXPECT_GE(sim.awayLineupIndex, 0);
    EXPECT_LE(sim.awayLineupIndex, 8);

    for (const auto* used : {&sim.homeTeamUsedPitchers, &sim.awayTeamUsedPitchers}) {
        EXPECT_LE(used->size(), 4u);
        // A set drops duplicates, so equal sizes prove that no pitcher was brought in twice.
        EXPECT_EQ(std::set<PlayerPtr>(used->begin(), used->end()).size(), used->size());
        int pitcherOuts = 0;
        for (const PlayerPtr& p : *used) {
            pitcherOuts += m.GetPlayerGameStats(p.get())->outsRecorded;
        }
        // An upper bound and not an equality, since a double play adds outs to the inning but none
        // to the pitcher's line.
        EXPECT_LE(pitcherOuts, 3 * innings);
    }
}

TEST(SimulateGameSoak, SeededGamesNeverTieAndAlwaysAddUp)
{
    SimLeague league;
    SimulateGame& sim = league.sim;
    int derbies = 0;
    int games = 0;
    for (int round = 0; round < 25; ++round) {
        // Seeding comes before the rosters are rolled, so both the rosters and the games of a
        // round can be repeated from its number.
        engine::RulesRandom().Seed(static_cast<uint64_t>(round) + 1);
        for (Team* t : league.pny.teams) {
            RollRoster(*t);
        }
        const int innings = round % 2 == 0 ? 9 : 6;
        league.pny.settings.Innings = innings;
        for (int day = 0; day < 20; ++day) {
            // Must be set before the game, because the day picks each side's starter.
            league.pny.franchiseManager.currentDay = day;
            for (size_t i = 0; i + 1 < league.pny.teams.size(); i += 2) {
                // The home slot moves by 2 a day and the away slot by 6, so pairings change: for i
                // = 0, team 0 hosts team 1 on day 0 and team 2 hosts team 7 on day 1.
                Team* home = league.pny.teams[(i + static_cast<size_t>(day) * 2) % 32];
                Team* away = league.pny.teams[(i + 1 + static_cast<size_t>(day) * 6) % 32];
                if (home == away) {
                    continue;
                }
                ASSERT_NO_THROW(sim.SimulateCPUGame(home, away));
                CheckGame(league, sim, innings);
                const Matchup& m = league.pny.matchup;
                derbies += Sum(m.homeInnings, &Inning::runs) == Sum(m.awayInnings, &Inning::runs) ? 1 : 0;
                ++games;
                // Stops at the first bad game and names its round, day and pairing, instead of
                // repeating a failure over thousands of games.
                if (::testing::Test::HasFailure()) {
                    FAIL() << "round " << round << " day " << day << " game " << i;
                }
            }
        }
    }
    EXPECT_GT(games, 7000);
    // Ties after the last inning happen, and the derby settles every one.
    EXPECT_GT(derbies, 100);
}

}  // namespace
}  // namespace pennantry
