// A fielder's ratings as his speeds, by the table and the difficulty.
#include <gtest/gtest.h>

#include "field/defence/fielder_ratings.h"

namespace pennantry {
namespace {

using D = PennantrySettings::Difficulty;

TEST(FielderRatings, ThrowSpeedsByRatingPositionAndDifficulty)
{
    struct Case {
        int defense;
        bool outfielder;
        D difficulty;
        float expected;
    };
    // Ratings 0 and 11 lie outside 1 to 10 and still give a speed: 4.75 for an infielder and 3.0
    // for an outfielder at normal difficulty.
    for (const Case& c : {Case{10, true, D::normal, 4.0f}, Case{1, false, D::harder, 6.4f},
                          Case{1, true, D::easy, 2.0f}, Case{5, false, D::hard, 5.7f},
                          Case{0, false, D::normal, 4.75f}, Case{11, true, D::normal, 3.0f}}) {
        EXPECT_FLOAT_EQ(ThrowSpeedForRating(c.defense, c.outfielder) * DifficultyFactor(c.difficulty), c.expected)
            << c.defense << (c.outfielder ? " OF" : " IF");
    }
}

TEST(FielderRatings, RunSpeedsOutsideTheRatingsTakeTheMiddleValue)
{
    EXPECT_FLOAT_EQ(RunSpeedForRating(1, false), 0.78f);
    EXPECT_FLOAT_EQ(RunSpeedForRating(10, true), 0.65f);
    // A rating out of range is not clamped to the nearest end: 99 gives 0.5 where 10 gives 0.65,
    // and -3 gives 0.89 where 1 gives 0.78.
    EXPECT_FLOAT_EQ(RunSpeedForRating(-3, false), 0.89f);
    EXPECT_FLOAT_EQ(RunSpeedForRating(99, true), 0.5f);
}

}  // namespace
}  // namespace pennantry
