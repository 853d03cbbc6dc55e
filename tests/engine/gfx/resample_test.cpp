#include <gtest/gtest.h>

#include "engine/gfx/resample.h"

namespace {

TEST(Resample, ShrinkingAveragesAndKeepsEdgesFreeOfDarkFringes)
{
    // A red pixel beside a transparent one: the half-covered result is red at
    // half alpha, not a darkened red.
    const std::vector<engine::Rgba> src = {{255, 0, 0, 255}, {0, 0, 0, 0}};
    const auto out = engine::Resample(src, 2, 1, 1, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].r, 255);
    EXPECT_NEAR(out[0].a, 128, 1);
}

TEST(Resample, GrowingAFlatColourKeepsIt)
{
    const std::vector<engine::Rgba> src(4, engine::Rgba{10, 200, 30, 255});
    const auto out = engine::Resample(src, 2, 2, 7, 5);
    ASSERT_EQ(out.size(), 35u);
    for (const auto& p : out) {
        EXPECT_EQ(p, (engine::Rgba{10, 200, 30, 255}));
    }
}

}  // namespace
