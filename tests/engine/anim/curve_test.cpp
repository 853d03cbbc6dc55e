/*
 * Holds that a curve is linear between its keys of time and value, and keeps the first or last
 * value beyond them. Key times must strictly rise and be finite, or the constructor throws.
 */
#include "engine/anim/curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

TEST(CurveTest, InterpolatesBetweenKeysAndHoldsTheEnds)
{
    // An acceleration curve: slow start, full speed from 0.5.
    const Curve accel{{0, 0.2f}, {0.5f, 1}, {1, 1}};
    struct Case {
        float t;
        float value;
    };
    // At 0.25, halfway between the keys at 0 and 0.5, the value is 0.2 + 0.5 * 0.8 = 0.6.
    const Case cases[] = {{-1, 0.2f}, {0, 0.2f}, {0.25f, 0.6f}, {0.5f, 1}, {0.75f, 1}, {1, 1}, {2, 1}};
    for (const Case& c : cases) {
        EXPECT_NEAR(accel.Evaluate(c.t), c.value, 1e-6f) << "t = " << c.t;
    }
}

TEST(CurveTest, AnArcRisesAndFalls)
{
    const Curve arc{{0, 0}, {0.5f, 0.8f}, {1, 0}};
    EXPECT_NEAR(arc.Evaluate(0.25f), 0.4f, 1e-6f);
    EXPECT_NEAR(arc.Evaluate(0.9f), 0.16f, 1e-6f);
    EXPECT_FLOAT_EQ(arc.Evaluate(NAN), 0);
}

TEST(CurveTest, KeysOutsideZeroToOneStillHoldTheirEnds)
{
    const Curve c{{0.2f, 1}, {0.4f, 3}};
    EXPECT_FLOAT_EQ(c.Evaluate(0), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(0.3f), 2);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 3);
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.7f), 0);
    EXPECT_FLOAT_EQ(Curve::Constant(0.4f).Evaluate(0.9f), 0.4f);
    EXPECT_FLOAT_EQ(Curve::Linear(1, 3).Evaluate(0.5f), 2);
}

TEST(CurveTest, RejectsKeysOutOfOrderOrMissing)
{
    // An explicit empty list throws, whereas Curve() is valid and evaluates to 0.
    EXPECT_THROW(Curve(std::vector<Curve::Key>{}), std::invalid_argument);
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_THROW((Curve{{0.5f, 1}, {0.5f, 2}}), std::invalid_argument);
    EXPECT_THROW((Curve{{0.5f, 1}, {0.2f, 2}}), std::invalid_argument);
    EXPECT_THROW((Curve{{0, INFINITY}}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
