/*
 * Checks that NeedToCutPlayer tests for a category at exactly its full size, neither below nor
 * above it.
 */
#include "league/team/roster_categories.h"

#include <gtest/gtest.h>

#include "league/team/team.h"
#include "support/sim_fixture.h"

namespace pennantry {
namespace {

TEST(RosterCategoriesTest, ACutIsNeededExactlyWhenTheCategoryIsFull)
{
    test::SimLeague league;
    Team& team = league.team(0);
    test::FillRoster(team);
    // The full roster: MIF 2, C 1, CIF 3, OF 3, SP 3, RP 3.
    for (positionCategory cat : {positionCategory::MIF, positionCategory::C, positionCategory::CIF,
                                 positionCategory::OF, positionCategory::SP, positionCategory::RP}) {
        EXPECT_TRUE(NeedToCutPlayer(team, cat)) << static_cast<int>(cat);
    }
    team.players.push_back(test::MakePlayer("RP"));
    EXPECT_FALSE(NeedToCutPlayer(team, positionCategory::RP)) << "more than full needs none";
    // Once the catcher is gone, category C holds 0 of its 1 place, so a new one fits without a
    // cut. RP, with 4 players for 3 places, also answered false above.
    team.players.erase(team.players.begin());  // the catcher
    EXPECT_FALSE(NeedToCutPlayer(team, positionCategory::C));
}

}  // namespace
}  // namespace pennantry
