#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/team/team.h"
#include "support/sim_fixture.h"
#include "support/test_league.h"

namespace pennantry {
namespace {

struct RepairTest : ::testing::Test {
    void SetUp() override
    {
        test::FillRoster(team());
        team().ResetTeam();
    }
    Team& team() { return *league.pny.teams[0]; }

    // The roster's positions, sorted, to compare rosters regardless of order.
    std::vector<std::string> Positions()
    {
        std::vector<std::string> out;
        for (const PlayerPtr& p : team().players) {
            out.push_back(p->position);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    PlayerPtr At(std::string_view pos)
    {
        for (const PlayerPtr& p : team().players) {
            if (p->position == pos) {
                return p;
            }
        }
        return nullptr;
    }
    void Remove(std::string_view pos)
    {
        auto& players = team().players;
        players.erase(std::find(players.begin(), players.end(), At(pos)));
        team().ResetTeam();
    }
    // Gives the player at `from` the position `to` and rebuilds the lists.
    void Move(std::string_view from, std::string_view to)
    {
        PlayerPtr p = At(from);
        p->position = std::string(to);
        p->SetPosCat();
        team().ResetTeam();
    }
    void RunEveryRepair()
    {
        team().CreateMissingC(league.generator());
        team().CreateMissingCIF(league.generator());
        team().CreateMissingMIF(league.generator());
        team().CreateMissingOF(league.generator());
        team().CreateMissingP(league.generator());
    }

    engine::ScopedStreams streams{17};
    testing::TestLeague league;
};

TEST_F(RepairTest, ACompleteRosterPassesAndTheRepairsLeaveItAlone)
{
    EXPECT_TRUE(team().VerifyRosterIntegrity());
    const std::vector<std::string> before = Positions();
    RunEveryRepair();
    EXPECT_EQ(Positions(), before);
    EXPECT_EQ(team().players.size(), 15u);
}

TEST_F(RepairTest, AMissingCatcherIsGeneratedAsACheapFillIn)
{
    Remove("C");
    EXPECT_FALSE(team().VerifyRosterIntegrity());
    EXPECT_FALSE(team().VerifyC());
    team().CreateMissingC(league.generator());
    ASSERT_EQ(team().players.size(), 15u);
    const PlayerPtr fillIn = team().players.back();
    EXPECT_EQ(fillIn->position, "C");
    EXPECT_EQ(fillIn->posCat, positionCategory::C);
    EXPECT_EQ(fillIn->fv, 20);
    EXPECT_EQ(fillIn->fv_potential, 20);
    EXPECT_EQ(fillIn->contract_years, 1);
    EXPECT_EQ(fillIn->salary, 0);
    EXPECT_FALSE(fillIn->fname.empty());
    EXPECT_TRUE(team().VerifyRosterIntegrity());
}

TEST_F(RepairTest, ASecondCatcherIsKeptAndNothingIsGenerated)
{
    team().players.push_back(test::MakePlayer("C"));
    team().ResetTeam();
    EXPECT_FALSE(team().VerifyC());
    team().CreateMissingC(league.generator());
    EXPECT_EQ(team().players.size(), 16u);
    EXPECT_FALSE(team().VerifyRosterIntegrity());
}

TEST_F(RepairTest, AnUnevenSplitOfSixPitchersIsRelabelledAndFailsOnce)
{
    Move("RP", "SP");  // four starters, two relievers
    const PlayerPtr fourth = team().rotation[3];
    EXPECT_FALSE(team().VerifyP());
    EXPECT_EQ(fourth->position, "RP");
    EXPECT_EQ(fourth->posCat, positionCategory::RP);
    team().CreateMissingP(league.generator());
    EXPECT_EQ(team().players.size(), 15u);
    EXPECT_TRUE(team().VerifyP());
}

TEST_F(RepairTest, FiveRelieversGiveTheirFirstTwoToTheRotation)
{
    Move("SP", "RP");
    Move("SP", "RP");
    const PlayerPtr first = team().bullpen[0];
    const PlayerPtr second = team().bullpen[1];
    EXPECT_FALSE(team().VerifyP());
    EXPECT_EQ(first->position, "SP");
    EXPECT_EQ(second->position, "SP");
    EXPECT_EQ(team().bullpen[2]->position, "RP");
    EXPECT_TRUE(team().VerifyP());
}

TEST_F(RepairTest, MissingPitchersAreGeneratedStartersFirst)
{
    Remove("SP");
    Remove("RP");
    Remove("RP");
    EXPECT_FALSE(team().VerifyRosterIntegrity());
    team().CreateMissingP(league.generator());
    ASSERT_EQ(team().players.size(), 15u);
    const auto& players = team().players;
    EXPECT_EQ(players[12]->position, "SP");
    EXPECT_EQ(players[13]->position, "RP");
    EXPECT_EQ(players[14]->position, "RP");
    EXPECT_TRUE(team().VerifyRosterIntegrity());
}

TEST_F(RepairTest, AnOutfieldWithoutARightFielderGetsOne)
{
    Remove("RF");
    EXPECT_FALSE(team().VerifyOF());
    team().CreateMissingOF(league.generator());
    EXPECT_EQ(team().players.back()->position, "RF");
    EXPECT_TRUE(team().VerifyRosterIntegrity());
}

TEST_F(RepairTest, ThreeOutfieldersAtTwoPositionsAreLeftToTheRelabelling)
{
    Move("RF", "LF");
    EXPECT_FALSE(team().VerifyOF());
    team().CreateMissingOF(league.generator());
    EXPECT_EQ(team().players.size(), 15u);
    EXPECT_FALSE(team().VerifyRosterIntegrity());
}

TEST_F(RepairTest, TwoSecondBasemenPassTheCountButNotThePositions)
{
    Move("SS", "2B");
    EXPECT_FALSE(team().VerifyMIF());
    const std::vector<std::string> before = Positions();
    team().CreateMissingMIF(league.generator());
    EXPECT_EQ(Positions(), before);
    EXPECT_EQ(std::count(before.begin(), before.end(), "2B"), 2);
}

struct MiddleInfieldCase {
    std::vector<std::string> remove;
    std::vector<std::string> generated;
};

TEST_F(RepairTest, AShortMiddleInfieldIsFilledSecondBaseFirst)
{
    const std::vector<MiddleInfieldCase> cases = {
        {{"2B"}, {"2B"}},
        {{"SS"}, {"SS"}},
        {{"SS", "2B"}, {"2B", "SS"}},
    };
    for (const MiddleInfieldCase& c : cases) {
        SetUp();
        for (const std::string& pos : c.remove) {
            Remove(pos);
        }
        team().CreateMissingMIF(league.generator());
        std::vector<std::string> added;
        for (size_t i = 15 - c.remove.size(); i < team().players.size(); ++i) {
            added.push_back(team().players[i]->position);
        }
        EXPECT_EQ(added, c.generated);
        EXPECT_TRUE(team().VerifyRosterIntegrity());
    }
}

TEST_F(RepairTest, AShortCornerInfieldGetsEachMissingPositionInOrder)
{
    Remove("DH");
    Remove("1B");
    EXPECT_FALSE(team().VerifyCIF());
    team().CreateMissingCIF(league.generator());
    ASSERT_EQ(team().players.size(), 15u);
    EXPECT_EQ(team().players[13]->position, "1B");
    EXPECT_EQ(team().players[14]->position, "DH");
    EXPECT_TRUE(team().VerifyRosterIntegrity());
}

TEST_F(RepairTest, AShortRosterFailsBeforeAnyGroupIsLookedAt)
{
    team().players.pop_back();
    EXPECT_FALSE(team().VerifyRosterIntegrity());
}

}  // namespace
}  // namespace pennantry
