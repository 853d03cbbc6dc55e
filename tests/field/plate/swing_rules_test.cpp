/*
 * Pins the numbers and borders of the swing rules by calling them as plain functions, without a
 * scene. The timing frame picks three weights for ground ball, line drive and fly ball, the
 * batter's hit rating shifts them, and a draw from 0 to 999 is held against their running sums to
 * give the kind. The tests follow that chain step by step and then join the steps. Hitbox factors,
 * timing texts and the derby's own rule are checked beside it.
 */
#include "field/plate/swing_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace pennantry::swing_rules {
namespace {

TEST(SwingRulesTest, TheHitRatingSizesTheHitboxWithTheOuterFactorsBeyondTheScale)
{
    // The index is the rating. The ends repeat their neighbours: 0 has the factor of 1, and 11
    // that of 10.
    const float factor[] = {0.8f, 0.8f, 0.86f, 0.9f, 0.94f, 1.0f, 1.02f, 1.03f, 1.05f, 1.07f, 1.1f, 1.1f};  // 0..11
    for (int hit = 0; hit <= 11; ++hit) {
        EXPECT_FLOAT_EQ(BatterHitFactor(hit), factor[hit]) << hit;
    }
    EXPECT_FLOAT_EQ(BatterHitFactor(-4), 0.8f);
}

TEST(SwingRulesTest, TheDifficultySizesTheHitboxAfterAReset)
{
    using D = PennantrySettings::Difficulty;
    EXPECT_FLOAT_EQ(DifficultyHitboxFactor(D::easy), 1.2f);
    EXPECT_FLOAT_EQ(DifficultyHitboxFactor(D::normal), 1.0f);
    EXPECT_FLOAT_EQ(DifficultyHitboxFactor(D::hard), 0.8f);
    EXPECT_FLOAT_EQ(DifficultyHitboxFactor(D::harder), 1.0f);
}

TEST(SwingRulesTest, TheTimingTextNamesTheFirstThreeStepsAndCallsTheRestBad)
{
    const char* text[] = {"PERFECT!", "GOOD", "OK", "BAD!", "BAD!", "BAD!"};
    for (int frame = 0; frame <= 5; ++frame) {
        EXPECT_EQ(std::string(GetHitTiming(frame)), text[frame]) << frame;
    }
    EXPECT_EQ(std::string(GetHitTiming(-1)), "BAD!");
}

TEST(SwingRulesTest, EveryTimingAndRatingKeepsTheWeightsAtAThousand)
{
    struct Case {
        int frame;
        HitWeights timing;
    };
    // Frames from 3 on share one row, with 9 standing for a frame far past the last step.
    const Case rows[] = {{0, {205, 345, 450}}, {1, {260, 295, 445}}, {2, {480, 135, 385}},
                         {3, {730, 10, 260}},  {4, {730, 10, 260}},  {9, {730, 10, 260}}};
    for (const Case& row : rows) {
        const HitWeights t = TimingWeights(row.frame);
        EXPECT_EQ(t.gb, row.timing.gb) << row.frame;
        EXPECT_EQ(t.ld, row.timing.ld) << row.frame;
        EXPECT_EQ(t.fb, row.timing.fb) << row.frame;
        // Runs past both ends of the rating columns 1 to 10. Whatever the rating adds to one
        // weight it must take from the others: frame 0 with rating 1 gives 405 + 245 + 350 = 1000.
        for (int hit = -1; hit <= 12; ++hit) {
            const HitWeights w = DetermineBatterAttrImpact(hit, t);
            EXPECT_EQ(w.gb + w.ld + w.fb, 1000) << row.frame << " " << hit;
        }
    }
    // Rating 11 has no column, so the weights of the timing come through unchanged.
    const HitWeights plain = DetermineBatterAttrImpact(11, TimingWeights(0));
    EXPECT_EQ(plain.gb, 205);
    EXPECT_EQ(plain.ld, 345);
}

TEST(SwingRulesTest, TheRatingMovesTheWeightsByItsColumn)
{
    struct Case {
        int hit;
        HitWeights added;
    };
    const Case columns[] = {{1, {200, -100, -100}}, {2, {150, -75, -75}}, {3, {100, -50, -50}}, {4, {50, -25, -25}},
                            {5, {25, -15, -10}},    {6, {-25, 10, 15}},   {7, {-50, 25, 25}},   {8, {-100, 50, 50}},
                            {9, {-150, 75, 75}},    {10, {-200, 100, 100}}};
    // Relies on default-made weights being the three base constants used in the expectations.
    const HitWeights base;
    for (const Case& c : columns) {
        const HitWeights w = DetermineBatterAttrImpact(c.hit, base);
        EXPECT_EQ(w.gb, GB_base + c.added.gb) << c.hit;
        EXPECT_EQ(w.ld, LD_base + c.added.ld) << c.hit;
        EXPECT_EQ(w.fb, FB_base + c.added.fb) << c.hit;
    }
}

// How many of the 1000 draws give each kind.
std::array<int, 4> KindCounts(const HitWeights& w)
{
    std::array<int, 4> counts{};
    for (int r = 0; r < 1000; ++r) {
        ++counts[static_cast<size_t>(HitKindFor(r, w))];
    }
    return counts;
}

TEST(SwingRulesTest, EveryDrawGivesOneKindInTheShareOfItsWeight)
{
    struct Case {
        int frame;
        int hit;
        int groundBalls;
        int lineDrives;
        int flyBalls;
    };
    // The line drive's upper border belongs to it, so it gets one draw more than its weight and
    // the fly ball one less. Frame 0 with rating 10 has weights 5, 445 and 550: draws 0 to 4 are
    // ground balls, 5 to 450 line drives (446) and 451 to 999 fly balls (549).
    const Case cases[] = {
        {0, 10, 5, 446, 549},  // a perfect swing of the best hitter
        {3, 1, 930, 0, 70},    // a late swing of the weakest: no line drives at weight -90
        {1, 5, 285, 281, 434},
        {2, 0, 480, 136, 384},
    };
    for (const Case& c : cases) {
        const auto counts = KindCounts(DetermineBatterAttrImpact(c.hit, TimingWeights(c.frame)));
        EXPECT_EQ(counts[kGroundBall], c.groundBalls) << c.frame << " " << c.hit;
        EXPECT_EQ(counts[kLineDrive], c.lineDrives) << c.frame << " " << c.hit;
        EXPECT_EQ(counts[kFlyBall], c.flyBalls) << c.frame << " " << c.hit;
    }
    // A draw equal to the ground-ball weight is a line drive when that weight is positive.
    const HitWeights w = DetermineBatterAttrImpact(5, TimingWeights(0));
    // The weights here are 230, 330 and 440, so the draws tried are 229, 230, 560 and 561.
    EXPECT_EQ(HitKindFor(w.gb - 1, w), kGroundBall);
    EXPECT_EQ(HitKindFor(w.gb, w), kLineDrive);
    EXPECT_EQ(HitKindFor(w.gb + w.ld, w), kLineDrive);
    EXPECT_EQ(HitKindFor(w.gb + w.ld + 1, w), kFlyBall);
}

TEST(SwingRulesTest, TheDerbyMakesEarlySwingsLineDrivesAndLateOnesFlyBalls)
{
    for (int frame = 0; frame <= 6; ++frame) {
        EXPECT_EQ(DerbyHitKind(frame), frame <= 2 ? kLineDrive : kFlyBall) << frame;
    }
}

}  // namespace
}  // namespace pennantry::swing_rules
