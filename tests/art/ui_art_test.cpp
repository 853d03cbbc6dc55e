/*
 * Checks that the toggle sprites differ, that buttons and panels have a stretchable border, and
 * that the menu music is a short, shared loop with quiet ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "art/menu_music.h"
#include "art/ui_sprites.h"

namespace {

TEST(UiArt, ToggleSpritesDifferAndButtonsStretchByNineSlices)
{
    EXPECT_NE(pennantry::art::ToggleOnSprite()->id, pennantry::art::ToggleOffSprite()->id);
    // Distinct ids could still hide identical drawings, so the pixels are compared as well.
    EXPECT_NE(pennantry::art::ToggleOnSprite()->Composite(nullptr), pennantry::art::ToggleOffSprite()->Composite(nullptr));
    EXPECT_GT(pennantry::art::ButtonSprite()->border, 0);
    EXPECT_GT(pennantry::art::PanelSprite()->border, 0);
}

TEST(UiArt, MenuMusicIsAShortLoopThatJoinsQuietly)
{
    const auto clip = pennantry::art::MenuMusicClip();
    EXPECT_GT(clip->seconds(), 4.0);
    EXPECT_LT(clip->seconds(), 30.0);
    // Notes fade in and out, so the loop point does not click.
    EXPECT_LT(std::abs(clip->samples.front()), 200);
    EXPECT_LT(std::abs(clip->samples.back()), 200);
    EXPECT_EQ(clip.get(), pennantry::art::MenuMusicClip().get());
}

}  // namespace
