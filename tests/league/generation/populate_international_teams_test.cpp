/*
 * Tests the building of the eight national teams, which draw league players from country pools and
 * fill the places left open with generated ones. The fixture gives each league team a roster and
 * moves all those players to a country without a pool, so a test begins with empty pools and adds
 * its own candidates through Make. Candidates must be made before LoadNationalTeams runs, because
 * that call fills the pools and the teams.
 */
#include "league/generation/populate_international_teams.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "support/test_league.h"

namespace pennantry {
namespace {

using testing::TestLeague;

// Compares pointers, so it asks for this very player. Another player with the same name and grade
// does not count.
bool Holds(const std::vector<PlayerPtr>& list, const PlayerPtr& p)
{
    return std::find(list.begin(), list.end(), p) != list.end();
}

class NationalTeamsTest : public ::testing::Test {
protected:
    NationalTeamsTest()
    {
        for (Team* t : league.pny.teams) {
            league.generator().CreateOpponentRoster(*t);
            for (const auto& p : t->players) {
                p->country = "Atlantis";  // in no pool unless a test says so
            }
        }
    }
    // The first league player of that position, moved to `country`.
    PlayerPtr Make(const char* country, const char* position, int fv, int teamIndex = 0)
    {
        // A player who already got a country is passed over, so a second call for the same team
        // and position takes the next one, or gives null when none is left. Only the country and
        // the grade change. The ratings stay as rolled and need not add up to the new grade.
        for (const auto& p : league.pny.teams[static_cast<size_t>(teamIndex)]->players) {
            if (p->position == position && p->country == "Atlantis") {
                p->country = country;
                p->fv = fv;
                return p;
            }
        }
        return nullptr;
    }

    engine::ScopedStreams streams{2026};
    TestLeague league;
};

TEST_F(NationalTeamsTest, ACountryWithoutLeaguePlayersGetsFifteenGeneratedOnes)
{
    PopulateInternationalTeams builder(league.pny);
    builder.LoadNationalTeams();
    for (Team* team : builder.Teams()) {
        ASSERT_EQ(team->players.size(), 15u) << team->location;
        EXPECT_TRUE(builder.FindRosterHoles(*team).empty()) << team->location;
        for (const auto& p : team->players) {
            EXPECT_EQ(p->country, team->location);
            // With no candidates in the pools these players are all generated, and the national
            // grade table starts at 60.
            EXPECT_GE(p->fv, 60);
            // OF names the shared outfield places. A generated player has to get a real position
            // such as LF, CF or RF.
            EXPECT_NE(p->position, "OF");
        }
        // Nine hitters, three starters and three relievers make up the fifteen.
        EXPECT_EQ(team->hitters.size(), 9u);
        EXPECT_EQ(team->rotation.size(), 3u);
        EXPECT_EQ(team->bullpen.size(), 3u);
    }
}

TEST_F(NationalTeamsTest, TwoLeagueStartersAreJoinedByOneGeneratedStarter)
{
    // The two starters come from different league teams, and the weaker one is made first. Finding
    // b ahead of a below is therefore the work of sorting by grade, not of the order of the teams.
    const PlayerPtr a = Make("Cuba", "SP", 40, 0);
    const PlayerPtr b = Make("Cuba", "SP", 50, 1);
    PopulateInternationalTeams builder(league.pny);
    builder.LoadNationalTeams();
    const Team& cuba = builder.Cuba;
    // The pool still holds two after the team is full, so the generated starter joined the team
    // without entering the pool.
    EXPECT_EQ(builder.cuba_players.size(), 2u);
    ASSERT_EQ(cuba.players.size(), 15u);
    // Best first, then the generated third.
    EXPECT_EQ(cuba.players[0], b);
    EXPECT_EQ(cuba.players[1], a);
    EXPECT_EQ(std::count_if(cuba.players.begin(), cuba.players.end(),
                            [](const PlayerPtr& p) { return p->position == "SP"; }),
              3);
    // A player picked for his country stays on his league team.
    EXPECT_TRUE(Holds(league.pny.teams[0]->players, a));
}

TEST_F(NationalTeamsTest, ThePoolTakesTheBestOfEachPositionAndTheOutfieldersAsOF)
{
    // One catcher's place and two candidates: grade 70 gets it and 30 is left out. The left and
    // the centre fielder do not compete, since both count towards the three outfield places.
    const PlayerPtr weakC = Make("Japan", "C", 30, 0);
    const PlayerPtr strongC = Make("Japan", "C", 70, 1);
    const PlayerPtr lf = Make("Japan", "LF", 50, 2);
    const PlayerPtr cf = Make("Japan", "CF", 60, 3);
    PopulateInternationalTeams builder(league.pny);
    builder.LoadNationalTeams();
    const auto& japan = builder.Japan.players;
    EXPECT_TRUE(Holds(japan, strongC));
    EXPECT_FALSE(Holds(japan, weakC));
    EXPECT_TRUE(Holds(japan, lf));
    EXPECT_TRUE(Holds(japan, cf));
    // The third outfield place goes to a generated right fielder.
    EXPECT_EQ(std::count_if(japan.begin(), japan.end(), [](const PlayerPtr& p) { return p->position == "RF"; }), 1);
    EXPECT_EQ(japan.size(), 15u);
}

TEST_F(NationalTeamsTest, OnlyTheEightCountriesHavePools)
{
    // An 80 would be a sure pick if this spelling were taken for the USA. Only the second baseman,
    // whose country is spelled as the pool expects, may be counted.
    Make("United States", "SS", 80);
    Make("USA", "2B", 60);
    PopulateInternationalTeams builder(league.pny);
    builder.buildNationalTeamPlayerPool();
    EXPECT_EQ(builder.usa_players.size(), 1u);
    for (auto* pool : builder.Pools()) {
        for (const auto& p : *pool) {
            EXPECT_NE(p->country, "United States");
        }
    }
}

// The second load has to empty the teams first, or each would end with 30 players.
TEST_F(NationalTeamsTest, BuildingAgainStartsEveryTeamAfresh)
{
    PopulateInternationalTeams builder(league.pny);
    builder.LoadNationalTeams();
    builder.LoadNationalTeams();
    for (Team* team : builder.Teams()) {
        EXPECT_EQ(team->players.size(), 15u) << team->location;
    }
}

TEST_F(NationalTeamsTest, TheListingNamesEachTeamThenItsPlayers)
{
    PopulateInternationalTeams builder(league.pny);
    builder.LoadNationalTeams();
    const auto lines = builder.DisplayLines();
    ASSERT_EQ(lines.size(), 8u * 17u);
    EXPECT_EQ(lines[0], "USA");
    EXPECT_EQ(lines[1], std::string(59, '+'));
    const auto& p = builder.USA.players.front();
    EXPECT_EQ(lines[2], std::to_string(p->fv) + ": " + p->position + " - " + p->fname + " " + p->lname);
    EXPECT_EQ(lines[17], "Japan");
    EXPECT_EQ(lines[7 * 17], "Dominican Republic");
}

}  // namespace
}  // namespace pennantry
