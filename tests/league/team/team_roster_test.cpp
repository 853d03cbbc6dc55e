/*
 * Checks how a Team derives its working lists and totals from `players`, and how it handles its
 * picks, record and position labels. Init builds everything from a filled roster, ResetTeam
 * rebuilds while keeping an edited lineup that is still valid, and ReloadTeam restores the lineup
 * from the battingOrder kept in each player. The fixture tests start from a team already through
 * Init; the plain ones build their own, often with only the part they need.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "league/team/team.h"
#include "support/roster_fixture.h"

namespace pennantry {
namespace {

using roster_fixture::FillRoster;
using roster_fixture::MakePlayer;

// An empty slot reads as "-", so a list with a null entry can be compared without dereferencing
// it.
std::vector<std::string> Positions(const std::vector<PlayerPtr>& list)
{
    std::vector<std::string> out;
    for (const auto& p : list) {
        out.push_back(p ? p->position : "-");
    }
    return out;
}

class TeamRosterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before Init, which derives hitters, pitchers and the rest from the players
        // present at that moment.
        FillRoster(team);
        team.location = "Port Calder";
        team.Init();
    }

    engine::ScopedStreams streams{17};
    Team team;
};

TEST_F(TeamRosterTest, InitDerivesHittersPitchersLineupRotationAndBullpen)
{
    EXPECT_EQ(team.hitters.size(), 9u);
    EXPECT_EQ(team.pitchers.size(), 6u);
    EXPECT_EQ(Positions(team.rotation), (std::vector<std::string>{"SP", "SP", "SP"}));
    EXPECT_EQ(Positions(team.bullpen), (std::vector<std::string>{"RP", "RP", "RP"}));
    ASSERT_EQ(team.lineup.size(), 9u);
    for (size_t i = 0; i < team.lineup.size(); ++i) {
        EXPECT_EQ(team.lineup[i]->battingOrder, static_cast<int>(i));
        if (i > 0) {
            // Equal grades may stand next to each other; the grade just may not rise going down
            // the order.
            EXPECT_GE(team.lineup[i - 1]->fv, team.lineup[i]->fv);
        }
    }
    // Pitchers are ordered by grade, the rotation keeps roster order.
    EXPECT_TRUE(std::is_sorted(team.pitchers.begin(), team.pitchers.end(),
                               [](const PlayerPtr& a, const PlayerPtr& b) { return a->fv > b->fv; }));
    // The first and last starters appear here as they stand on the roster, whatever their grades
    // are.
    EXPECT_EQ(team.rotation[0]->lname, "P9");
    EXPECT_EQ(team.rotation[2]->lname, "P11");
    EXPECT_EQ(team.wins, 0);
    EXPECT_EQ(team.picks.size(), 3u);
}

TEST_F(TeamRosterTest, OverallRatingsSumTheGroups)
{
    int offense = 0;
    int defense = 0;
    int pitching = 0;
    for (const auto& p : team.players) {
        // A pitcher adds to pitching alone and a hitter to offense and defense alone, so a
        // pitcher's own hitting or fielding must not leak into those sums.
        if (p->IsPitcher()) {
            pitching += p->velo + p->movement + p->control + p->stamina;
        } else {
            offense += p->hit + p->power;
            defense += p->defense + p->speed;
        }
    }
    EXPECT_EQ(team.OverallOffense, offense);
    EXPECT_EQ(team.OverallDefense, defense);
    EXPECT_EQ(team.OverallPitching, pitching);
}

TEST_F(TeamRosterTest, ResetLineupKeepsAnEditedLineupWhileEveryoneIsAHitter)
{
    // Reversing gives an order that differs from the one by grade, so a reset that sorted again
    // would be noticed.
    std::reverse(team.lineup.begin(), team.lineup.end());
    const auto edited = team.lineup;
    team.ResetTeam();
    EXPECT_EQ(team.lineup, edited);

    // A lineup player traded away makes the lineup start over from the grades.
    auto traded = team.lineup[4];
    team.players.erase(std::find(team.players.begin(), team.players.end(), traded));
    // The newcomer keeps the hitters at nine. Without him the rebuilt lineup would come out one
    // short.
    team.players.push_back(MakePlayer(traded->position, 20));
    team.ResetTeam();
    EXPECT_EQ(std::count(team.lineup.begin(), team.lineup.end(), traded), 0);
    EXPECT_EQ(team.lineup.size(), 9u);

    team.lineup[3] = nullptr;  // an empty slot is not a hitter either
    // Calls the lineup step by itself: the hitters have not changed, so the null slot is the sole
    // reason to start over.
    team.ResetLineup();
    EXPECT_NE(team.lineup[3], nullptr);
}

TEST_F(TeamRosterTest, ReloadLineupPlacesHittersByBattingOrder)
{
    for (size_t i = 0; i < team.hitters.size(); ++i) {
        // Turns the order round: the first hitter gets slot 8 and the ninth gets slot 0, so a
        // lineup that merely copied `hitters` would fail.
        team.hitters[i]->battingOrder = static_cast<int>(8 - i);
    }
    team.ReloadTeam();
    ASSERT_EQ(team.lineup.size(), 9u);
    for (size_t i = 0; i < team.lineup.size(); ++i) {
        ASSERT_NE(team.lineup[i], nullptr);
        EXPECT_EQ(team.lineup[i]->battingOrder, static_cast<int>(i));
    }
}

TEST_F(TeamRosterTest, ReloadLineupFallsBackToInitialLineupWhenSlotsAreNotZeroToEightOnceEach)
{
    struct Case {
        const char* what;
        // Runs after Init and before the reload. The first three change slots on the players; the
        // last two change `players` alone and leave it to ReloadTeam to derive the hitters again.
        std::function<void(Team&)> spoil;
    };
    const std::vector<Case> cases = {
        {"two hitters share a slot", [](Team& t) { t.hitters[1]->battingOrder = t.hitters[0]->battingOrder; }},
        {"a slot past 8", [](Team& t) { t.hitters[2]->battingOrder = 9; }},
        {"a negative slot", [](Team& t) { t.hitters[2]->battingOrder = -1; }},
        {"a tenth hitter", [](Team& t) { t.players.push_back(MakePlayer("DH", 20)); }},
        {"only eight hitters", [](Team& t) { t.players.erase(std::find(t.players.begin(), t.players.end(), t.hitters[0])); }},
    };
    for (const Case& c : cases) {
        Team t;
        FillRoster(t);
        t.Init();
        c.spoil(t);
        t.ReloadTeam();
        // Read after the reload, because it differs by case: ten with the extra DH, eight with one
        // removed, nine otherwise. The fallback lineup has to take them all and number them from 0
        // without gaps.
        const size_t hitters = t.hitters.size();
        ASSERT_EQ(t.lineup.size(), hitters) << c.what;
        for (size_t i = 0; i < hitters; ++i) {
            ASSERT_NE(t.lineup[i], nullptr) << c.what;
            EXPECT_EQ(t.lineup[i]->battingOrder, static_cast<int>(i)) << c.what;
        }
    }
}

TEST_F(TeamRosterTest, PayrollCountsEveryoneOrOnlyRunningContracts)
{
    int total = 0;
    int running = 0;
    for (size_t i = 0; i < team.players.size(); ++i) {
        team.players[i]->salary = static_cast<int>(i) + 1;
        // Contract years run 0, 1, 2 and repeat. The fifteen salaries 1 to 15 sum to 120; those at
        // indexes 0, 3, 6, 9 and 12 have no years left and make up 35, so the running contracts
        // come to 85.
        team.players[i]->contract_years = static_cast<int>(i % 3);
        total += static_cast<int>(i) + 1;
        running += i % 3 > 0 ? static_cast<int>(i) + 1 : 0;
    }
    team.UpdateSalary();
    EXPECT_EQ(team.payroll, total);
    team.RecalculatePayroll();
    EXPECT_EQ(team.payroll, running);
}

TEST_F(TeamRosterTest, NewSeasonZeroesTheRecordAndIssuesNewPicks)
{
    team.wins = 12;
    team.losses = 8;
    team.runs_scored = 70;
    team.run_differential = 9;
    auto oldPick = team.picks[0];
    // Emptied first, so the three picks found afterwards must have been issued by NewSeason.
    team.picks.clear();
    team.NewSeason();
    EXPECT_EQ(team.wins + team.losses + team.runs_scored + team.run_differential, 0);
    ASSERT_EQ(team.picks.size(), 3u);
    EXPECT_NE(team.picks[0], oldPick);
    EXPECT_EQ(team.lineup.size(), 9u);
}

TEST(Team, PicksReadRoundThreeTwoOne)
{
    Team team;
    team.SetupPicks();
    ASSERT_EQ(team.picks.size(), 3u);
    EXPECT_EQ(team.picks[0]->Round, 3);
    EXPECT_EQ(team.picks[1]->Round, 2);
    EXPECT_EQ(team.picks[2]->Round, 1);
    for (const auto& pick : team.picks) {
        // A pick holds its team's address, so the Team has to stay where it is for as long as its
        // picks are used.
        EXPECT_EQ(pick->originalTeamOwner, &team);
        EXPECT_EQ(pick->currentTeamOwner, &team);
    }
    // Looked up by round, not by index: round 2 happens to sit at index 1, and a round with no
    // pick gives null.
    EXPECT_EQ(team.GetPickForRound(2), team.picks[1]);
    EXPECT_EQ(team.GetPickForRound(4), nullptr);
}

TEST(Team, RosterHoles)
{
    Team empty;
    // With nobody on it, the roster reports every required position as a hole.
    EXPECT_EQ(empty.FindRosterHoles(), roster_fixture::FullRosterPositions());

    Team team;
    FillRoster(team);
    EXPECT_TRUE(team.FindRosterHoles().empty());
    // Four starters and two relievers.
    auto reliever = std::find_if(team.players.begin(), team.players.end(),
                                 [](const PlayerPtr& p) { return p->position == "RP"; });
    (*reliever)->position = "SP";
    // The surplus starter does not make up for the missing reliever, and the surplus itself is not
    // reported. The position text decides here, as posCat was left alone.
    EXPECT_EQ(team.FindRosterHoles(), (std::vector<std::string>{"RP"}));
    team.players.push_back(MakePlayer("CL"));  // not a roster position: fills nothing
    team.players.erase(team.players.begin());  // the catcher
    // The CL counts for nothing, so the RP hole remains. The holes come in roster order, C ahead
    // of RP, not in the order they arose.
    EXPECT_EQ(team.FindRosterHoles(), (std::vector<std::string>{"C", "RP"}));
}

TEST(Team, CheckPositionsRelabelsAGroupThatLostAPosition)
{
    Team team;
    for (const char* pos : {"LF", "C", "LF", "CF", "SS", "SS", "1B", "1B", "DH"}) {
        team.players.push_back(MakePlayer(pos));
    }
    team.CheckPositions();
    // The outfield LF, LF, CF becomes LF, CF, RF in roster order, so even the player who was CF
    // already gets a new label. The infield pairs each lose their repeat: SS, SS turns into SS,
    // 2B, and the second 1B becomes 3B, while C and DH stay.
    EXPECT_EQ(Positions(team.players),
              (std::vector<std::string>{"LF", "C", "CF", "RF", "SS", "2B", "1B", "3B", "DH"}));
    // posCat stays: the relabelled players keep their category.
    EXPECT_EQ(team.players[3]->posCat, positionCategory::OF);

    Team four;
    for (const char* pos : {"LF", "LF", "CF", "CF"}) {
        four.players.push_back(MakePlayer(pos));
    }
    // Four outfielders are not the expected three, so their labels are left alone although RF is
    // missing.
    four.CheckPositions();
    EXPECT_EQ(Positions(four.players), (std::vector<std::string>{"LF", "LF", "CF", "CF"}));
}

TEST(Team, WinPercentageBandsAreExact)
{
    struct Case {
        int wins;
        int losses;
        int result;
    };
    // Below .500 a band includes its upper edge: 5-15 is .250 and still -21, 7-13 is .350 and
    // still -8, while 11-20, just above that, gives -5. Above .500 it includes its lower edge, as
    // with 11-9 at .550 giving 3. A team without games, which has no percentage to compute, gets
    // the same 1 as an even record.
    const std::vector<Case> cases = {
        {0, 0, 1},       {5, 15, -21},  {0, 20, -21},   {1, 3, -21},    {3, 10, -21}, {3, 7, -13},
        {2, 5, -13},     {7, 13, -8},   {499, 1000, -8}, {11, 20, -5},   {2, 3, -5},   {13, 20, -5},
        {9, 11, -3},     {91, 109, -1}, {499, 501, -1},  {1999, 2001, 0}, {10, 10, 1},  {51, 49, 1},
        {11, 9, 3},      {3, 2, 5},     {13, 7, 8},      {7, 3, 13},     {15, 5, 21},  {20, 0, 21},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Team::WinPercentageQuantifier(c.wins, c.losses), c.result) << c.wins << "-" << c.losses;
    }
    Team team;
    team.wins = 7;
    team.losses = 3;
    // The member takes the team's own record, so 7-3 has to match the table's result for .700.
    EXPECT_EQ(team.GetTeamWinPercentageQuantifier(), 13);
}

TEST(Team, ClearAndNationalResetEmptyTheirLists)
{
    Team team;
    FillRoster(team);
    team.Init();
    // Init does not leave a free agent here for the test, so one is added to give ClearTeam
    // something to remove.
    team.freeAgents.push_back(team.players[0]);
    team.ClearTeam();
    EXPECT_TRUE(team.players.empty() && team.hitters.empty() && team.pitchers.empty() && team.bullpen.empty() &&
                team.rotation.empty() && team.injuredPlayers.empty() && team.picks.empty() &&
                team.freeAgents.empty() && team.retiringPlayers.empty());
    EXPECT_EQ(team.lineup.size(), 9u);  // ClearTeam keeps the lineup
    team.ResetNationalTeam();
    EXPECT_TRUE(team.lineup.empty());
}

}  // namespace
}  // namespace pennantry
