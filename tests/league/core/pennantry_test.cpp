#include "league/core/pennantry.h"

#include <gtest/gtest.h>

#include "league/franchise/franchise.h"
#include "league/core/league_file.h"

namespace pennantry {
namespace {

class PennantryTest : public ::testing::Test {
protected:
    void SetUp() override { LoadLeagueFile(pny); }

    Pennantry pny;
};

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
    const std::string code = pny.teams[7]->ogLocCode;
    pny.teams[7]->ogLocCode = pny.teams[2]->ogLocCode;
    EXPECT_THROW(pny.LoadTeamsDict(), std::runtime_error);
    EXPECT_EQ(&pny.TeamForCode(code), pny.teams[7]);  // the index is kept as it was
    EXPECT_EQ(pny.teamsDict.size(), 32u);
}

TEST_F(PennantryTest, SortTeamOverallRanksHighestFirst)
{
    for (size_t i = 0; i < pny.teams.size(); ++i) {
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

TEST(Franchise, TheRootPublishesItsFranchiseWhileNoneIsAndWithdrawsIt)
{
    FranchiseManager* saved = Franchise::Instance;
    Franchise::Instance = nullptr;
    EXPECT_EQ(PlayerStats().Year, 0);
    {
        Pennantry pny;
        EXPECT_EQ(Franchise::Instance, &pny.franchiseManager);
        pny.franchiseManager.year = 2050;
        EXPECT_EQ(PlayerStats().Year, 2050);
        Pennantry second;
        EXPECT_EQ(Franchise::Instance, &pny.franchiseManager);
    }
    EXPECT_EQ(Franchise::Instance, nullptr);
    Franchise::Instance = saved;
}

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
