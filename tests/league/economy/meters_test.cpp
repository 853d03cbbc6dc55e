/*
 * Tests the meters that drive a franchise: fan support, team morale, the owner's mood and support,
 * and the byte balance with its multiplier. Scores are built from prices, facility levels, the
 * record and payroll use, then turned into values from 0 to 100 or into multiplier bands. Static
 * functions are tested at the edges of their ranges, and the fixture tests run the same formulas
 * through a league. Expected numbers depend on truncation toward zero at each step, so the order
 * of the arithmetic matters.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "league/core/pennantry.h"

namespace pennantry {
namespace {

// A root with one team, the user's, its meters just initialised.
class MetersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the setup call, whose formulas take their inputs from the user's team.
        pny.userTeam = &team;
        team.SetupTeamMechanics();
    }

    engine::ScopedStreams streams{41};
    Pennantry pny;
    Team& team = pny.NewTeam();
};

TEST_F(MetersTest, StartingValuesOfANewLeague)
{
    // No game played (modifier 1), no payroll against a budget of 150.
    EXPECT_EQ(team.fanbase.ticketPrices, 5);
    EXPECT_EQ(team.fanbase.sodaPrices, 2);
    EXPECT_EQ(team.fanbase.hotdogPrices, 3);
    EXPECT_EQ(team.fanbase.beerPrices, 5);
    // Not the sum of the levels, which is 15, but of the values PriceValue gives them, where
    // cheaper counts for more.
    EXPECT_EQ(team.fanbase.GetTotal(), 12);
    EXPECT_EQ(team.fanbase.morale, 62);  // s = 10 - 3 = 7, v = 4100
    EXPECT_FLOAT_EQ(team.fanbase.byteMult, 2.0f);

    // Four facilities at level 2, each counted relative to 5, give 8 - 20 = -12. Adding the
    // modifier 1 makes the -11 used for G below.
    EXPECT_EQ(team.morale.GetTotal(), -12);
    EXPECT_EQ(team.morale.morale, 4);  // F = R(9) = 3 at no payroll use
    EXPECT_FLOAT_EQ(team.morale.byteMult, 0.75f);  // G = R(-11) = -3

    EXPECT_EQ(team.owner.morale, 36);  // S = 1 + 8 + 10 + 25
    EXPECT_EQ(team.owner.support, 500);
    EXPECT_EQ(team.owner.payroll, 150);
    EXPECT_EQ(team.owner.daysSinceLastPayrollRequest, -1);
    EXPECT_FALSE(team.owner.payrollHasIncreasedThisSeason);

    // The product of the two factors above, 2.0 x 0.75.
    EXPECT_FLOAT_EQ(pny.bytes.byte_multiplier, 1.5f);
    EXPECT_EQ(pny.morale(), &team.morale);
    EXPECT_EQ(pny.fanbase(), &team.fanbase);
    EXPECT_EQ(pny.owner(), &team.owner);
}

// Every team's meters are computed from the user's record, so the CPU team's 20 wins must not
// show. The records are set before the setup call because it computes the meters at once. The 33
// is the price total 12 plus the modifier 21.
TEST_F(MetersTest, FormulasReadTheUserTeam)
{
    Team& cpu = pny.NewTeam();
    cpu.wins = 20;  // a CPU record changes nothing
    team.wins = 15;
    team.losses = 5;  // modifier 21
    cpu.SetupTeamMechanics();
    // s = trunc(33 x 0.8) + trunc(-3 x 1.2) = 26 - 3 = 23: v = 5700.
    EXPECT_EQ(cpu.fanbase.morale, 86);
    EXPECT_FLOAT_EQ(cpu.fanbase.byteMult, 8.0f);
}

// The pairs fit (s + 34) x 100 / 66, truncated and held within 0 to 100: s = 31 gives 6500 / 66 =
// 98, and s = -1 gives 50.
TEST(Fanbase, SupportLimits)
{
    const std::vector<std::pair<int, int>> cases = {{32, 100}, {33, 100}, {31, 98}, {-1, 50},
                                                    {-34, 0},  {-35, 0},  {-60, 0}};
    for (const auto& [s, support] : cases) {
        EXPECT_EQ(Fanbase::SupportForScore(s), support) << s;
    }
    // Both parts are truncated separately toward zero: -53 x 0.8 = -42.4 becomes -42, and -3 x 1.2
    // = -3.6 becomes -3. Rounding down would give -47.
    EXPECT_EQ(Fanbase::SupportScore(-21, -32, 2), -42 - 3);
}

// Lists both edges of the inner bands. They join without gaps and the outer two are open, so every
// score has a multiplier, unlike the morale bands further down.
TEST(Fanbase, MultiplierBands)
{
    const std::vector<std::pair<int, float>> cases = {
        {-40, 0.125f}, {-21, 0.125f}, {-20, 0.166f}, {-8, 0.166f}, {-7, 0.25f}, {-5, 0.25f}, {-4, 0.5f},
        {-3, 0.5f},    {-2, 0.75f},   {-1, 0.75f},   {0, 1.0f},    {1, 1.25f},  {5, 1.25f},  {6, 2.0f},
        {8, 2.0f},     {9, 4.0f},     {13, 4.0f},    {14, 6.0f},   {20, 6.0f},  {21, 8.0f},  {90, 8.0f}};
    for (const auto& [s, mult] : cases) {
        EXPECT_FLOAT_EQ(Fanbase::ByteMultForScore(s), mult) << s;
    }
}

// The value falls from 8 at level 1 to -8 at level 10 and skips zero: level 5 gives 1 and level 6
// gives -1. Levels outside the range throw instead of being clamped.
TEST(Fanbase, PriceLevelsOutsideOneToTenAreAnError)
{
    EXPECT_EQ(Fanbase::PriceValue(1), 8);
    EXPECT_EQ(Fanbase::PriceValue(5), 1);
    EXPECT_EQ(Fanbase::PriceValue(6), -1);
    EXPECT_EQ(Fanbase::PriceValue(10), -8);
    EXPECT_THROW(Fanbase::PriceValue(0), std::out_of_range);
    EXPECT_THROW(Fanbase::PriceValue(11), std::out_of_range);
}

// Use of 50 percent or more leaves a score alone, and below that it shrinks in steps. The
// shrinking goes toward zero, so a negative score improves: -11 becomes -3.
TEST(TeamMorale, PayrollUseReduction)
{
    const std::vector<std::tuple<int, int, int>> cases = {
        {100, 50, 100}, {100, 49, 95}, {100, 39, 85}, {100, 10, 57}, {100, 9, 42}, {100, 0, 42}, {-11, 0, -3},
    };
    for (const auto& [x, use, reduced] : cases) {
        EXPECT_EQ(TeamMorale::ReduceForPayrollUse(x, use), reduced) << x << " at " << use;
    }
    EXPECT_EQ(TeamMorale::PayrollUse(75, 150), 50);
    // 149 of 300 is 49.67 percent, truncated to 49 and so just under the limit of 50.
    EXPECT_EQ(TeamMorale::PayrollUse(149, 300), 49);
    // A budget of zero counts as no use, which avoids a division by zero.
    EXPECT_EQ(TeamMorale::PayrollUse(90, 0), 0);
}

// With facilities and record unchanged the unreduced score stays at 9, so only payroll use moves
// the result: 9 x 0.95 = 8.55 gives F = 8 at 49 percent.
TEST_F(MetersTest, MoraleFollowsPayrollUse)
{
    const std::vector<std::tuple<int, int, int>> cases = {
        {75, 150, 14},  // 50 percent: F = 9
        {49, 100, 13},  // 49 percent: F = 8
        {9, 100, 4},    // 9 percent: F = 3
    };
    for (const auto& [payroll, budget, morale] : cases) {
        team.payroll = payroll;
        team.owner.payroll = budget;
        team.morale.CaclulateTeamMorale();
        EXPECT_EQ(team.morale.morale, morale) << payroll << "/" << budget;
    }
    // The levels are far beyond what can be bought, to push the score up: 40 + 40 + 2 + 2 plus the
    // modifier 1 is 85, and morale must stop at 100.
    team.payroll = 100;  // full use: F = 85
    team.morale.practice_facilities = 40;
    team.morale.locker_facilities = 40;
    team.morale.CaclulateTeamMorale();
    EXPECT_EQ(team.morale.morale, 100);
}

// The bands leave holes, such as -2, -1, 4 and 5, where no multiplier is returned. The caller then
// keeps the one it had, so the result can depend on earlier scores.
TEST_F(MetersTest, MoraleMultiplierKeepsItsValueWhereNoBandHoldsTheScore)
{
    for (int g : {-2, -1, 4, 5}) {
        EXPECT_FALSE(TeamMorale::ByteMultForScore(g).has_value()) << g;
    }
    EXPECT_FLOAT_EQ(*TeamMorale::ByteMultForScore(-3), 0.75f);
    EXPECT_FLOAT_EQ(*TeamMorale::ByteMultForScore(3), 1.25f);
    EXPECT_FLOAT_EQ(*TeamMorale::ByteMultForScore(-13), 0.166f);
    EXPECT_FLOAT_EQ(*TeamMorale::ByteMultForScore(-12), 0.25f);

    // G = 23 + 1 - 20 = 4 at full payroll use.
    team.payroll = 150;
    // Set to a value of its own to show whether the calculation writes: G = 4 leaves 2.0 in place,
    // and G = 3 replaces it with 1.25.
    team.morale.byteMult = 2.0f;
    team.morale.practice_facilities = 10;
    team.morale.locker_facilities = 5;
    team.morale.stadium_facilities = 5;
    team.morale.rehab_facilities = 3;
    team.morale.CalculateTeamMoraleByteMult();
    EXPECT_FLOAT_EQ(team.morale.byteMult, 2.0f);
    team.morale.rehab_facilities = 2;  // G = 3
    team.morale.CalculateTeamMoraleByteMult();
    EXPECT_FLOAT_EQ(team.morale.byteMult, 1.25f);
}

TEST(TeamOwnerSupport, MoodAndDailyChange)
{
    EXPECT_EQ(TeamOwnerSupport::MoodForScore(44), 36);
    EXPECT_EQ(TeamOwnerSupport::MoodForScore(-30), 0);
    EXPECT_EQ(TeamOwnerSupport::MoodForScore(200), 100);
    // The change does not rise evenly with the mood: 55 to 69 adds 25, 70 to 74 adds nothing, and
    // 75 or more adds 50.
    const std::vector<std::pair<int, int>> cases = {{0, -25},  {24, -25}, {25, -10}, {39, -10}, {40, 15}, {54, 15},
                                                    {55, 25},  {69, 25},  {70, 0},   {74, 0},   {75, 50}, {100, 50}};
    for (const auto& [mood, change] : cases) {
        EXPECT_EQ(TeamOwnerSupport::SupportChangeForMood(mood), change) << mood;
    }
}

TEST(TeamOwnerSupport, APayrollRequestIsGrantedByItsSupportBandAndTheRoll)
{
    // A request is granted if the roll, 0 to 99, is below the limit of its support band. The
    // support values sit on both sides of each band edge, such as 749 with limit 8 and 750 with
    // limit 40.
    const struct {
        int support;
        int lowestRefusedRoll;  // 100: never refused
    } cases[] = {{0, 0}, {500, 0}, {501, 8}, {749, 8}, {750, 40}, {899, 40}, {900, 100}, {1000, 100}};
    for (const auto& c : cases) {
        // With a limit of 0 no roll is granted, so there is no granted side to test.
        if (c.lowestRefusedRoll > 0) {
            EXPECT_TRUE(TeamOwnerSupport::Grants(c.support, 0)) << c.support;
            EXPECT_TRUE(TeamOwnerSupport::Grants(c.support, c.lowestRefusedRoll - 1)) << c.support;
        }
        // A limit of 100 lies beyond the highest roll, so there is no refused side.
        if (c.lowestRefusedRoll < 100) {
            EXPECT_FALSE(TeamOwnerSupport::Grants(c.support, c.lowestRefusedRoll)) << c.support;
            EXPECT_FALSE(TeamOwnerSupport::Grants(c.support, 99)) << c.support;
        }
    }
}

TEST_F(MetersTest, SupportStaysWithinZeroToAThousand)
{
    team.fanbase.ticketPrices = 10;
    team.fanbase.sodaPrices = team.fanbase.hotdogPrices = team.fanbase.beerPrices = 10;
    team.morale.practice_facilities = team.morale.locker_facilities = 5;
    team.morale.stadium_facilities = team.morale.rehab_facilities = 5;
    // A mood of 75 or more adds 50 a day, so support needs 10 days from 500 to 1000; the rest of
    // the 30 press against the upper limit.
    for (int day = 0; day < 30; ++day) {
        team.owner.CalculateLongtermSupport();
        ASSERT_LE(team.owner.support, 1000);
    }
    EXPECT_GE(team.owner.morale, 75);
    EXPECT_EQ(team.owner.support, 1000);

    team.fanbase.ticketPrices = team.fanbase.sodaPrices = team.fanbase.hotdogPrices = team.fanbase.beerPrices = 1;
    team.morale.practice_facilities = team.morale.locker_facilities = 1;
    team.morale.stadium_facilities = team.morale.rehab_facilities = 1;
    // At most 25 is lost a day, so falling from 1000 takes at least 40 days. A loop much shorter
    // than 60 would not reach the lower limit.
    for (int day = 0; day < 60; ++day) {
        team.owner.CalculateLongtermSupport();
        ASSERT_GE(team.owner.support, 0);
    }
    EXPECT_EQ(team.owner.support, 0);
}

TEST_F(MetersTest, PayrollRequestIsRefusedWithoutARollWhileRecent)
{
    auto& owner = team.owner;
    for (int days : {0, 5, 10}) {
        owner.daysSinceLastPayrollRequest = days;
        owner.support = 950;
        // The forced 57 acts as a marker: if the refused request had drawn a roll, the draw at the
        // end of the round would no longer return it.
        engine::RulesRandom().Force("owner.payroll_request", {57});
        EXPECT_FALSE(owner.RequestPayrollIncrease()) << days;
        EXPECT_EQ(owner.daysSinceLastPayrollRequest, days);
        EXPECT_EQ(engine::RulesRandom().RangeInclusive(0, 99, "owner.payroll_request"), 57);  // not drawn
    }
}

TEST_F(MetersTest, PayrollRequestGrantByRollAndSupport)
{
    struct Case {
        int support;
        int roll;
        bool granted;
    };
    const std::vector<Case> cases = {{900, 99, true}, {899, 39, true}, {750, 40, false}, {600, 7, true},
                                     {600, 8, false}, {501, 0, true},  {500, 0, false},  {0, 0, false}};
    for (const Case& c : cases) {
        // Eleven is the first day count that allows a new request, as 10 is still refused.
        team.owner.daysSinceLastPayrollRequest = 11;
        team.owner.support = c.support;
        engine::RulesRandom().Force("owner.payroll_request", {static_cast<double>(c.roll)});
        EXPECT_EQ(team.owner.RequestPayrollIncrease(), c.granted) << c.support << " roll " << c.roll;
        // Set to zero whether granted or not, so a refused roll also starts a new waiting time.
        EXPECT_EQ(team.owner.daysSinceLastPayrollRequest, 0);
    }
}

// The day count moves only after a first request: -1 stays -1, while 0 grows by one a day. The
// request at day 10 is refused without restarting the count, so one more day is enough.
TEST_F(MetersTest, FirstRequestGoesThroughAndTheDayCountReopensRequests)
{
    auto& owner = team.owner;
    owner.support = 950;
    owner.AdvancePayrollRequestDay();
    EXPECT_EQ(owner.daysSinceLastPayrollRequest, -1);  // no request yet
    EXPECT_TRUE(owner.RequestPayrollIncrease());
    // Asking only decides; the budget changes by 25 in this separate call.
    owner.IncreasePayroll();
    EXPECT_EQ(owner.payroll, 175);
    for (int day = 0; day < 10; ++day) {
        owner.AdvancePayrollRequestDay();
    }
    EXPECT_FALSE(owner.RequestPayrollIncrease());
    owner.AdvancePayrollRequestDay();
    EXPECT_TRUE(owner.RequestPayrollIncrease());
}

// Adding raises the balance and the earned total, and spending lowers the balance and raises the
// spent total. BytesSpent touches the spent total alone, hence 150010 spent against a balance
// lowered by 150000.
TEST(Bytes, BalanceAndTotals)
{
    Bytes bytes;
    bytes.Init();
    EXPECT_EQ(bytes.bytes, 100000);
    EXPECT_EQ(bytes.bytesEarned, 100000);
    EXPECT_EQ(bytes.bytesSpent, 0);
    EXPECT_EQ(bytes.bytesPurchased, 0);
    bytes.AddBytes(128);
    bytes.SpendBytes(150000);  // callers test the balance; a negative one is kept
    bytes.BytesSpent(10);
    EXPECT_EQ(bytes.bytes, 100128 - 150000);
    EXPECT_EQ(bytes.bytesEarned, 100128);
    EXPECT_EQ(bytes.bytesSpent, 150010);
    EXPECT_FLOAT_EQ(bytes.GetByteMultiplier(), 1.0f);  // no league: unchanged
}

}  // namespace
}  // namespace pennantry
