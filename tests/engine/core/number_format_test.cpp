/*
 * Pins down how numbers become text: fixed decimals are rounded from the exact binary value, and
 * the default form is the shortest text for the type passed in. Special values and bad decimal
 * counts are covered last.
 */
#include "engine/core/number_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace {

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

TEST(NumberFormat, FixedDecimalsRoundTheExactValueHalfAwayFromZero)
{
    // Fractions such as 0.625 are exact in binary, so they are true ties and go away from zero:
    // 0.63 at two decimals. A carry may lengthen the number, as 9.96 at one decimal becomes 10.0.
    const FixedCase cases[] = {
        {0.0625, 3, "0.063"},   // 1/16, an exact tie
        {0.625, 2, "0.63"},
        {1.5, 0, "2"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {-0.0625, 3, "-0.063"},
        {1.5, 1, "1.5"},
        {1.5, 3, "1.500"},
        {0.3125, 3, "0.313"},
        {1.0 / 3, 3, "0.333"},
        {2.0 / 3, 3, "0.667"},
        {2.675, 2, "2.67"},     // just below the tie in binary
        {0.9995, 3, "1.000"},   // just above it
        {9.96, 1, "10.0"},
        {999.9999, 2, "1000.00"},
        {0.0, 3, "0.000"},
        {-0.0, 2, "0.00"},
        {-0.0004, 3, "0.000"},  // rounds to zero: no sign
        {4.5, 2, "4.50"},
        {1e15 + 0.5, 0, "1000000000000001"},
        {static_cast<double>(0.1f), 9, "0.100000001"},
        {static_cast<double>(5.2f), 3, "5.200"},
        {std::numeric_limits<double>::denorm_min(), 3, "0.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::FormatFixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
    }
}

TEST(NumberFormat, DefaultFormatIsTheShortestTextOfTheTypeWritten)
{
    EXPECT_EQ(engine::FormatReal(5.2f), "5.2");
    // Widening keeps the float's value, but telling it apart from neighbouring doubles takes more
    // digits than among floats, so the type of the argument changes the text.
    EXPECT_EQ(engine::FormatReal(static_cast<double>(5.2f)), "5.199999809265137");
    EXPECT_EQ(engine::FormatReal(1.5f), "1.5");
    EXPECT_EQ(engine::FormatReal(0.0625), "0.0625");
    EXPECT_EQ(engine::FormatReal(0.625f), "0.625");
    EXPECT_EQ(engine::FormatReal(2.0f), "2");
    EXPECT_EQ(engine::FormatReal(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(engine::FormatReal(7.0f / 12.0f), "0.5833333");
    EXPECT_EQ(engine::FormatReal(-1.25f), "-1.25");
}

TEST(NumberFormat, NonFiniteValuesAndBadDecimalCountsAreNamed)
{
    EXPECT_EQ(engine::FormatReal(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(engine::FormatFixed(std::numeric_limits<double>::infinity(), 3), "Infinity");
    EXPECT_EQ(engine::FormatReal(-std::numeric_limits<double>::infinity()), "-Infinity");
    // Zero to nine decimals are accepted, both used in the table above; one step outside either
    // end throws.
    EXPECT_THROW(engine::FormatFixed(1.0, -1), std::invalid_argument);
    EXPECT_THROW(engine::FormatFixed(1.0, 10), std::invalid_argument);
}

}  // namespace
