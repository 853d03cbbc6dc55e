/*
 * Checks the preview of the user's next game. ReadMatchupPreview takes the opponent from the
 * schedule during the season and from the playoff bracket in the post-season, and returns nothing
 * in the off-season. RankText turns a zero-based rank index into the text shown.
 */
#include "league/views/matchup_preview_view.h"

#include <gtest/gtest.h>

#include "league/game/matchup.h"
#include "support/franchise_test_league.h"

namespace pennantry {
namespace {

using franchise_test::FranchiseTestLeague;
using State = FranchiseManager::FranchiseState;

TEST(MatchupPreview, RanksReadFirstSecondThirdAndThenTh)
{
    struct Case {
        int index;
        const char* text;
    };
    // Only indices 0 to 2 get an ending other than "th", so index 21 reads "22th". A negative
    // index, meaning no rank, reads "-".
    for (const Case c : {Case{0, "1st"}, Case{1, "2nd"}, Case{2, "3rd"}, Case{3, "4th"}, Case{21, "22th"},
                         Case{31, "32th"}, Case{-1, "-"}}) {
        EXPECT_EQ(RankText(c.index), c.text);
    }
}

TEST(MatchupPreview, ShowsTodaysOpponentInTheSeasonAndTheBracketsAfterIt)
{
    FranchiseTestLeague league;
    league.Start();
    Pennantry& pny = league.pny;
    Team* user = pny.userTeam;
    pny.sortTeamOverall();

    // The first and the last day of the schedule.
    for (const int day : {0, 19}) {
        league.fm.currentDay = day;
        const auto& pair = pny.schedule.User_Schedule[static_cast<size_t>(day)];
        // The user's team can stand on either side of the pair, so the opponent is whichever side
        // it is not.
        const Team* opponent = pair[0] == user ? pair[1] : pair[0];
        const auto preview = ReadMatchupPreview(pny);
        ASSERT_TRUE(preview.has_value());
        EXPECT_EQ(preview->user.team, user);
        EXPECT_EQ(preview->opponent.team, opponent);
        EXPECT_EQ(preview->opponent.name, opponent->location);
        EXPECT_EQ(preview->user.offenseRank, RankText(RankIndex(pny.teamsSortedByOffense, user)));
        EXPECT_EQ(preview->user.starter, StarterForDay(*user, day)->lname);
    }

    // Day 20 is past the schedule: the post-season's preview reads the bracket.
    user->wins += 100;
    league.fm.currentDay = 20;
    // The change of state goes through the manager, not a plain assignment, before the bracket is
    // asked for the user's pairing.
    league.fm.UpdateFranchiseState(State::postSeason);
    const auto pairing = pny.playoffs.GetCurrentGameOpponent(user);
    const auto preview = ReadMatchupPreview(pny);
    ASSERT_TRUE(preview.has_value());
    EXPECT_EQ(preview->opponent.team, pairing[0]->team == user ? pairing[1]->team : pairing[0]->team);

    // Set directly, since only the state matters here: the off-season has no next opponent.
    league.fm.state = State::offSeason;
    EXPECT_FALSE(ReadMatchupPreview(pny).has_value());
}

}  // namespace
}  // namespace pennantry
