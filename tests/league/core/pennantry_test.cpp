/*
 * Tests the root object that owns a league's state: finding the user's team, the index by team
 * code, the rankings, and the links between the state objects. The later tests cover the services
 * bound to it, namely the generator, the simulator and the awards. Services live outside the
 * league and point back to it, so the order in which the two are destroyed matters, and the tests
 * check that a dying league clears those pointers.
 */
#include "league/core/pennantry.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/random.h"
#include "league/core/league_file.h"
#include "league/game/simulate_game.h"
#include "league/generation/create_team_players.h"
#include "league/season/awards_manager.h"
#include "support/sim_fixture.h"
#include "support/test_league.h"

namespace pennantry {
namespace {

// Loads the league file anew for each test, so that renames and flags set by one test do not reach
// the next.
class PennantryTest : public ::testing::Test {
protected:
    void SetUp() override { LoadLeagueFile(pny); }

    Pennantry pny;
};

// The search goes through all teams in order and overwrites its result, so with teams 3 and 20
// flagged, 20 wins. Without a flag nothing is written and the earlier pointer stays, rather than
// becoming null.
TEST_F(PennantryTest, FindUserTeamTakesTheLastFlaggedTeamAndKeepsThePreviousWhenNoneIs)
{
    EXPECT_EQ(pny.userTeam, nullptr);
    pny.teams[3]->is_user_controlled = true;
    pny.teams[20]->is_user_controlled = true;
    pny.FindUserTeam();
    EXPECT_EQ(pny.userTeam, pny.teams[20]);
    EXPECT_EQ(pny.owner(), &pny.teams[20]->owner);

    pny.teams[3]->is_user_controlled = false;
    pny.teams[20]->is_user_controlled = false;
    pny.FindUserTeam();
    EXPECT_EQ(pny.userTeam, pny.teams[20]);
}

// Two lookups with different keys: TeamForCode uses the index of fixed codes and throws on a miss,
// while GetTeamByLocationCode compares the current code and returns null.
TEST_F(PennantryTest, TeamsDictKeepsTheFixedCodeAfterARename)
{
    Team* team = pny.teams[5];
    const std::string fixed = team->ogLocCode;
    team->location_code = "ZZZ";
    pny.LoadTeamsDict();
    EXPECT_EQ(&pny.TeamForCode(fixed), team);
    EXPECT_EQ(pny.GetTeamByLocationCode("ZZZ"), team);
    EXPECT_EQ(pny.GetTeamByLocationCode(fixed), nullptr);
    EXPECT_THROW(pny.TeamForCode("ZZZ"), std::out_of_range);
}

TEST_F(PennantryTest, TwoTeamsWithOneCodeAreAnError)
{
    // Saved before the overwrite, because the index must still answer to the old code after the
    // failed rebuild.
    const std::string code = pny.teams[7]->ogLocCode;
    pny.teams[7]->ogLocCode = pny.teams[2]->ogLocCode;
    EXPECT_THROW(pny.LoadTeamsDict(), std::runtime_error);
    EXPECT_EQ(&pny.TeamForCode(code), pny.teams[7]);  // the index is kept as it was
    EXPECT_EQ(pny.teamsDict.size(), 32u);
}

TEST_F(PennantryTest, SortTeamOverallRanksHighestFirst)
{
    for (size_t i = 0; i < pny.teams.size(); ++i) {
        // 7 and 32 share no factor, so i * 7 % 32 yields each value from 0 to 31 once, in mixed
        // order. The maximum 31 falls to team 9, which a sort that did nothing would not put
        // first.
        pny.teams[i]->OverallPitching = static_cast<int>((i * 7) % 32);
        pny.teams[i]->OverallOffense = static_cast<int>(i);
        pny.teams[i]->OverallDefense = static_cast<int>(32 - i);
    }
    pny.sortTeamOverall();
    EXPECT_EQ(pny.teamsSortedByPitching[0]->OverallPitching, 31);
    EXPECT_EQ(pny.teamsSortedByOffense[0], pny.teams[31]);
    EXPECT_EQ(pny.teamsSortedByDefense[0], pny.teams[0]);
    EXPECT_EQ(pny.teamsSortedByPitching.size(), 32u);
    EXPECT_EQ(pny.teams[0]->OverallOffense, 0);  // `teams` keeps its order
}

TEST_F(PennantryTest, StateObjectsReferToEachOther)
{
    EXPECT_EQ(pny.settings.globalSettings, &pny.globalSettings);
    EXPECT_EQ(pny.franchiseManager.pny, &pny);
    EXPECT_EQ(pny.franchiseManager.FreeAgents, &pny.freeAgents);
    EXPECT_EQ(pny.matchup.GM, &pny.GM);
    EXPECT_EQ(pny.playoffs.matchup, &pny.matchup);
    EXPECT_EQ(pny.teams[0]->fanbase.pny, &pny);
    EXPECT_EQ(pny.teams[0]->owner.teamMorale, &pny.teams[0]->morale);
}

// Both leagues are alive at once with different years, so a year kept in shared state would give
// one of them a wrong line. A line made without a league has year 0.
TEST(SeasonLines, ANewLineIsOfTheYearOfTheLeagueThatMakesIt)
{
    EXPECT_EQ(PlayerStats().Year, 0);
    engine::ScopedStreams streams(3);
    testing::TestLeague first;
    first.pny.franchiseManager.year = 2050;
    testing::TestLeague second;
    second.pny.franchiseManager.year = 2061;

    EXPECT_EQ(first.generator().CreateFreeAgent(false)->myStats.back().Year, 2050);
    EXPECT_EQ(second.generator().CreateFreeAgent(false)->myStats.back().Year, 2061);
    // This player has no season line yet, so saving a game must first create one, dated by the
    // simulator's league.
    Player lineless;
    first.session.simulator().SavePlayerStats(lineless, PlayerGameStats("SS"));
    ASSERT_EQ(lineless.myStats.size(), 1u);
    EXPECT_EQ(lineless.myStats.back().Year, 2050);
}

TEST(PennantryServices, AnUnboundLeagueNamesTheServiceItLacks)
{
    SimulateGame simulator;  // outlives the league it is bound to
    Pennantry league;
    EXPECT_THROW(league.Generator(), std::logic_error);
    EXPECT_THROW(league.Simulator(), std::logic_error);
    // Only the simulator is given, so the generator still throws afterwards. Binding is allowed
    // once: a second call throws even with the same service.
    league.BindServices({.simulator = &simulator});
    EXPECT_EQ(&league.Simulator(), &simulator);
    EXPECT_THROW(league.Generator(), std::logic_error);
    EXPECT_THROW(league.BindServices({.simulator = &simulator}), std::logic_error);
}

// The league lives on the heap so that, under the sanitizers, a service still
// reading it after it went fails the test.
TEST(PennantryServices, ALeagueThatGoesLeavesNoServicePointingAtIt)
{
    // Declared outside the block so that the services outlive the league and can be inspected
    // after it is gone.
    CreateTeamPlayers generator;
    SimulateGame simulator;
    AwardsManager awards;
    {
        engine::ScopedStreams streams(5);
        auto league = std::make_unique<Pennantry>();
        testing::BuildTestLeague(*league);
        for (Team* t : league->teams) {
            test::FillRoster(*t);
        }
        league->BindServices({.generator = &generator, .simulator = &simulator, .awards = &awards});
        EXPECT_EQ(generator.pny, league.get());
        EXPECT_EQ(simulator.pny, league.get());
        EXPECT_EQ(awards.pny, league.get());
        EXPECT_EQ(league->franchiseManager.awardsManager, &awards);
        // Playing a game and finding award winners gives the services a chance to store pointers
        // into the league; otherwise the null checks below would prove little.
        simulator.SimulateCPUGame(league->teams[0], league->teams[1]);
        awards.FindAwardWinners();
    }
    EXPECT_EQ(generator.pny, nullptr);
    EXPECT_EQ(simulator.pny, nullptr);
    EXPECT_EQ(simulator.settings, nullptr);
    EXPECT_EQ(simulator.franchiseManager, nullptr);
    EXPECT_EQ(simulator.matchup, nullptr);
    EXPECT_EQ(simulator.home, nullptr);
    EXPECT_EQ(simulator.away, nullptr);
    EXPECT_EQ(simulator.batter, nullptr);
    EXPECT_EQ(simulator.pitcher, nullptr);
    EXPECT_EQ(simulator.gameResults.matchup, nullptr);
    EXPECT_EQ(awards.pny, nullptr);
    // Each reads the league it is bound to when asked: now none.
    EXPECT_EQ(simulator.InningsPerGame(), 9);
    // Without a league the generator must report a logic error instead of following a null
    // pointer.
    EXPECT_THROW(generator.CreateFreeAgent(false), std::logic_error);
}

// Both the completed flag and the step are reset, since either one left behind would keep the
// tutorial from starting over.
TEST(GlobalSettings, InitRestartsTheTutorial)
{
    GlobalSettings g;
    g.tutorialComplete = true;
    g.tutorialState = TutorialState::play;
    g.Init();
    EXPECT_FALSE(g.tutorialComplete);
    EXPECT_EQ(g.tutorialState, TutorialState::greetings);
    EXPECT_FALSE(g.GetBuildString().empty());
}

}  // namespace
}  // namespace pennantry
