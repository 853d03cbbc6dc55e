/*
 * Pins the price and salary rise for each grade and the two conditions of a re-signing: the
 * balance covers the price, and payroll plus rise stays within the budget.
 */
#include "league/economy/roster_prices.h"

#include <gtest/gtest.h>

namespace pennantry {
namespace {

TEST(RosterPricesTest, TrainingPriceAndQuotedRiseByGrade)
{
    struct Case {
        int fv;
        int price;
        int rise;
    };
    // Prices double with every ten grades from 20 to 80; a grade off that grid, such as 45 or 90,
    // gives 0 for both.
    const Case cases[] = {{20, 256, 0},   {30, 512, 0},   {40, 1024, 1},  {50, 2048, 1}, {60, 4096, 2},
                          {70, 8192, 2},  {80, 16384, 3}, {45, 0, 0},     {10, 0, 0},    {90, 0, 0},
                          {0, 0, 0},      {-20, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(TrainingPrice(c.fv), c.price) << c.fv;
        EXPECT_EQ(ResignSalaryRise(c.fv), c.rise) << c.fv;
    }
}

TEST(RosterPricesTest, AResigningNeedsThePriceAndRoomUnderTheBudget)
{
    // Balance at the price and payroll reaching the budget exactly: allowed.
    EXPECT_TRUE(CanAffordResign(2048, 2048, 149, 1, 150));
    EXPECT_FALSE(CanAffordResign(2047, 2048, 149, 1, 150)) << "one Byte short";
    EXPECT_FALSE(CanAffordResign(2048, 2048, 150, 1, 150)) << "one million over the budget";
}

}  // namespace
}  // namespace pennantry
