/*
 * Checks the signing of a free agent: the price in Bytes, the payroll budget, room in the player's
 * category, and the optional cut that makes room. The fixture starts a new franchise and offers
 * lookups for a player of a given category in the pool or on the user's roster. Tests call
 * AffordExactly to set both limits to the exact amount needed, then call SignFreeAgent and compare
 * roster, pool, payroll and balance. A refused signing must throw and leave the league's save
 * string as it was.
 */
#include "league/franchise/free_agent_signing.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "league/player/player_list.h"
#include "support/franchise_test_league.h"

namespace pennantry {
namespace {

// A new franchise: a full user roster and a pool of 45.
class FreeAgentSigningTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so league, declared further down, is ready by
    // then.
    FreeAgentSigningTest() { league.Start(); }

    Team& user() { return *pny.userTeam; }
    // The pool's first player of category `cat`.
    Player& FreeAgentOf(positionCategory cat)
    {
        // A new franchise's pool is in grade order, so the first match is also the best of his
        // category. With no match the lookup throws, which fails the test at once.
        for (const PlayerPtr& p : pny.freeAgents.players) {
            if (p->posCat == cat) {
                return *p;
            }
        }
        throw std::out_of_range("no free agent of that category");
    }
    // k is the number of matching players to pass over: 0 gives the first of the category, 1 the
    // second.
    Player& RosteredOf(positionCategory cat, int k = 0)
    {
        for (const PlayerPtr& p : user().players) {
            // The count drops only on a match, because && skips k-- for players of other
            // categories.
            if (p->posCat == cat && k-- == 0) {
                return *p;
            }
        }
        throw std::out_of_range("no rostered player of that category");
    }
    // Room for the signing: the balance at the price, the budget at payroll plus salary.
    void AffordExactly(const Player& p)
    {
        pny.bytes.bytes = FreeAgents::GetBytesToSignPlayer(p);
        user().owner.payroll = user().payroll + p.salary;
    }

    // league must stay above pny, which is a reference bound to a part of it; members are built in
    // the order they are declared.
    franchise_test::FranchiseTestLeague league;
    Pennantry& pny = league.pny;
};

TEST_F(FreeAgentSigningTest, AffordabilityHoldsAtThePriceAndTheBudgetAndFailsOneShortOfEither)
{
    Player& p = FreeAgentOf(positionCategory::OF);
    // The offsets are taken away from the exact limits, so 1 means one short and -1 means one to
    // spare.
    struct Case {
        int bytesOff;
        int budgetOff;
        bool affordable;
    };
    for (const Case c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, 1, false}, Case{-1, -1, true}}) {
        // Sets both limits afresh on each pass, since the next two lines lower them.
        AffordExactly(p);
        pny.bytes.bytes -= c.bytesOff;
        user().owner.payroll -= c.budgetOff;
        EXPECT_EQ(CanAffordFreeAgent(pny, p), c.affordable) << c.bytesOff << " Bytes and $" << c.budgetOff << "M short";
    }
}

TEST_F(FreeAgentSigningTest, ASigningWithoutACutKeepsHisPositionAndLeavesAPoolOfFortyFour)
{
    // Two outfielders left: the category has room.
    RemoveFirst(user().players, &RosteredOf(positionCategory::OF));
    // The roster was edited by hand, so the team is reset before its payroll is read for the
    // budget.
    user().ResetTeam();
    Player& p = FreeAgentOf(positionCategory::OF);
    // A copy, because a signing can write a new position into the player.
    const std::string position = p.position;
    AffordExactly(p);
    const int price = FreeAgents::GetBytesToSignPlayer(p);
    const int spent = pny.bytes.bytesSpent;
    const int payroll = user().payroll;

    SignFreeAgent(pny, p, nullptr);
    EXPECT_EQ(p.position, position);
    EXPECT_EQ(pny.freeAgents.players.size(), 44u);
    EXPECT_FALSE(Contains(pny.freeAgents.players, &p));
    EXPECT_TRUE(Contains(user().players, &p));
    EXPECT_EQ(user().payroll, payroll + p.salary);
    // The balance was set to the exact price, so paying it leaves nothing.
    EXPECT_EQ(pny.bytes.bytes, 0);
    EXPECT_EQ(pny.bytes.bytesSpent, spent + price);
}

TEST_F(FreeAgentSigningTest, ASigningWithACutHandsOnThePositionAndSendsTheCutPlayerToThePoolsEnd)
{
    Player& p = FreeAgentOf(positionCategory::C);
    Player& cut = RosteredOf(positionCategory::C);
    // The budget test takes the salary on top of today's payroll, the cut player's still in it.
    AffordExactly(p);

    SignFreeAgent(pny, p, &cut);
    EXPECT_EQ(p.position, "C");
    // One player leaves the pool and the cut player enters it: 45 - 1 + 1 = 45.
    EXPECT_EQ(pny.freeAgents.players.size(), 45u);
    // The cut player is appended, not sorted in by grade, so after a cut the pool need not be in
    // grade order.
    EXPECT_EQ(pny.freeAgents.players.back().get(), &cut);
    EXPECT_FALSE(Contains(user().players, &cut));
    EXPECT_TRUE(Contains(user().players, &p));
    EXPECT_EQ(user().players.size(), 15u);
    EXPECT_TRUE(user().VerifyRosterIntegrity());
}

TEST_F(FreeAgentSigningTest, ARefusedSigningChangesNothing)
{
    Player& catcher = FreeAgentOf(positionCategory::C);
    Player& pitcher = FreeAgentOf(positionCategory::SP);
    Player& ownCatcher = RosteredOf(positionCategory::C);
    const PlayerPtr stranger = pny.teams.at(5)->players.front();
    struct Case {
        const char* what;
        Player* signing;
        Player* cut;
        int bytesOff;
    };
    // The last case names a pool player and the user's own man of the same category, so the
    // missing Byte is the one thing left to refuse it.
    const Case cases[] = {
        {"not in the pool", stranger.get(), nullptr, 0},
        {"a full category without a cut", &catcher, nullptr, 0},
        {"a cut of another category", &pitcher, &ownCatcher, 0},
        {"a cut from another team", &catcher, pny.teams.at(5)->players.front().get(), 0},
        {"one Byte short", &catcher, &ownCatcher, 1},
    };
    for (const Case& c : cases) {
        // The balance follows the price of the player being signed, so money does not refuse the
        // other cases before the rule they are about.
        pny.bytes.bytes = FreeAgents::GetBytesToSignPlayer(*c.signing) - c.bytesOff;
        user().owner.payroll = 1000;
        // Taken after the balance and budget are set, so a difference can come only from the
        // refused call.
        const std::string before = pny.GetSaveString();
        EXPECT_THROW(SignFreeAgent(pny, *c.signing, c.cut), std::invalid_argument) << c.what;
        EXPECT_EQ(pny.GetSaveString(), before) << c.what;
    }
}

}  // namespace
}  // namespace pennantry
