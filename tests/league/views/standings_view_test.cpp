/*
 * Checks that ReadStandings copies both leagues into rows without changing any order, and that
 * SortByWins is what orders a division. The two meet in the division's own team list: the sort
 * rearranges that list in place, and the next read-out follows it. Since the list keeps its order
 * between sorts, the order of teams level on wins depends on the sorts that came before.
 */
#include "league/views/standings_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/core/pennantry.h"
#include "support/test_league.h"

namespace pennantry {
namespace {

struct StandingsViewTest : ::testing::Test {
    void SetUp() override
    {
        testing::BuildTestLeague(pny);
        pny.EVR.league_name = "EVR";
        pny.WVR.league_name = "WVR";
    }
    // Returns the division's own list by reference, so sorting it or changing its teams changes
    // the league under test.
    std::vector<Team*>& Division(int league, int d)
    {
        return (league == 0 ? pny.EVR : pny.WVR).divisions[static_cast<size_t>(d)]->teams;
    }
    static std::vector<std::string> Codes(const std::vector<Team*>& teams)
    {
        std::vector<std::string> out;
        for (const Team* t : teams) {
            // Uses the original code, which stays the same when a test edits location_code.
            out.push_back(t->ogLocCode);
        }
        return out;
    }

    Pennantry pny;
};

TEST_F(StandingsViewTest, ReadsBothLeaguesInTheirOrderAndEachDivisionInItsListsOrder)
{
    // League 1, division 2, row 3: the same indices pick out its row in the read-out below.
    Team& t = *Division(1, 2)[3];
    t.location_code = "NEW";  // edited by the user: the shown code, not the key
    t.location = "Newtown";
    t.wins = 12;
    t.losses = 8;
    t.runs_scored = 90;
    t.runs_allowed = 70;
    t.run_differential = 20;
    // The read-out does not sort: a division's order is its list's.
    Division(0, 1)[0]->wins = 1;
    // The team with 9 wins stands below the one with 1, so a read-out that sorted would swap them
    // and fail.
    Division(0, 1)[3]->wins = 9;

    const std::vector<LeagueStandings> standings = ReadStandings(pny);
    // The sizes are asserted, not just expected, because the lines after them index into the
    // lists.
    ASSERT_EQ(standings.size(), 2u);
    EXPECT_EQ(standings[0].name, "EVR");
    EXPECT_EQ(standings[1].name, "WVR");
    for (const LeagueStandings& league : standings) {
        ASSERT_EQ(league.divisions.size(), 4u);
        for (const DivisionStandings& division : league.divisions) {
            EXPECT_EQ(division.name, division.division->division_name);
            ASSERT_EQ(division.rows.size(), 4u);
            for (size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(division.rows[i].team, division.division->teams[i]);
            }
        }
    }
    EXPECT_EQ(standings[0].divisions[1].rows[0].wins, 1);
    EXPECT_EQ(standings[0].divisions[1].rows[3].wins, 9);
    const StandingsRow& row = standings[1].divisions[2].rows[3];
    EXPECT_EQ(row.code, "NEW");
    EXPECT_EQ(row.location, "Newtown");
    EXPECT_EQ((std::vector<int>{row.wins, row.losses, row.runsScored, row.runsAllowed, row.runDifferential}),
              (std::vector<int>{12, 8, 90, 70, 20}));
}

TEST_F(StandingsViewTest, SortingByWinsKeepsTheOrderTheLastSortLeftForTies)
{
    std::vector<Team*>& teams = Division(0, 0);  // E00 E01 E02 E03
    // The steps run on one list and build on each other, so their order matters. In the third, E02
    // leads with 6 wins; E03 and E00 are level on 4, and E03 stays ahead because the step before
    // left it there. The last step has everyone level and must change nothing, which needs a
    // stable sort.
    const struct {
        std::vector<int> wins;  // of E00, E01, E02, E03
        std::vector<std::string> order;
    } steps[] = {
        {{5, 7, 5, 7}, {"E01", "E03", "E00", "E02"}},
        // E03, E00 and E02 level: they keep the order of the sort above.
        {{3, 9, 3, 3}, {"E01", "E03", "E00", "E02"}},
        {{4, 0, 6, 4}, {"E02", "E03", "E00", "E01"}},
        {{2, 2, 2, 2}, {"E02", "E03", "E00", "E01"}},
    };
    // Pointers copied before the first sort. The sort moves the teams within the list, so teams[i]
    // would soon give the wins to the wrong team.
    Team* byCode[4] = {teams[0], teams[1], teams[2], teams[3]};
    for (const auto& step : steps) {
        for (size_t i = 0; i < 4; ++i) {
            byCode[i]->wins = step.wins[i];
        }
        SortByWins(teams);
        EXPECT_EQ(Codes(teams), step.order);
        // The division's own list is the sorted one, so its read-out follows it.
        EXPECT_EQ(ReadStandings(pny)[0].divisions[0].rows[0].team, teams[0]);
    }
}

}  // namespace
}  // namespace pennantry
