/*
 * Checks the conversion of float colour channels to bytes: clamped to 0..1, scaled by 255, and
 * rounded to the nearest whole number, with ties going to the even one. NaN gives 0.
 */
#include "engine/core/color.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Color, ChannelsBecomeBytesWithHalvesRoundedToEven)
{
    struct Case {
        float channel;
        int byte;
    };
    const Case cases[] = {
        {0.5f, 128},            // 127.5: the even neighbour
        {1.5f / 255, 2},        // 1.5
        {2.5f / 255, 2},        // 2.5
        {0.25f, 64},            // 63.75
        {0.0f, 0},
        {1.0f, 255},
        {-0.2f, 0},
        {1.7f, 255},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {87.0f / 255, 87},      // a byte read back is the same byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::ChannelToByte(c.channel), c.byte) << c.channel;
    }
    // All 256 bytes must survive the trip to float and back, or repeated conversion would make
    // colours drift.
    for (int b = 0; b < 256; ++b) {
        ASSERT_EQ(engine::ChannelToByte(static_cast<float>(b) / 255.0f), b);
    }
    EXPECT_EQ(engine::ToColor32({0.5f, 0, 1, 0.5f}), (engine::Color32{128, 0, 255, 128}));
}

}  // namespace
