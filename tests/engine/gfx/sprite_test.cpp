/*
 * Sprites of one or three pixels are composited and compared pixel by pixel, and colours are sent
 * to HSV and back. Composite starts from the under layer, lays the masks over it in their material
 * colour, and puts the over layer on top.
 */
#include <gtest/gtest.h>

#include "engine/gfx/hsv.h"
#include "engine/gfx/sprite.h"

namespace {

TEST(Sprite, MasksTakeTheMaterialColourShadedAndDetailsStayOnTop)
{
    engine::Sprite s;
    s.width = 3;
    s.height = 1;
    // Pixel 0 has the under layer alone, pixel 1 a fully covered mask, and pixel 2 a shaded mask
    // that the opaque over layer hides.
    s.under = {{10, 10, 10, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    s.masks.push_back({"_TargetBrim", {1, 0, 0, 1}, {0, 255, 255}, {255, 255, 128}});
    s.over = {{0, 0, 0, 0}, {0, 0, 0, 0}, {255, 255, 255, 255}};
    engine::Material m;
    m.SetColor("_TargetBrim", {0, 0, 1, 1});
    const auto px = s.Composite(&m);
    EXPECT_EQ(px[0], (engine::Rgba{10, 10, 10, 255}));
    EXPECT_EQ(px[1], (engine::Rgba{0, 0, 255, 255}));
    EXPECT_EQ(px[2], (engine::Rgba{255, 255, 255, 255}));
    // Without the property the layer's own colour shows.
    EXPECT_EQ(s.Composite(nullptr)[1], (engine::Rgba{255, 0, 0, 255}));
}

TEST(Sprite, HalfCoverageBlendsOverWhatIsBelow)
{
    engine::Sprite s;
    s.width = 1;
    s.height = 1;
    s.under = {{0, 0, 0, 255}};
    // White at coverage 128 of 255 over opaque black gives about 128. The empty shade list leaves
    // the colour as it is.
    s.masks.push_back({"_TargetDome", {1, 1, 1, 1}, {128}, {}});
    const auto px = s.Composite(nullptr);
    EXPECT_NEAR(px[0].r, 128, 1);
    EXPECT_EQ(px[0].a, 255);
}

TEST(Hsv, RoundTripsPrimaryAndGreyColours)
{
    // Grey has no hue of its own, so it checks that zero saturation still finds its way back.
    for (engine::Color c : {engine::Color{1, 0, 0, 1}, engine::Color{0, 1, 0, 1}, engine::Color{0, 0, 1, 1},
                            engine::Color{0.5f, 0.5f, 0.5f, 1}, engine::Color{0.2f, 0.6f, 0.4f, 1}}) {
        const engine::Color back = engine::HsvToColor(engine::ColorToHsv(c));
        EXPECT_NEAR(back.r, c.r, 1e-5);
        EXPECT_NEAR(back.g, c.g, 1e-5);
        EXPECT_NEAR(back.b, c.b, 1e-5);
    }
}

}  // namespace
