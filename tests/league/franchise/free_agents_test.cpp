/*
 * Checks the pool that holds free agents and the draft class: how it is filled, sorted, drafted
 * from and priced. The fixture supplies seeded random streams and a league for the tests that
 * generate players, while the others fill a bare pool by hand with PlainPlayer. Grade order,
 * highest fv first, is the rule that ties these operations together, because a draft by position
 * takes the first match it meets.
 */
#include "league/franchise/free_agents.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "support/roster_fixture.h"
#include "support/test_league.h"

namespace pennantry {
namespace {

using roster_fixture::PlainPlayer;
using testing::TestLeague;

// The comparison is strict, so equal grades count as sorted: 60, 60, 40 passes and 40, 60 does
// not. An empty list passes.
bool SortedByGrade(const std::vector<PlayerPtr>& players)
{
    return std::is_sorted(players.begin(), players.end(),
                          [](const PlayerPtr& a, const PlayerPtr& b) { return a->fv > b->fv; });
}

class FreeAgentsTest : public ::testing::Test {
protected:
    // Declared before the league, so the seeded streams are in place while the league is built and
    // outlast it.
    engine::ScopedStreams streams{4545};
    TestLeague league;
};

TEST_F(FreeAgentsTest, EachFillAddsFortyFiveAndKeepsThePoolSorted)
{
    FreeAgents& pool = league.pny.freeAgents;
    pool.CreateFreeAgents();
    EXPECT_EQ(pool.players.size(), 45u);
    EXPECT_TRUE(SortedByGrade(pool.players));
    // A second fill adds to the pool instead of replacing it, 45 + 45 = 90, and the new players
    // are merged into grade order.
    pool.CreateFreeAgents();
    EXPECT_EQ(pool.players.size(), 90u);
    EXPECT_TRUE(SortedByGrade(pool.players));
}

TEST_F(FreeAgentsTest, TheDraftClassIsAlwaysOneHundredFiftyNewProspects)
{
    FreeAgents& draft = league.pny.draftFreeAgents;
    draft.CreateDraftPlayers();
    // Copied before the second call, which replaces the class; finding this player again would
    // mean that old prospects were kept.
    const PlayerPtr first = draft.players.front();
    draft.CreateDraftPlayers();
    EXPECT_EQ(draft.players.size(), 150u);
    EXPECT_TRUE(SortedByGrade(draft.players));
    EXPECT_EQ(std::count(draft.players.begin(), draft.players.end(), first), 0);
}

TEST_F(FreeAgentsTest, ThePoolMakesPlayersByItsOwnLeaguesType)
{
    league.pny.settings.leagueType = PennantrySettings::LeagueType::female;
    // The other league is set up last and filled first, so a league type shared between leagues
    // would make the female pool come out male.
    TestLeague other;
    other.pny.settings.leagueType = PennantrySettings::LeagueType::male;
    other.pny.freeAgents.CreateFreeAgents();
    league.pny.freeAgents.CreateFreeAgents();
    for (const auto& p : league.pny.freeAgents.players) {
        EXPECT_EQ(p->gender, Gender::female);
    }
}

TEST_F(FreeAgentsTest, DraftingAPositionTakesItsFirstPlayerInPoolOrder)
{
    FreeAgents pool;
    pool.players = {PlainPlayer("C", 70), PlainPlayer("SP", 60), PlainPlayer("SP", 50), PlainPlayer("RP", 50),
                    PlainPlayer("SP", 40)};
    // Index 1 holds the first SP, grade 60; the SPs of 50 and 40 stand behind him and must be
    // passed over.
    const PlayerPtr best = pool.players[1];
    EXPECT_EQ(pool.DraftPlayer("SP"), best);
    EXPECT_EQ(pool.players.size(), 4u);
    // With nobody at the position the result is null and the pool keeps its four players.
    EXPECT_EQ(pool.DraftPlayer("1B"), nullptr);
    EXPECT_EQ(pool.players.size(), 4u);
}

TEST_F(FreeAgentsTest, SortingKeepsTheOrderOfEqualGrades)
{
    FreeAgents pool;
    // Grades run 40, 60, 40, 60, so the result is SS, RF, C, LF: within a grade the earlier player
    // stays ahead, which needs a stable sort.
    pool.players = {PlainPlayer("C", 40), PlainPlayer("SS", 60), PlainPlayer("LF", 40), PlainPlayer("RF", 60)};
    const auto c = pool.players[0];
    const auto lf = pool.players[2];
    pool.SortPlayers();
    EXPECT_EQ(pool.players[0]->position, "SS");
    EXPECT_EQ(pool.players[1]->position, "RF");
    EXPECT_EQ(pool.players[2], c);
    EXPECT_EQ(pool.players[3], lf);
}

TEST_F(FreeAgentsTest, RemovingAPlayerTakesOnlyHim)
{
    FreeAgents pool;
    pool.players = {PlainPlayer("C", 40), PlainPlayer("SS", 60)};
    const auto ss = pool.players[1];
    EXPECT_TRUE(pool.RemoveFreeAgentFromPool(ss.get()));
    // He is already gone, so a second removal reports false and takes nobody else in his place.
    EXPECT_FALSE(pool.RemoveFreeAgentFromPool(ss.get()));
    ASSERT_EQ(pool.players.size(), 1u);
    EXPECT_EQ(pool.players[0]->position, "C");
}

TEST(FreeAgentsPrice, SigningCostsByGrade)
{
    struct Case {
        int fv, bytes;
    };
    // The grades from 20 to 80 in tens carry their own prices. The others tried, 0 and 55, cost
    // 2048, the same as a 50.
    for (const Case& c : {Case{20, 128}, Case{30, 256}, Case{40, 512}, Case{50, 2048}, Case{60, 4096},
                          Case{70, 16384}, Case{80, 65536}, Case{0, 2048}, Case{55, 2048}}) {
        Player p;
        p.fv = c.fv;
        EXPECT_EQ(FreeAgents::GetBytesToSignPlayer(p), c.bytes) << c.fv;
    }
}

}  // namespace
}  // namespace pennantry
