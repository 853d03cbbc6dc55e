/*
 * Follows players through injury and recovery, checking that the team's lists agree at each stage.
 * AddInjuredPlayer takes a hurt player off the roster and puts a replacement in his place,
 * ReduceInjuries counts one game down and brings back whoever is healed, and the sort, reset and
 * reload calls rebuild the lists in between. Two kinds of injured player occur: the sidelined, who
 * have left `players`, and those hurt without a replacement, who stay in it. ExpectConsistent
 * states the rules both kinds must meet.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "league/team/team.h"
#include "support/roster_fixture.h"

namespace pennantry {
namespace {

using roster_fixture::FillRoster;
using roster_fixture::FirstAt;
using roster_fixture::MakePlayer;

// Compares pointers, not names, so two different players who share a name are never counted as
// one.
size_t CountIn(const std::vector<PlayerPtr>& list, const PlayerPtr& p) { return std::count(list.begin(), list.end(), p); }

// Every member of the team is in exactly the lists his state calls for.
void ExpectConsistent(const Team& team)
{
    for (const auto& p : team.players) {
        EXPECT_EQ(CountIn(team.players, p), 1u) << p->lname;
        // A roster player may be injured: he was hurt but nobody was called up. He then belongs to
        // both lists.
        EXPECT_EQ(CountIn(team.injuredPlayers, p), p->is_injured ? 1u : 0u) << p->lname;
    }
    for (const auto& p : team.injuredPlayers) {
        EXPECT_EQ(CountIn(team.injuredPlayers, p), 1u) << p->lname;
        EXPECT_TRUE(p->is_injured) << p->lname;
    }
    for (const auto& p : team.SidelinedPlayers()) {
        for (const auto* list : {&team.hitters, &team.pitchers, &team.lineup, &team.rotation, &team.bullpen}) {
            EXPECT_EQ(CountIn(*list, p), 0u) << p->lname << " plays while sidelined";
        }
    }
}

class TeamInjuriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The roster has to be filled first, because Init derives the other lists from `players`.
        FillRoster(team);
        team.Init();
    }

    // Injures `p` for `games` and calls up a replacement of his position.
    PlayerPtr Injure(const PlayerPtr& p, int games)
    {
        // The replacement gets the same position so that he lands in the same derived lists. The
        // injury is set on the player before the team is told of it.
        auto replacement = MakePlayer(p->position, 20, "Sub" + p->lname);
        p->is_injured = true;
        p->games_injured = games;
        team.AddInjuredPlayer(p, replacement);
        return replacement;
    }

    // Declared ahead of `team`, so the streams exist before the team is built and are destroyed
    // after it.
    engine::ScopedStreams streams{23};
    Team team;
};

TEST_F(TeamInjuriesTest, InjuredStarterIsReplacedAtTheEndAndComesBackLast)
{
    // Copied out before the injury, since slot 0 of the rotation belongs to someone else
    // afterwards.
    auto starter = team.rotation[0];
    auto sub = Injure(starter, 2);
    EXPECT_TRUE(sub->isReplacement);
    EXPECT_EQ(team.rotation.back(), sub);
    EXPECT_EQ(team.pitchers.back(), sub);
    EXPECT_EQ(CountIn(team.players, starter), 0u);
    // One out and one in: the roster stays at its fifteen players.
    EXPECT_EQ(team.players.size(), 15u);
    EXPECT_EQ(team.SidelinedPlayers(), std::vector<PlayerPtr>{starter});
    ExpectConsistent(team);

    // With two games to sit out, the first call leaves 1 and changes no list. The second reaches
    // 0, which sends the replacement away and puts the starter at the end of his lists, not back
    // in slot 0.
    team.ReduceInjuries();
    EXPECT_EQ(starter->games_injured, 1);
    EXPECT_TRUE(starter->is_injured);
    team.ReduceInjuries();
    EXPECT_FALSE(starter->is_injured);
    EXPECT_EQ(team.rotation.back(), starter);
    EXPECT_EQ(team.pitchers.back(), starter);
    EXPECT_EQ(CountIn(team.players, sub), 0u);
    EXPECT_EQ(CountIn(team.rotation, sub), 0u);
    EXPECT_TRUE(team.injuredPlayers.empty());
    EXPECT_EQ(team.players.size(), 15u);
    ExpectConsistent(team);
}

TEST_F(TeamInjuriesTest, InjuredHitterHandsHisLineupPlaceToTheReplacementAndTakesItBack)
{
    auto catcher = FirstAt(team.players, "C");
    auto sub = Injure(catcher, 1);
    EXPECT_EQ(team.lineup.back(), sub);
    EXPECT_EQ(team.hitters.back(), sub);
    EXPECT_EQ(CountIn(team.lineup, catcher), 0u);
    // The replacement went to the end of the lineup, so the hitters behind the gap moved up and
    // every battingOrder has to be renumbered to match its index.
    for (size_t i = 0; i < team.lineup.size(); ++i) {
        EXPECT_EQ(team.lineup[i]->battingOrder, static_cast<int>(i));
    }
    team.ReduceInjuries();
    EXPECT_EQ(CountIn(team.lineup, catcher), 1u);
    EXPECT_EQ(CountIn(team.lineup, sub), 0u);
    EXPECT_EQ(team.lineup.size(), 9u);
    ExpectConsistent(team);
}

TEST_F(TeamInjuriesTest, RosterRebuildsNeitherDropNorRepeatInjuredPlayers)
{
    auto reliever = team.bullpen[1];
    Injure(reliever, 5);
    auto shortstop = FirstAt(team.players, "SS");
    shortstop->is_injured = true;  // hurt, but nobody called up
    shortstop->games_injured = 3;

    // Repeated because a rebuild that appends without checking would show duplicates on a later
    // pass. The reliever is sidelined and the shortstop is still on the roster, so both kinds of
    // injured player go through it.
    for (int i = 0; i < 3; ++i) {
        team.UpdateRosterPostDraft();
        team.UpdateRosterPostTrade();
        team.SortPlayers();
        team.ResetTeam();
    }
    EXPECT_EQ(CountIn(team.injuredPlayers, reliever), 1u);
    EXPECT_EQ(CountIn(team.injuredPlayers, shortstop), 1u);
    EXPECT_EQ(team.injuredPlayers.size(), 2u);
    ExpectConsistent(team);
}

TEST_F(TeamInjuriesTest, InjuredPlayerWithoutReplacementHealsInPlace)
{
    auto shortstop = FirstAt(team.players, "SS");
    shortstop->is_injured = true;
    shortstop->games_injured = 1;
    // Setting the flag does not touch the team's lists; this sort is what enters the shortstop in
    // injuredPlayers.
    team.SortPlayers();
    ASSERT_EQ(team.injuredPlayers, std::vector<PlayerPtr>{shortstop});
    team.ReduceInjuries();
    EXPECT_FALSE(shortstop->is_injured);
    EXPECT_TRUE(team.injuredPlayers.empty());
    EXPECT_EQ(CountIn(team.players, shortstop), 1u);
    EXPECT_EQ(team.players.size(), 15u);
}

TEST_F(TeamInjuriesTest, SidelinedPlayerWhoseReplacementLeftStillComesBack)
{
    auto left = FirstAt(team.players, "LF");
    auto sub = Injure(left, 1);
    // Taken out of `players` alone; the reset then brings the derived lists into line. The left
    // fielder must return although there is no replacement left to remove.
    team.players.erase(std::find(team.players.begin(), team.players.end(), sub));  // traded away
    team.ResetTeam();
    team.ReduceInjuries();
    EXPECT_FALSE(left->is_injured);
    EXPECT_EQ(CountIn(team.players, left), 1u);
    EXPECT_EQ(CountIn(team.hitters, left), 1u);
    ExpectConsistent(team);
}

TEST_F(TeamInjuriesTest, AReloadPutsInjuredPlayersBackOnTheSideline)
{
    auto starter = team.rotation[1];
    auto starterSub = Injure(starter, 4);
    auto center = FirstAt(team.players, "CF");
    auto centerSub = Injure(center, 2);
    auto catcher = FirstAt(team.players, "C");
    catcher->is_injured = true;
    catcher->games_injured = 1;
    team.SortPlayers();

    // What the save holds: the roster, then the sidelined players, read back
    // into one roster list.
    Team loaded;
    // Copies pointers, not players: both teams share the same Player objects, so injuries healed
    // through `loaded` change them for `team` too.
    loaded.players = team.players;
    for (const auto& p : team.SidelinedPlayers()) {
        loaded.players.push_back(p);
    }
    // Fifteen on the roster plus the two sidelined. The catcher has no replacement, so he is
    // already among the fifteen and is not added again.
    EXPECT_EQ(loaded.players.size(), 17u);
    loaded.SortPlayers();
    loaded.ReloadTeam();

    EXPECT_EQ(loaded.players.size(), 15u);
    EXPECT_EQ(CountIn(loaded.players, starter), 0u);
    EXPECT_EQ(CountIn(loaded.players, center), 0u);
    EXPECT_EQ(CountIn(loaded.rotation, starterSub), 1u);
    EXPECT_EQ(CountIn(loaded.lineup, centerSub), 1u);
    EXPECT_EQ(CountIn(loaded.players, catcher), 1u);
    EXPECT_EQ(loaded.injuredPlayers.size(), 3u);
    EXPECT_EQ(loaded.lineup, team.lineup);  // the batting order survives
    ExpectConsistent(loaded);

    // The longest injury is four games, against two and one for the others, so the fourth day
    // empties the list.
    for (int day = 0; day < 4; ++day) {
        loaded.ReduceInjuries();
    }
    EXPECT_TRUE(loaded.injuredPlayers.empty());
    EXPECT_EQ(loaded.players.size(), 15u);
    EXPECT_EQ(CountIn(loaded.players, starterSub) + CountIn(loaded.players, centerSub), 0u);
    ExpectConsistent(loaded);
}

TEST_F(TeamInjuriesTest, OnlyARosterPlayerCanBeReplaced)
{
    auto stranger = MakePlayer("SP");
    auto sub = MakePlayer("SP");
    // The stranger is not in `players`, so the call has to leave the team as it was, without
    // signing the replacement either.
    team.AddInjuredPlayer(stranger, sub);
    EXPECT_EQ(team.players.size(), 15u);
    EXPECT_EQ(CountIn(team.players, sub), 0u);
    EXPECT_TRUE(team.injuredPlayers.empty());
}

}  // namespace
}  // namespace pennantry
