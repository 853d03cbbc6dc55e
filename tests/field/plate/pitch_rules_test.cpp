/*
 * Checks the pitching rules as plain functions, without a scene: speed and its displayed mph,
 * break point, aim, fatigue and the change of pitcher. Most tests walk a table of inputs that
 * includes the bounds and ratings outside 1 to 10. Where a rule draws, the test either seeds its
 * own generator or forces the named draw, so results repeat. The numbers fixed here are the ones
 * the scene tests build on, such as 1.8 for the fastest fastball.
 */
#include "field/plate/pitch_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pennantry::pitch_rules {
namespace {

// Rating 3 is the neutral one: lower ratings slow the pitch, higher ones speed it up, and a rating
// outside 1 to 10 adds nothing. A change-up at velocity 10 flies at 0.99 + 0.6 = 1.59.
TEST(PitchRulesTest, TheVelocityRatingAddsToTheBaseSpeed)
{
    struct Case {
        int velo;
        float added;
    };
    const Case cases[] = {{1, -0.1f}, {2, -0.05f}, {3, 0}, {4, 0.05f}, {5, 0.1f}, {6, 0.15f}, {7, 0.25f},
                          {8, 0.35f}, {9, 0.48f}, {10, 0.6f}, {0, 0}, {11, 0}, {-3, 0}};
    for (const Case& c : cases) {
        for (PitchType type : {PitchType::Fastball, PitchType::ChangeUp, PitchType::Slider, PitchType::Slider2}) {
            EXPECT_FLOAT_EQ(GetPitchSpeed(BaseSpeed(type), c.velo), BaseSpeed(type) + c.added) << c.velo;
        }
    }
    EXPECT_FLOAT_EQ(BaseSpeed(PitchType::Fastball), 1.2f);
    EXPECT_FLOAT_EQ(BaseSpeed(PitchType::ChangeUp), 0.99f);
    EXPECT_FLOAT_EQ(BaseSpeed(PitchType::Slider2), 0.9f);
    // A velocity-3 fastball takes 0.83 s to the plate.
    EXPECT_NEAR(1 / GetPitchSpeed(kFastballBaseSpeed, 3), 0.83f, 0.005f);
}

// The park's table is kept apart from the rating formula, and the trigger tests take their fastest
// pitch from it. This holds the two together: for a fastball, 1.2 - 0.1 = 1.1 up to 1.2 + 0.6 =
// 1.8.
TEST(PitchRulesTest, TheParksPitchSpeedRangesAreTheSlowestAndFastestPitches)
{
    for (int t = 0; t < kPitchTypeCount; ++t) {
        const float base = BaseSpeed(static_cast<PitchType>(t));
        EXPECT_FLOAT_EQ(kPitchSpeeds[static_cast<size_t>(t)].slowest, GetPitchSpeed(base, 1)) << t;
        EXPECT_FLOAT_EQ(kPitchSpeeds[static_cast<size_t>(t)].fastest, GetPitchSpeed(base, 10)) << t;
    }
}

TEST(PitchRulesTest, EachBracketHoldsItsUpperBoundAndNotItsLowerOne)
{
    struct Case {
        float speed;
        int low;
        int high;
    };
    // The outer brackets are open: a negative speed still shows 70 to 72, and anything above 1.75
    // shows 98 to 101. At an inner bound, 0.8 stays in the lower bracket while 0.8001 moves up to
    // 73 to 75.
    const Case cases[] = {{-1.0f, 70, 72}, {0.8f, 70, 72},  {0.8001f, 73, 75}, {0.85f, 73, 75}, {0.9f, 76, 78},
                          {0.95f, 79, 80}, {0.99f, 81, 84}, {1.0f, 81, 84},    {1.2f, 85, 86},  {1.25f, 85, 86},
                          {1.4f, 87, 89},  {1.55f, 90, 91}, {1.6f, 92, 93},    {1.65f, 92, 93}, {1.75f, 94, 97},
                          {1.7501f, 98, 101}, {1.8f, 98, 101}};
    for (const Case& c : cases) {
        const MphBracket b = PitchSpeedMphBracket(c.speed);
        EXPECT_EQ(b.low, c.low) << c.speed;
        EXPECT_EQ(b.high, c.high) << c.speed;
    }
    // NaN compares false with every bound, so it falls through to a single fixed value, low and
    // high alike.
    const MphBracket none = PitchSpeedMphBracket(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(none.low, 88);
    EXPECT_EQ(none.high, 88);
}

TEST(PitchRulesTest, AVelocityTenFastballShowsNinetyEightToOneHundredOne)
{
    const float speed = GetPitchSpeed(kFastballBaseSpeed, 10);
    EXPECT_FLOAT_EQ(speed, 1.8f);
    engine::Random random(7);
    int lowest = 1000;
    int highest = 0;
    // Both ends of the bracket must turn up among the draws, which shows that the upper bound is
    // included.
    for (int i = 0; i < 400; ++i) {
        const int mph = DrawPitchSpeedMph(speed, random);
        lowest = std::min(lowest, mph);
        highest = std::max(highest, mph);
    }
    EXPECT_EQ(lowest, 98);
    EXPECT_EQ(highest, 101);
}

TEST(PitchRulesTest, TheMovementRatingPicksTheBreakPoint)
{
    // Movement outside 1 to 10 falls back to index 2, the same break point as movement 4.
    const int expected[] = {2, 0, 0, 1, 2, 3, 4, 4, 5, 5, 6, 2};  // movement 0 to 11
    for (int movement = 0; movement <= 11; ++movement) {
        EXPECT_EQ(BreakPointIndex(movement), expected[movement]) << movement;
    }
    EXPECT_EQ(BreakPointIndex(-5), 2);
}

TEST(PitchRulesTest, TheControlRatingSetsTheStrikeChanceAndTheRestGoesInsideOrOutside)
{
    const int chance[] = {50, 42, 46, 50, 53, 56, 59, 64, 68, 71, 75, 50};  // control 0 to 11
    for (int control = 0; control <= 11; ++control) {
        EXPECT_EQ(StrikeChance(control), chance[control]) << control;
        int strikes = 0;
        for (int r = 0; r < 100; ++r) {
            // A roll below the chance is a strike, one from there through 75 goes inside, and the
            // rest go outside. With control 5 the chance is 56: 0 to 55 strike, 56 to 75 inside,
            // 76 to 99 outside. With control 10 only roll 75 is left for inside.
            const AimArea area = AimAreaFor(r, control, false);
            if (area == AimArea::Strike) {
                ++strikes;
                EXPECT_LT(r, chance[control]);
            } else {
                EXPECT_EQ(area, r <= 75 ? AimArea::Inside : AimArea::Outside) << r;
            }
            // With the last argument true, neither the roll nor the control matters.
            EXPECT_EQ(AimAreaFor(r, control, true), AimArea::Strike);
        }
        // Together with the check that each strike's roll is below the chance, this count proves
        // that the strikes are exactly the rolls from 0 to chance - 1.
        EXPECT_EQ(strikes, chance[control]) << control;
    }
}

TEST(PitchRulesTest, ARandomPointLiesInsideItsAreaEvenATurnedOne)
{
    engine::Random random(3);
    const engine::Shape turned = engine::Shape::Box({0, -4}, {0.3f, 0.05f}, 0.7f);
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(turned.Contains(RandomPoint(turned, random)));
    }
    // Forced values are the coordinates themselves, not fractions of the box, which is what lets a
    // test name the exact point a pitch is aimed at.
    random.Force("pitch.aim_x", {0.1});
    random.Force("pitch.aim_y", {-4.0});
    const engine::Shape box = engine::Shape::Box({0, -4}, {0.4f, 0.2f});
    const engine::Vec2 p = RandomPoint(box, random);
    EXPECT_FLOAT_EQ(p.x, 0.1f);
    EXPECT_FLOAT_EQ(p.y, -4.0f);
}

TEST(PitchRulesTest, TheFatigueStepComesEveryFifteenOrEighteenPitches)
{
    EXPECT_EQ(PitchesPerStam(6), 15);
    EXPECT_EQ(PitchesPerStam(9), 18);
    // Zero counts as a multiple, so a step is due at a pitch count of 0 too.
    for (int pitches : {0, 18, 36, 54}) {
        EXPECT_TRUE(FatigueStepDue(pitches, 18)) << pitches;
    }
    for (int pitches : {1, 15, 17, 19, 35}) {
        EXPECT_FALSE(FatigueStepDue(pitches, 18)) << pitches;
    }
    EXPECT_TRUE(FatigueStepDue(30, 15));
}

TEST(PitchRulesTest, AStepTiresStaminaAndTheDrawnRatingNeverBelowOne)
{
    struct Case {
        int draw;
        WorkingRatings before;
        WorkingRatings after;
    };
    // The ratings stand in the order stamina, velocity, control, movement. Draw 0 tires velocity,
    // 1 movement and 2 control, always along with stamina. In the last case both are already at 1,
    // and the loss is not passed on to another rating.
    const Case cases[] = {{0, {4, 5, 6, 7}, {3, 4, 6, 7}},
                          {1, {4, 5, 6, 7}, {3, 5, 6, 6}},
                          {2, {4, 5, 6, 7}, {3, 5, 5, 7}},
                          {0, {1, 1, 1, 1}, {1, 1, 1, 1}},
                          {2, {1, 3, 1, 3}, {1, 3, 1, 3}}};
    for (const Case& c : cases) {
        WorkingRatings r = c.before;
        TireOneStep(r, c.draw);
        EXPECT_EQ(r.gStam, c.after.gStam) << c.draw;
        EXPECT_EQ(r.gVelo, c.after.gVelo) << c.draw;
        EXPECT_EQ(r.gControl, c.after.gControl) << c.draw;
        EXPECT_EQ(r.gMovement, c.after.gMovement) << c.draw;
    }
}

TEST(PitchRulesTest, APitcherComesOutWhenTiredAndBelowAThirdOfHisStart)
{
    // Came in with 4 + 6 + 5 + 6 = 21: a third is 7.
    EXPECT_TRUE(ShouldChangePitcher({3, 1, 1, 1}, 21));
    EXPECT_FALSE(ShouldChangePitcher({3, 2, 1, 1}, 21));  // 7 is not below 7
    EXPECT_FALSE(ShouldChangePitcher({4, 1, 1, 0}, 21));  // stamina above 3
    // With all four ratings at their floor the sum is 4, and a third of 15 is 5, so he comes out.
    EXPECT_TRUE(ShouldChangePitcher({1, 1, 1, 1}, 15));
}

}  // namespace
}  // namespace pennantry::pitch_rules
