/*
 * Gives ReadAwards a league and an AwardsManager with some awards filled, and compares the rows it
 * returns as lines of text. The three holders cover a player on an eastern-coded team, one whose
 * team has a changed code, and one on no roster; the remaining awards have no holder.
 */
#include "league/views/awards_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/season/awards_manager.h"
#include "support/sim_fixture.h"

namespace pennantry {
namespace {

TEST(AwardsViewTest, ReadsEachAwardWithItsHolderAndTheTeamWhoseRosterHasHim)
{
    test::SimLeague league;
    Team& team = league.team(21);
    // Changed so that the row must show the team's current code, while the other team still shows
    // E03.
    team.location_code = "NEW";
    AwardsManager awards;
    awards.EVR_MVP = league.team(3).players[2];
    awards.WVR_Pitcher = team.players[10];
    // Chosen, then released: he is on no roster now.
    awards.WVR_MVP = test::MakePlayer("LF", "Free", "Agent");

    const std::vector<AwardRow> rows = ReadAwards(league.pny, awards);
    std::vector<std::string> lines;
    for (const AwardRow& row : rows) {
        lines.push_back(row.league + " " + row.award + " " + row.name + " (" + row.teamCode + ")");
    }
    const std::string evrMvp = league.team(3).players[2]->fname + " " + league.team(3).players[2]->lname;
    const std::string wvrPitcher = team.players[10]->fname + " " + team.players[10]->lname;
    // An award without a winner keeps its row, with name and code empty, which leaves the two
    // spaces. The pitcher award appears as POTY. A holder on no roster still has his name, but no
    // code.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "EVR ROTY  ()", "EVR HOTY  ()", "EVR POTY  ()", "EVR MVP " + evrMvp + " (E03)",
                         "WVR ROTY  ()", "WVR HOTY  ()", "WVR POTY " + wvrPitcher + " (NEW)",
                         "WVR MVP Free Agent ()"}));
    EXPECT_EQ(rows[3].team, &league.team(3));
    EXPECT_EQ(rows[6].winner, team.players[10].get());
    EXPECT_EQ(rows[7].team, nullptr);
    EXPECT_EQ(rows[0].winner, nullptr);
}

}  // namespace
}  // namespace pennantry
