/*
 * Checks the offseason draft: which positions a roster lacks, how a computer team makes a pick,
 * and in what order the picks are used. Rosters and draft classes are built by hand, so the tests
 * know the grade and position of the players involved. DraftHoleList reads a roster, MakeCpuPick
 * moves a prospect from the class to the team, and BuildDraftOrder sorts the league's teams and
 * returns the picks in turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "league/franchise/free_agents.h"
#include "league/franchise/offseason_draft.h"
#include "league/core/pennantry.h"
#include "league/player/player_list.h"
#include "support/roster_fixture.h"

namespace {

using pennantry::DraftPick;
using pennantry::DraftPickPtr;
using pennantry::Pennantry;
using pennantry::Player;
using pennantry::PlayerPtr;
using pennantry::Team;

// A draft-class player: 22, a one-year contract and his first season line.
PlayerPtr MakePlayer(const std::string& position, int fv)
{
    PlayerPtr p = pennantry::roster_fixture::PlainPlayer(position, fv, 22, 1);
    // Tests read and edit this line through back(), which needs at least one entry.
    p->myStats.emplace_back();
    return p;
}

// The players share one grade, so a test that needs a weakest man has to put him in itself.
std::vector<PlayerPtr> Roster(const std::vector<std::string>& positions, int fv = 50)
{
    std::vector<PlayerPtr> out;
    for (const auto& pos : positions) {
        out.push_back(MakePlayer(pos, fv));
    }
    return out;
}

const std::vector<std::string>& kFullRoster = pennantry::roster_fixture::FullRosterPositions();

TEST(Draft, TheHoleListFollowsTheCountsOfEachCategory)
{
    struct Case {
        std::vector<std::string> roster;
        std::vector<std::string> holes;
    };
    // Infield corners and DH share one count of three. In the last case 1B, 1B and 3B fill it, so
    // no DH is listed though nobody plays there, while one RP out of three leaves two holes.
    // Fifteen players can therefore still have holes, since a spare C or SP does not make up for a
    // missing RP.
    const Case cases[] = {
        {{}, {"C", "SS", "2B", "3B", "1B", "DH", "LF", "CF", "RF", "SP", "SP", "SP", "RP", "RP", "RP"}},
        {kFullRoster, {}},
        // One of each middle and corner infielder: the list names positions by count, not by which is there.
        {{"C", "2B", "DH", "LF", "RF", "SP", "SP", "RP", "RP", "RP"}, {"SS", "3B", "1B", "CF", "SP"}},
        {{"C", "C", "1B", "1B", "3B", "SS", "SS", "LF", "LF", "CF", "SP", "SP", "SP", "SP", "RP"}, {"RP", "RP"}},
    };
    for (const Case& c : cases) {
        Team team;
        team.players = Roster(c.roster);
        EXPECT_EQ(pennantry::DraftHoleList(team), c.holes) << c.roster.size() << " players";
    }
}

TEST(Draft, AFullCpuRosterSwapsItsLastEntryForTheBestProspectAtHisPosition)
{
    engine::ScopedStreams streams(2);
    Team team;
    team.players = Roster(kFullRoster, 60);
    auto last = MakePlayer("DH", 20);
    team.players.back() = last;  // the roster is sorted by grade, so the lowest is last
    team.ResetTeam();
    // The swap takes whoever is last, so the test stops here if the reset has moved the grade 20
    // DH elsewhere.
    ASSERT_EQ(team.players.back(), last);
    pennantry::FreeAgents draftClass;
    auto weakDh = MakePlayer("DH", 30);
    auto bestDh = MakePlayer("DH", 40);
    auto pitcher = MakePlayer("SP", 80);
    // The class is in grade order, 80, 40, 30. The SP is the best prospect overall but is passed
    // over, because the man leaving is a DH.
    draftClass.players = {pitcher, bestDh, weakDh};

    const PlayerPtr taken = pennantry::MakeCpuPick(team, draftClass, 2048);

    EXPECT_EQ(taken, bestDh);
    EXPECT_EQ(team.players.size(), 15u);
    EXPECT_TRUE(pennantry::Contains(team.players, bestDh.get()));
    EXPECT_FALSE(pennantry::Contains(team.players, last.get()));
    // The replaced DH does not join the draft class; it loses bestDh and gains nobody.
    EXPECT_EQ(draftClass.players, (std::vector<PlayerPtr>{pitcher, weakDh}));
}

TEST(Draft, APickWantingAPositionNoProspectHasIsSkipped)
{
    engine::ScopedStreams streams(2);
    Team team;
    // Fourteen players, with a catcher the one position missing.
    team.players = Roster({"1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "SP", "SP", "RP", "RP", "RP"});
    pennantry::FreeAgents draftClass;
    draftClass.players = {MakePlayer("SP", 50), MakePlayer("RF", 40)};
    const auto before = draftClass.players;

    // Null means the pick is skipped. The team does not fall back on the SP of grade 50 and stays
    // at fourteen.
    EXPECT_EQ(pennantry::MakeCpuPick(team, draftClass, 2048), nullptr);  // the only hole is "C"

    EXPECT_EQ(draftClass.players, before);
    EXPECT_EQ(team.players.size(), 14u);
}

TEST(Draft, ADrafteeWhoseLineIsFromAnEarlierYearStartsOneForThisYear)
{
    engine::ScopedStreams streams(2);
    Team team;
    team.players = Roster({"1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "SP", "SP", "RP", "RP", "RP"});
    pennantry::FreeAgents draftClass;
    auto catcher = MakePlayer("C", 50);
    // The line is dated 2049 and the draft is for 2051, so the pick has to append a fresh line.
    // Reusing the old one would add the new season's games to these 14.
    catcher->myStats.back().Year = 2049;
    catcher->myStats.back().Games = 14;
    draftClass.players = {catcher};

    ASSERT_EQ(pennantry::MakeCpuPick(team, draftClass, 2051), catcher);

    // The old line is kept beside the new one, hence two.
    ASSERT_EQ(catcher->myStats.size(), 2u);
    EXPECT_EQ(catcher->myStats.back().Year, 2051);
    EXPECT_EQ(catcher->myStats.back().Games, 0);
}

TEST(Draft, TheOrderGoesByFewestWinsAndPicksAreUsedByTheTeamThatHoldsThem)
{
    Pennantry pny;
    Team& a = pny.NewTeam();
    Team& b = pny.NewTeam();
    Team& c = pny.NewTeam();
    // Wins of 12, 5 and 9 put b first, then c, then a.
    a.wins = 12;
    b.wins = 5;
    c.wins = 9;
    for (Team* t : {&a, &b, &c}) {
        t->SetupPicks();
    }
    // c trades its first-round pick to a.
    DraftPickPtr traded = c.GetPickForRound(1);
    // A trade has two sides: the pick moves from one team's list to the other's, and its
    // currentTeamOwner changes with it. The traded pointer was copied before this erase, so the
    // pick can still be reached.
    c.picks.erase(std::find(c.picks.begin(), c.picks.end(), traded));
    traded->currentTeamOwner = &a;
    a.picks.push_back(traded);

    const auto order = pennantry::BuildDraftOrder(pny);

    // Building the order also leaves the league's own team list sorted by fewest wins.
    EXPECT_EQ(pny.teams, (std::vector<Team*>{&b, &c, &a}));
    std::vector<std::pair<Team*, int>> turns;
    for (const auto& pick : order) {
        turns.emplace_back(pick->currentTeamOwner, pick->Round);
    }
    // A pick is used at its holder's place, not at the place of the team that gave it up. With the
    // teams in the order b, c, a, c has no turn in round one and a uses two picks in a row at the
    // end.
    EXPECT_EQ(turns, (std::vector<std::pair<Team*, int>>{
                         {&b, 1}, {&a, 1}, {&a, 1}, {&b, 2}, {&c, 2}, {&a, 2}, {&b, 3}, {&c, 3}, {&a, 3}}));
    // Of those two, a's own pick comes first and c's second, since the traded one was added to the
    // end of a's list.
    EXPECT_EQ(order[2]->originalTeamOwner, &c);
}

}  // namespace
