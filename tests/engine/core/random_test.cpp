/*
 * Checks the seeded generator, its range rules, the queues of forced draws that let a script
 * dictate results, and the two global streams for rules and looks. Seeds are fixed, so even the
 * statistical checks give the same result on each run.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace {

TEST(Random, SameSeedGivesSameSequence)
{
    engine::Random a(42);
    engine::Random b(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    }
    engine::Random c(43);
    int same = 0;
    for (int i = 0; i < 100; ++i) {
        same += a.Range(0, 1000) == c.Range(0, 1000) ? 1 : 0;
    }
    // Two unrelated sequences agree about once in 1000 draws, so 100 draws should hardly match at
    // all; the limit leaves ample room for chance.
    EXPECT_LT(same, 10);
}

TEST(Random, KnownPcg32Output)
{
    // The reference PCG32 sequence for seed 42, stream 54.
    engine::Pcg32 pcg(42u, 54u);
    const std::array<uint32_t, 6> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t value : expected) {
        EXPECT_EQ(pcg.Next(), value);
    }
}

TEST(Random, IntegerRangeExcludesUpperBound)
{
    engine::Random r(7);
    std::array<int, 4> seen{};
    for (int i = 0; i < 4000; ++i) {
        const int v = r.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        ++seen[v - 3];
    }
    for (int count : seen) {
        // 4000 draws over four values average 1000 each, so 850 allows for normal spread but
        // catches a skewed draw.
        EXPECT_GT(count, 850);
    }
    // An empty or reversed range is not an error: the lower bound comes back.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(Random, InclusiveDrawReachesBothEnds)
{
    engine::Random r(9);
    bool low = false;
    bool high = false;
    for (int i = 0; i < 1000; ++i) {
        const int v = r.RangeInclusive(21, 35);
        ASSERT_GE(v, 21);
        ASSERT_LE(v, 35);
        low |= v == 21;
        high |= v == 35;
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
}

TEST(Random, RealDrawStaysInClosedRange)
{
    engine::Random r(11);
    for (int i = 0; i < 1000; ++i) {
        const double v = r.Real(-1.5, 2.5);
        ASSERT_GE(v, -1.5);
        ASSERT_LE(v, 2.5);
    }
    EXPECT_EQ(r.Real(3.0, 3.0), 3.0);
}

TEST(Random, ForcedDrawsComeFirstByNameThenAny)
{
    engine::Random r(1);
    // Values queued under a name are served in order to draws of that name, so the "swing" draw in
    // between does not disturb the second one.
    r.Force("pitch", {2, 0});
    r.ForceNext({5});
    EXPECT_EQ(r.Range(0, 3, "pitch"), 2);
    EXPECT_EQ(r.Range(0, 10, "swing"), 5);  // not named: takes the "any" queue
    EXPECT_EQ(r.Range(0, 3, "pitch"), 0);
    r.ForceNext({0.25});
    EXPECT_DOUBLE_EQ(r.Real(0, 1, "contact"), 0.25);
    r.ClearForced();
    EXPECT_FALSE(r.HasForced());
}

TEST(Random, ForcedValueOutsideRangeIsAScriptError)
{
    engine::Random r(1);
    r.Force("steal", {9});
    EXPECT_THROW(r.Range(0, 4, "steal"), std::logic_error);
}

TEST(Random, AForcedDrawIsCheckedAtBothEdgesOfItsRange)
{
    const struct {
        int low;
        int bound;  // excluded
    } ranges[] = {{0, 4}, {2, 6}, {-3, 1}, {0, 100}};
    for (const auto& range : ranges) {
        engine::Random r(1);
        // For the range 0 to 4 these are 4 and -1, the nearest values outside; the loop after it
        // takes 3 and 0, the nearest inside.
        for (int refused : {range.bound, range.low - 1}) {
            r.Force("edge", {static_cast<double>(refused)});
            EXPECT_THROW(r.Range(range.low, range.bound, "edge"), std::logic_error)
                << refused << " in [" << range.low << ", " << range.bound << ")";
        }
        for (int taken : {range.bound - 1, range.low}) {
            r.Force("edge", {static_cast<double>(taken)});
            EXPECT_EQ(r.Range(range.low, range.bound, "edge"), taken);
        }
    }
    // The inclusive draw of the rules: 99 is the last value of 0 to 99.
    engine::Random r(1);
    r.Force("edge", {100, 99});
    // A refused value is used up: 100 throws, and the next draw gets 99 from the same queue.
    EXPECT_THROW(r.RangeInclusive(0, 99, "edge"), std::logic_error);
    EXPECT_EQ(r.RangeInclusive(0, 99, "edge"), 99);
}

TEST(Random, ScopedStreamsRestoreTheStreams)
{
    const engine::Random before = engine::RulesRandom();
    {
        engine::ScopedStreams scope(123);
        engine::RulesRandom().Range(0, 100);
        engine::LooksRandom().Range(0, 100);
    }
    // Drawing changes a generator, so the const snapshot is copied first. Equal draws show that
    // the live stream stands where it was before the scope.
    engine::Random copy = before;
    engine::Random& live = engine::RulesRandom();
    EXPECT_EQ(copy.Range(0, 1 << 30), live.Range(0, 1 << 30));
}

TEST(Random, StreamsAreIndependent)
{
    engine::ScopedStreams scope(5);
    engine::Random reference(0);
    // Assignment copies the whole state, replacing seed 0, so drawing from the reference later
    // does not advance the live stream.
    reference = engine::RulesRandom();
    // Drawing from the looks stream never moves the rules stream.
    for (int i = 0; i < 50; ++i) {
        engine::LooksRandom().Range(0, 100);
    }
    EXPECT_EQ(reference.Range(0, 1 << 30), engine::RulesRandom().Range(0, 1 << 30));
}

}  // namespace
