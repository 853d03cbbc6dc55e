/*
 * Checks the pre-game table that compares the two teams' ranks and probable starters. RankOffense
 * sets the hitting ratings so that chosen teams land on known places, and the scene is opened only
 * afterwards. Cell then reads single entries of the table by name.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "league/franchise/todays_game.h"
#include "league/team/team.h"
#include "pregame_fixture.h"

namespace pennantry {
namespace {

class PreGameMatchupPreview : public pregame_test::PreGameTest {
protected:
    std::string Cell(const char* name) { return driver.ReadText(std::string(pregame::kMatchupTable) + "/" + name); }

    // Every team's hitters rated so that the team stands at `place` (from 0)
    // of the offense ranking.
    void RankOffense(const std::vector<std::pair<Team*, int>>& fixed)
    {
        // The places nobody has claimed, in ascending order, to be handed to the remaining teams.
        // A team listed twice in `fixed` would leave too few of them, and free.at() would throw.
        std::vector<int> free;
        for (int place = 0; place < static_cast<int>(pny.teams.size()); ++place) {
            bool taken = false;
            for (const auto& [team, at] : fixed) {
                taken = taken || at == place;
            }
            if (!taken) {
                free.push_back(place);
            }
        }
        size_t next = 0;
        for (Team* team : pny.teams) {
            int place = -1;
            for (const auto& [t, at] : fixed) {
                place = t == team ? at : place;
            }
            if (place < 0) {
                place = free.at(next++);
            }
            // A lower place gets a higher rating, and distinct places avoid ties: place 2 rates 98
            // and place 21 rates 79. Places count from 0, so these are shown as 3rd and 22th.
            for (const PlayerPtr& p : team->players) {
                p->hit = 100 - place;
                p->power = 100 - place;
            }
        }
    }
};

TEST_F(PreGameMatchupPreview, ShowsTodaysPlacesInTheRankingsAndTheProbableStarters)
{
    const std::optional<TodaysGame> game = TodaysUserGame(pny);
    ASSERT_TRUE(game.has_value());
    // The rankings are read as the screen opens, after the ratings changed.
    RankOffense({{pny.userTeam, 2}, {game->opponent, 21}});
    Open(scenes::kPreGame);

    EXPECT_EQ(Cell("myTeamName"), pny.userTeam->location);
    EXPECT_EQ(Cell("myOff"), "3rd");
    EXPECT_EQ(Cell("oppOff"), "22th");
    EXPECT_EQ(Cell("pName"), StarterForDay(*pny.userTeam, league.fm.currentDay)->lname);
    EXPECT_EQ(Cell("oppName"), StarterForDay(*game->opponent, league.fm.currentDay)->lname);
    for (const char* prefix : {"p", "opp"}) {
        const std::string p = prefix;
        // The temporary string lives until the end of the full expression, so its c_str() stays
        // valid throughout the call to Cell.
        EXPECT_EQ(Cell((p + "Record").c_str()), "0-0");
        EXPECT_EQ(Cell((p + "Era").c_str()), "0.00");
        EXPECT_EQ(Cell((p + "K").c_str()), "0");
        EXPECT_EQ(Cell((p + "BB").c_str()), "0");
    }
}

}  // namespace
}  // namespace pennantry
