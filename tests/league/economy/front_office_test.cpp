/*
 * Tests the purchases and decisions a user makes for a team: facility upgrades, concession and
 * ticket prices, payroll totals and budget requests. Each action checks its own limits first and
 * reports by its result whether it took effect; a refusal leaves levels, balance and budget as
 * they were. Successful upgrades and price changes also recompute the meters that depend on them,
 * so the tests look at fan support, morale, the owner's mood and the byte multiplier too.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/random.h"
#include "league/core/pennantry.h"
#include "league/economy/front_office.h"

namespace pennantry {
namespace {

// A root with one team, the user's, its meters just initialised, and a balance.
class FrontOfficeRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The user team is set before the mechanics are, because the meter formulas read it.
        pny.userTeam = &team;
        pny.bytes.pny = &pny;
        team.SetupTeamMechanics();
    }

    // Declared first, so the random streams are in place while the league and its team are
    // constructed and go away last.
    engine::ScopedStreams streams{41};
    Pennantry pny;
    Team& team = pny.NewTeam();
};

// The price is 128 x 2^(level - 1), where the level is the current one: going from 9 to 10 costs
// 128 x 256 = 32768. Level 10 and anything outside 1 to 9 has no price.
TEST(FacilityPrices, DoubleFrom128AndStopAtTheTopLevel)
{
    EXPECT_EQ(FacilityUpgradePrice(1), 128);
    EXPECT_EQ(FacilityUpgradePrice(2), 256);
    EXPECT_EQ(FacilityUpgradePrice(8), 16384);
    EXPECT_EQ(FacilityUpgradePrice(9), 32768);
    EXPECT_EQ(FacilityUpgradePrice(10), std::nullopt);
    EXPECT_EQ(FacilityUpgradePrice(11), std::nullopt);  // an older save's level
    EXPECT_EQ(FacilityUpgradePrice(0), std::nullopt);
}

TEST_F(FrontOfficeRules, AnUpgradeNeedsABalanceAboveItsPrice)
{
    struct Case {
        int balance;
        bool bought;
    };
    // Level 2 costs 256: an equal balance is refused, one more Byte buys it.
    for (const Case c : {Case{255, false}, {256, false}, {257, true}}) {
        // Level and balance are set again for each case, since a purchase in one would change the
        // price and funds of the next.
        team.morale.practice_facilities = 2;
        pny.bytes.bytes = c.balance;
        pny.bytes.bytesSpent = 0;
        EXPECT_EQ(BuyFacilityUpgrade(pny.bytes, team, Facility::practice), c.bought) << c.balance;
        EXPECT_EQ(team.morale.practice_facilities, c.bought ? 3 : 2) << c.balance;
        EXPECT_EQ(pny.bytes.bytes, c.bought ? c.balance - 256 : c.balance) << c.balance;
        // The spent total is not raised by an upgrade.
        EXPECT_EQ(pny.bytes.bytesSpent, 0);
    }
}

TEST_F(FrontOfficeRules, AnUpgradeRaisesOnlyItsFacilityAndRecomputesTheMeters)
{
    pny.bytes.bytes = 100000;
    const int moraleBefore = team.morale.morale;
    const int moodBefore = team.owner.morale;
    for (int i = 0; i < 4; ++i) {
        // Each round pays for the level it leaves, so going from 2 to 6 costs 256, 512, 1024 and
        // 2048, or 3840 in all.
        ASSERT_TRUE(BuyFacilityUpgrade(pny.bytes, team, Facility::stadium));
    }
    EXPECT_EQ(team.morale.stadium_facilities, 6);
    EXPECT_EQ(team.morale.practice_facilities, 2);
    EXPECT_EQ(team.morale.locker_facilities, 2);
    EXPECT_EQ(team.morale.rehab_facilities, 2);
    EXPECT_EQ(pny.bytes.bytes, 100000 - 256 - 512 - 1024 - 2048);
    EXPECT_GT(team.morale.morale, moraleBefore);
    EXPECT_GT(team.owner.morale, moodBefore);
}

TEST_F(FrontOfficeRules, AFacilityAtTheTopLevelIsNotRaised)
{
    // The balance is far above the highest price of 32768, so only the level can cause the
    // refusal. Level 11 is left alone, not lowered to 10.
    pny.bytes.bytes = 1'000'000;
    for (const int level : {10, 11}) {
        team.morale.rehab_facilities = level;
        EXPECT_FALSE(BuyFacilityUpgrade(pny.bytes, team, Facility::rehab));
        EXPECT_EQ(team.morale.rehab_facilities, level);
        EXPECT_EQ(pny.bytes.bytes, 1'000'000);
    }
}

// A step past either end changes nothing and returns false. In dollars a ticket runs from 10 at
// level 1 to 55 at level 10, five per level, while a beer costs 9 at level 4 and 11 at level 6.
TEST_F(FrontOfficeRules, PriceLevelsStayWithinOneToTen)
{
    struct Case {
        PriceItem item;
        int level;
        int step;
        int after;
        int dollars;
    };
    const Case cases[] = {
        {PriceItem::ticket, 10, +1, 10, 55}, {PriceItem::ticket, 9, +1, 10, 55}, {PriceItem::ticket, 1, -1, 1, 10},
        {PriceItem::soda, 1, -1, 1, 6},      {PriceItem::soda, 2, -1, 1, 6},     {PriceItem::hotdog, 10, +1, 10, 15},
        {PriceItem::beer, 5, +1, 6, 11},     {PriceItem::beer, 5, -1, 4, 9},
    };
    for (const Case& c : cases) {
        // PriceLevel returns a reference, so this writes the level directly, without recomputing
        // any meter.
        PriceLevel(team.fanbase, c.item) = c.level;
        EXPECT_EQ(ChangePriceLevel(team, c.item, c.step), c.after != c.level) << c.level;
        EXPECT_EQ(PriceLevel(team.fanbase, c.item), c.after) << c.level;
        EXPECT_EQ(PriceDollars(c.item, PriceLevel(team.fanbase, c.item)), c.dollars) << c.level;
    }
}

// One price step moves two meters in opposite directions, and the byte multiplier must be
// refreshed in the same call as the product of the team's and the fans' factors.
TEST_F(FrontOfficeRules, LowerPricesBringTheFansInAndTheOwnerDown)
{
    const int fans = team.fanbase.morale;
    const int mood = team.owner.morale;
    ASSERT_TRUE(ChangePriceLevel(team, PriceItem::ticket, -1));
    EXPECT_GT(team.fanbase.morale, fans);
    EXPECT_LT(team.owner.morale, mood);
    EXPECT_FLOAT_EQ(pny.bytes.byte_multiplier, team.morale.byteMult * team.fanbase.byteMult);
}

TEST_F(FrontOfficeRules, YearlyPayrollCountsTheSeasonsEachContractCovers)
{
    team.players.clear();
    // Salaries are powers of ten, so each digit of a sum shows whether one contract was counted. A
    // contract counts in year i, from 0, if its years exceed i: the two-year 100 is in the first
    // two sums only, and the expired 1 is in none.
    for (const auto& [years, salary] : {std::pair{0, 1}, {1, 10}, {2, 100}, {3, 1000}, {5, 10000}}) {
        auto p = std::make_shared<Player>();
        p->contract_years = years;
        p->salary = salary;
        team.players.push_back(p);
    }
    const std::array<int, 3> expected = {11110, 11100, 11000};
    EXPECT_EQ(YearlyPayroll(team), expected);
}

TEST_F(FrontOfficeRules, AGrantedRequestRaisesTheBudgetByTwentyFive)
{
    struct Case {
        int support;
        int roll;
        bool granted;
    };
    for (const Case c : {Case{950, 99, true}, {800, 39, true}, {800, 40, false}, {500, 0, false}}) {
        team.owner.payroll = 150;
        // -1 stands for no request so far; without this reset the waiting time after the previous
        // case would refuse the next one.
        team.owner.daysSinceLastPayrollRequest = -1;
        team.owner.support = c.support;
        // Fixes the roll, since support of 800 grants only rolls below 40, while 950 grants even
        // 99 and 500 refuses even 0.
        engine::RulesRandom().Force("owner.payroll_request", {static_cast<double>(c.roll)});
        EXPECT_EQ(AskOwnerForPayroll(team.owner), c.granted) << c.support << " roll " << c.roll;
        EXPECT_EQ(team.owner.payroll, c.granted ? 175 : 150);
    }
}

TEST_F(FrontOfficeRules, ASecondRequestTooSoonIsRefusedWithoutARoll)
{
    // At 950 no roll is refused, so the second refusal can come only from the waiting time. The
    // budget of 175 shows a single raise.
    team.owner.support = 950;
    ASSERT_TRUE(AskOwnerForPayroll(team.owner));
    EXPECT_FALSE(AskOwnerForPayroll(team.owner));
    EXPECT_EQ(team.owner.payroll, 175);
}

}  // namespace
}  // namespace pennantry
