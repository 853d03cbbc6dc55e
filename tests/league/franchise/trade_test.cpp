/*
 * Tests trades between the user team and a CPU team from valuation to the finished swap. Grades,
 * potential and picks become points, AnswerTrade weighs the offer's points against the asking
 * value and the CPU team's record, and PerformTrade moves players, picks and payroll. The fixture
 * starts a new league for each test. Its offers point at real roster players, so grades set on an
 * offer change the league too.
 */
#include "league/franchise/trade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/random.h"
#include "league/franchise/offseason_draft.h"
#include "support/franchise_test_league.h"

namespace pennantry {
namespace {

PlayerPtr Graded(const char* pos, int fv, int potential)
{
    // A loose player on no roster. The position is set before SetPosCat, which takes no argument
    // and so has to find it on the player.
    auto p = std::make_shared<Player>();
    p->position = pos;
    p->SetPosCat();
    p->fv = fv;
    p->fv_potential = potential;
    return p;
}

TEST(TradeValues, PlayersByGradeAndPotentialAndPicksByRound)
{
    struct Case {
        int fv, potential, value;
    } cases[] = {
        {50, 70, 70}, {50, 50, 40}, {80, 80, 120}, {80, 20, 120}, {60, 60, 55}, {70, 70, 75},
        {30, 40, 18}, {20, 30, 6},  {40, 45, 25},  {25, 25, 0},   {20, 80, 45},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TradePlayerValue(*Graded("SS", c.fv, c.potential)), c.value) << c.fv << "/" << c.potential;
    }
    EXPECT_EQ(TradePickValue(1), 33);
    EXPECT_EQ(TradePickValue(2), 22);
    EXPECT_EQ(TradePickValue(3), 11);
    EXPECT_EQ(TradePickValue(4), 0);
}

TEST(TradeGroups, EachPositionFindsItsOwnGroup)
{
    struct Case {
        const char *asked, *candidate;
        bool same;
    } cases[] = {
        {"SP", "SP", true},  {"SP", "RP", false}, {"RP", "RP", true}, {"CF", "LF", true},  {"RF", "CF", true},
        {"LF", "DH", false}, {"C", "C", true},    {"C", "1B", false}, {"2B", "SS", true},  {"SS", "3B", false},
        {"1B", "DH", true},  {"DH", "3B", true},  {"3B", "SS", false}, {"3B", "C", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameTradeGroup(c.asked, c.candidate), c.same) << c.asked << " for " << c.candidate;
    }
}

class TradeTest : public ::testing::Test {
protected:
    TradeTest() { league.Start(); }

    Team& user() { return *pny.userTeam; }
    Team& cpu() { return *pny.teams.at(1); }
    PlayerPtr At(Team& t, const char* pos)
    {
        for (const PlayerPtr& p : t.players) {
            if (p->position == pos) {
                return p;
            }
        }
        // Throwing ends the test with the missing position's name, where a null pointer would fail
        // later and less clearly.
        throw std::out_of_range(std::string("no ") + pos);
    }
    void Record(Team& t, int wins, int losses)
    {
        t.wins = wins;
        t.losses = losses;
    }
    // An offer of the user's `pos` for the CPU's `pos`, graded as given.
    TradeOffer Offer(const char* pos, int askedFv, int askedPot, int offeredFv, int offeredPot)
    {
        // The offer shares its players with the rosters. A second offer for the same position
        // therefore regrades the players of the first one as well.
        TradeOffer o{At(cpu(), pos), At(user(), pos), {}, {}};
        o.asked->fv = askedFv;
        o.asked->fv_potential = askedPot;
        o.offered->fv = offeredFv;
        o.offered->fv_potential = offeredPot;
        return o;
    }

    // The league has to be declared before the reference below, because members are initialised in
    // this order and pny is bound to a part of it.
    franchise_test::FranchiseTestLeague league;
    Pennantry& pny = league.pny;
};

TEST_F(TradeTest, CandidatesAreTheUsersPlayersOfTheGroupInRosterOrder)
{
    const std::vector<PlayerPtr> of = TradeCandidates(user(), *At(cpu(), "CF"));
    ASSERT_EQ(of.size(), 3u);
    // Compares places in the user's roster, so the check is on roster order and not on grade or
    // position.
    EXPECT_TRUE(std::is_sorted(of.begin(), of.end(), [this](const PlayerPtr& a, const PlayerPtr& b) {
        const auto& ps = user().players;
        return std::find(ps.begin(), ps.end(), a) < std::find(ps.begin(), ps.end(), b);
    }));
    for (const PlayerPtr& p : of) {
        EXPECT_TRUE(p->position == "LF" || p->position == "CF" || p->position == "RF") << p->position;
    }
    EXPECT_EQ(TradeCandidates(user(), *At(cpu(), "C")).size(), 1u);
}

TEST_F(TradeTest, AnOfferAtTheAskingIsTakenUnlessAWinningTeamKeepsItsStar)
{
    TradeOffer o = Offer("SS", 70, 70, 60, 60);
    o.userPicks.push_back(user().GetPickForRound(1));
    EXPECT_EQ(AskingValue(o), 75);
    // The 60/60 shortstop is worth 55 and the first-round pick 33, which makes 88 against an
    // asking value of 75.
    EXPECT_EQ(OfferValue(o), 88);
    Record(cpu(), 0, 0);
    EXPECT_TRUE(AnswerTrade(cpu(), o).accepted) << "0.5 before the first game";
    // These two records sit on either side of the limit: at 0.57 the team still sells its star, at
    // 0.58 it keeps him.
    Record(cpu(), 57, 43);
    EXPECT_TRUE(AnswerTrade(cpu(), o).accepted);
    Record(cpu(), 58, 42);
    const TradeAnswer kept = AnswerTrade(cpu(), o);
    EXPECT_FALSE(kept.accepted);
    EXPECT_EQ(kept.message, cpu().location +
                                " has rejected your trade offer. They're in the playoff hunt and need this player "
                                "down the stretch.");
    // The same 0.58 team lets a 60-grade player go, so the refusal depends on the player as well
    // as on the record. This call regrades the shortstops in the first offer, which is not used
    // again.
    TradeOffer sixty = Offer("SS", 60, 70, 60, 70);
    EXPECT_EQ(AnswerTrade(cpu(), sixty).message, cpu().location + " has accepted your trade offer.");
}

TEST_F(TradeTest, ALosingTeamTakesALowballOneTimeInTenByTheSeededDraw)
{
    // Asking 120: 88 is under three quarters of it, 99 is not.
    TradeOffer low = Offer("SS", 80, 80, 60, 60);
    low.userPicks.push_back(user().GetPickForRound(1));
    Record(cpu(), 40, 60);
    // Two draws for the two answers below, on both sides of the one-in-ten limit: 9 takes the
    // lowball, 10 refuses it. Three quarters of 120 is 90, so 88 counts as a lowball.
    engine::RulesRandom().Force("trade.accept", {9, 10});
    EXPECT_TRUE(AnswerTrade(cpu(), low).accepted);
    const TradeAnswer no = AnswerTrade(cpu(), low);
    EXPECT_FALSE(no.accepted);
    EXPECT_EQ(no.message, cpu().location + " has rejected your trade offer.");
    // The copy has its own pick list, so the added third-round pick, 88 + 11 = 99, leaves the low
    // offer at 88 for the checks further down.
    TradeOffer close = low;
    close.userPicks.push_back(user().GetPickForRound(3));
    EXPECT_EQ(OfferValue(close), 99);
    // A draw of 0 would accept a lowball. The refusal shows that an offer of 99, above the limit
    // of 90, does not get that chance.
    engine::RulesRandom().Force("trade.accept", {0});
    EXPECT_EQ(AnswerTrade(cpu(), close).message,
              cpu().location +
                  " has rejected your trade offer. They would need more to consider trading this player away.");
    Record(cpu(), 43, 57);
    EXPECT_FALSE(AnswerTrade(cpu(), low).accepted) << "0.43 is no longer losing enough";
    EXPECT_NE(AnswerTrade(cpu(), low).message.find("need more"), std::string::npos);
    // The generator is reached through a global call, so a forced draw left unused could decide an
    // answer in a later test.
    engine::RulesRandom().ClearForced();
}

TEST_F(TradeTest, TheSwapExchangesPositionsAndRosterPlacesAndMovesThePicks)
{
    // Two different positions of one group, so that the exchange of labels can be seen.
    TradeOffer o{At(cpu(), "LF"), At(user(), "CF"), {user().GetPickForRound(2)}, {cpu().GetPickForRound(1)}};
    const PlayerPtr asked = o.asked, offered = o.offered;
    // Kept apart from the offer, because PerformTrade empties both of its pick lists.
    const DraftPickPtr userPick = o.userPicks[0], cpuPick = o.cpuPicks[0];
    PerformTrade(user(), cpu(), o);
    // Each player takes over the position of the man he replaces, so neither team gets a hole or a
    // double and both rosters stay valid.
    EXPECT_EQ(asked->position, "CF");
    EXPECT_EQ(offered->position, "LF");
    auto has = [](const auto& list, const auto& x) { return std::find(list.begin(), list.end(), x) != list.end(); };
    EXPECT_TRUE(has(user().players, asked));
    EXPECT_FALSE(has(user().players, offered));
    EXPECT_TRUE(has(cpu().players, offered));
    EXPECT_TRUE(has(user().hitters, asked));
    EXPECT_TRUE(has(cpu().hitters, offered));
    EXPECT_EQ(user().players.size(), 15u);
    EXPECT_EQ(cpu().players.size(), 15u);
    EXPECT_EQ(userPick->currentTeamOwner, &cpu());
    EXPECT_EQ(cpuPick->currentTeamOwner, &user());
    EXPECT_TRUE(has(cpu().picks, userPick));
    EXPECT_FALSE(has(user().picks, userPick));
    // A pick received goes to the end of the list, so after a trade the list is no longer ordered
    // by round.
    EXPECT_EQ(user().picks.back(), cpuPick);
    EXPECT_TRUE(o.userPicks.empty());
    EXPECT_TRUE(o.cpuPicks.empty());
    EXPECT_TRUE(user().VerifyRosterIntegrity());
    EXPECT_TRUE(cpu().VerifyRosterIntegrity());
}

TEST_F(TradeTest, ThePayrollsFollowThePlayersAtOnce)
{
    TradeOffer o{At(cpu(), "SS"), At(user(), "SS"), {}, {}};
    o.asked->salary = 9;
    o.offered->salary = 2;
    // The salaries were written directly to the players, so both payrolls are brought up to date
    // before they are used as the starting point.
    user().UpdateSalary();
    cpu().UpdateSalary();
    const int userPayroll = user().payroll;
    const int cpuPayroll = cpu().payroll;
    PerformTrade(user(), cpu(), o);
    // The user takes on 9 and gives up 2, a rise of 7, and the CPU team falls by the same amount
    // with no further UpdateSalary call here.
    EXPECT_EQ(user().payroll, userPayroll + 7);
    EXPECT_EQ(cpu().payroll, cpuPayroll - 7);
}

TEST_F(TradeTest, ATradedFirstRoundPickIsUsedByItsNewOwnerInTheNextDraft)
{
    TradeOffer o{At(cpu(), "C"), At(user(), "C"), {}, {cpu().GetPickForRound(1)}};
    PerformTrade(user(), cpu(), o);
    int userFirsts = 0;
    for (const DraftPickPtr& pick : BuildDraftOrder(pny)) {
        userFirsts += pick->Round == 1 && pick->currentTeamOwner == &user() ? 1 : 0;
    }
    // His own first-round pick and the one he traded for. The draft order must go by the current
    // owner, not by the team the pick came from.
    EXPECT_EQ(userFirsts, 2);
}

TEST_F(TradeTest, AStaleOfferChangesNothing)
{
    TradeOffer o{At(cpu(), "C"), At(user(), "C"), {user().GetPickForRound(1)}, {}};
    // The trade is made with this copy, so the original still lists the players and the pick as
    // they were before it.
    TradeOffer done = o;
    PerformTrade(user(), cpu(), done);
    // Taken after the first trade, so the checks below compare against the state the repeated
    // offer must not disturb.
    const std::vector<PlayerPtr> before = user().players;
    const size_t cpuPicks = cpu().picks.size();
    // The asked player is no longer on the CPU team. The refusal has to come before anything is
    // moved, or a roster or pick list would be left half changed.
    EXPECT_THROW(PerformTrade(user(), cpu(), o), std::invalid_argument) << "the same trade offered twice";
    EXPECT_EQ(user().players, before);
    EXPECT_EQ(cpu().picks.size(), cpuPicks);
}

}  // namespace
}  // namespace pennantry
