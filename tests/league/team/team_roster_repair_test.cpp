/*
 * Damages a full fifteen-man roster in various ways and checks how the Verify and CreateMissing
 * methods of Team respond. Each position group has a Verify method that tells whether it is in
 * order and a CreateMissing method that generates players for what it lacks. Generation depends on
 * the group being short in number: a group with enough players at the wrong positions gets nobody
 * new. VerifyP goes further than a check and relabels a wrong split of six pitchers. Remove and
 * Move rebuild the derived lists after each change, so the methods see a consistent team.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/team/team.h"
#include "support/roster_fixture.h"
#include "support/sim_fixture.h"
#include "support/test_league.h"

namespace pennantry {
namespace {

struct RepairTest : ::testing::Test {
    // Also called by hand for each case of the repair table, so it must bring back a full roster
    // whatever state the team was left in.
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
    PlayerPtr At(std::string_view pos) { return roster_fixture::FirstAt(team().players, pos); }
    void Remove(std::string_view pos)
    {
        auto& players = team().players;
        // There must be a player at `pos`, since erase may not be given end(). With several at one
        // position the first goes, so removing "RP" twice takes two different relievers.
        players.erase(std::find(players.begin(), players.end(), At(pos)));
        team().ResetTeam();
    }
    // Gives the player at `from` the position `to` and rebuilds the lists.
    void Move(std::string_view from, std::string_view to)
    {
        PlayerPtr p = At(from);
        p->position = std::string(to);
        // The category is stored apart from the position and does not follow it, so it has to be
        // refreshed before the lists are rebuilt.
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

    // Comes before `league`, so the streams are in place while the league is being built.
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

TEST_F(RepairTest, EachRepairGeneratesCheapFillInsForTheMissingPositionsInItsOrder)
{
    using Cat = positionCategory;
    struct Generated {
        const char* position;
        Cat category;
    };
    // Member pointers pair each group's check with its repair. Some cases remove positions in
    // another order than they expect them back: taking out SS and then 2B still yields 2B first,
    // so the order is the repair's own.
    const struct Case {
        std::vector<std::string> remove;
        bool (Team::*check)();
        void (Team::*repair)(CreateTeamPlayers&);
        std::vector<Generated> generated;  // appended to the roster in this order
    } cases[] = {
        {{"C"}, &Team::VerifyC, &Team::CreateMissingC, {{"C", Cat::C}}},
        {{"DH", "1B"}, &Team::VerifyCIF, &Team::CreateMissingCIF, {{"1B", Cat::CIF}, {"DH", Cat::CIF}}},
        {{"3B"}, &Team::VerifyCIF, &Team::CreateMissingCIF, {{"3B", Cat::CIF}}},
        {{"2B"}, &Team::VerifyMIF, &Team::CreateMissingMIF, {{"2B", Cat::MIF}}},
        {{"SS"}, &Team::VerifyMIF, &Team::CreateMissingMIF, {{"SS", Cat::MIF}}},
        {{"SS", "2B"}, &Team::VerifyMIF, &Team::CreateMissingMIF, {{"2B", Cat::MIF}, {"SS", Cat::MIF}}},
        {{"RF"}, &Team::VerifyOF, &Team::CreateMissingOF, {{"RF", Cat::OF}}},
        {{"CF", "RF", "LF"},
         &Team::VerifyOF,
         &Team::CreateMissingOF,
         {{"LF", Cat::OF}, {"CF", Cat::OF}, {"RF", Cat::OF}}},
        {{"SP", "RP", "RP"},
         &Team::VerifyP,
         &Team::CreateMissingP,
         {{"SP", Cat::SP}, {"RP", Cat::RP}, {"RP", Cat::RP}}},
    };
    for (const Case& c : cases) {
        SetUp();
        std::string what;
        for (const std::string& pos : c.remove) {
            Remove(pos);
            what += pos + " ";
        }
        EXPECT_FALSE(team().VerifyRosterIntegrity()) << what;
        EXPECT_FALSE((team().*c.check)()) << what;

        (team().*c.repair)(league.generator());

        ASSERT_EQ(team().players.size(), 15u) << what;
        for (size_t i = 0; i < c.generated.size(); ++i) {
            // Fill-ins are appended, so they are the last entries of the fifteen. With three
            // generated, i runs over the indexes 12, 13 and 14.
            const PlayerPtr& fillIn = team().players[15 - c.generated.size() + i];
            EXPECT_EQ(fillIn->position, c.generated[i].position) << what << i;
            EXPECT_EQ(fillIn->posCat, c.generated[i].category) << what << i;
            EXPECT_EQ(fillIn->fv, 20) << what << i;
            EXPECT_EQ(fillIn->fv_potential, 20) << what << i;
            EXPECT_EQ(fillIn->contract_years, 1) << what << i;
            EXPECT_EQ(fillIn->salary, 0) << what << i;
            EXPECT_FALSE(fillIn->fname.empty()) << what << i;
        }
        EXPECT_TRUE(team().VerifyRosterIntegrity()) << what;
    }
}

TEST_F(RepairTest, ASecondCatcherIsKeptAndNothingIsGenerated)
{
    team().players.push_back(test::MakePlayer("C"));
    team().ResetTeam();
    EXPECT_FALSE(team().VerifyC());
    // The repair adds what is missing but drops nobody: both catchers stay, the roster remains at
    // sixteen, and the integrity check goes on failing.
    team().CreateMissingC(league.generator());
    EXPECT_EQ(team().players.size(), 16u);
    EXPECT_FALSE(team().VerifyRosterIntegrity());
}

TEST_F(RepairTest, AnUnevenSplitOfSixPitchersIsRelabelledAndFailsOnce)
{
    Move("RP", "SP");  // four starters, two relievers
    const PlayerPtr fourth = team().rotation[3];
    // This call reports the split as wrong and also mends it, turning the fourth starter into a
    // reliever with the matching category. That is why it fails here and passes at the end of the
    // test.
    EXPECT_FALSE(team().VerifyP());
    EXPECT_EQ(fourth->position, "RP");
    EXPECT_EQ(fourth->posCat, positionCategory::RP);
    // Six pitchers are enough in number, so nothing is generated.
    team().CreateMissingP(league.generator());
    EXPECT_EQ(team().players.size(), 15u);
    EXPECT_TRUE(team().VerifyP());
}

TEST_F(RepairTest, FiveRelieversGiveTheirFirstTwoToTheRotation)
{
    Move("SP", "RP");
    Move("SP", "RP");
    // Both are taken before the check, because the relabelling may change who stands at these
    // places. The two moves left one starter and five relievers.
    const PlayerPtr first = team().bullpen[0];
    const PlayerPtr second = team().bullpen[1];
    EXPECT_FALSE(team().VerifyP());
    EXPECT_EQ(first->position, "SP");
    EXPECT_EQ(second->position, "SP");
    EXPECT_EQ(team().bullpen[2]->position, "RP");
    // Passes with no repair or reset called by the test in between: the relabelling alone restored
    // three and three.
    EXPECT_TRUE(team().VerifyP());
}

TEST_F(RepairTest, ThreeOutfieldersAtTwoPositionsAreLeftToTheRelabelling)
{
    Move("RF", "LF");
    EXPECT_FALSE(team().VerifyOF());
    // LF, LF and CF still make three outfielders, so no right fielder is generated. Nothing in
    // this test relabels the extra LF, which is why the roster still fails.
    team().CreateMissingOF(league.generator());
    EXPECT_EQ(team().players.size(), 15u);
    EXPECT_FALSE(team().VerifyRosterIntegrity());
}

TEST_F(RepairTest, TwoSecondBasemenPassTheCountButNotThePositions)
{
    Move("SS", "2B");
    EXPECT_FALSE(team().VerifyMIF());
    const std::vector<std::string> before = Positions();
    // Two middle infielders fill the group by count, so the missing SS is not generated and both
    // 2B remain.
    team().CreateMissingMIF(league.generator());
    EXPECT_EQ(Positions(), before);
    EXPECT_EQ(std::count(before.begin(), before.end(), "2B"), 2);
}

TEST_F(RepairTest, AShortRosterFailsBeforeAnyGroupIsLookedAt)
{
    // No reset follows, so the derived lists still hold the removed player. Only `players` is
    // short, with fourteen.
    team().players.pop_back();
    EXPECT_FALSE(team().VerifyRosterIntegrity());
}

}  // namespace
}  // namespace pennantry
