/*
 * Checks the portrait drawings against the catalogue's counts: each sprite the loops request has
 * the common size, visible pixels and an id of its own. Further tests cover the edges, where an
 * odd skin tone falls back to the last one but other bad indices throw, and the sharing of sprites
 * between calls. The last ones composite sprites and read single pixels, to show that tints and
 * skin tones reach the picture.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/portrait_art.h"
#include "art/portrait_geometry.h"
#include "league/player/portrait_catalogue.h"

namespace {

namespace art = pennantry::art;
namespace pc = pennantry::portrait;

// One pixel with non-zero alpha is enough. Compositing with a null material means that no team
// colours are applied.
bool HasPaint(const engine::SpriteRef& s)
{
    for (const auto& p : s->Composite(nullptr)) {
        if (p.a != 0) {
            return true;
        }
    }
    return false;
}

TEST(PortraitArt, EveryCatalogueEntryIsAnAlignedDistinctDrawing)
{
    // One set serves all kinds of part, so a necklace that reused a head's id would fail too.
    std::set<std::string> ids;
    auto check = [&](const engine::SpriteRef& s) {
        // A failed ASSERT leaves just this lambda: the sprite's remaining checks are skipped, but
        // the loops go on to the next sprite.
        ASSERT_EQ(s->width, art::kPortraitSize);
        ASSERT_EQ(s->height, art::kPortraitSize);
        EXPECT_TRUE(HasPaint(s)) << s->id;
        EXPECT_TRUE(ids.insert(s->id).second) << s->id;
    };
    for (bool female : {false, true}) {
        const int heads = female ? pc::kFemaleHeads : pc::kMaleHeads;
        // Heads count from 1, while tones, colours, styles and earrings count from 0.
        for (int head = 1; head <= heads; ++head) {
            for (int tone = 0; tone < pc::kSkinTones; ++tone) {
                check(art::HeadSprite(female, head, tone));
            }
            for (int color = 0; color < pc::kHairColors; ++color) {
                const int styles = female ? pc::kFemaleHairStyles : pc::kMaleHairStyles;
                for (int style = 0; style < styles; ++style) {
                    check(art::HairSprite(female, head, color, style));
                }
                // Facial hair and sideburns are asked for male heads alone; their functions take
                // no female flag.
                if (!female) {
                    for (int style = 0; style < pc::kFacialHairStyles; ++style) {
                        check(art::FacialHairSprite(head, color, style));
                    }
                    check(art::SideburnsSprite(head, color));
                }
            }
            for (int e = 0; e < (female ? pc::kFemaleEarrings : pc::kMaleEarrings); ++e) {
                check(art::EarringSprite(female, head, e));
            }
            check(art::EyeblackSprite(female, head));
        }
    }
    for (int n = 0; n < pc::kNecklaces; ++n) {
        check(art::NecklaceSprite(n));
    }
}

TEST(PortraitArt, AnyOtherSkinToneIsDrawnAsTheLastTone)
{
    // The rules map every tone but 0, 1 and 2 to one colour; a saved odd value must still draw.
    const auto last = art::HeadSprite(false, 1, pc::kSkinTones - 1);
    for (int tone : {-1, pc::kSkinTones, 99}) {
        // Comparing pointers proves that an odd tone yields the very same sprite, not an equal
        // copy.
        EXPECT_EQ(art::HeadSprite(false, 1, tone).get(), last.get()) << tone;
    }
}

TEST(PortraitArt, IndicesPastTheCatalogueAreErrors)
{
    // The head limits differ: 5 is already out of range for male heads, 4 for female ones.
    EXPECT_THROW(art::HeadSprite(false, 5, 0), std::out_of_range);
    EXPECT_THROW(art::HeadSprite(true, 4, 0), std::out_of_range);
    EXPECT_THROW(art::HairSprite(true, 1, 0, pc::kFemaleHairStyles), std::out_of_range);
    EXPECT_THROW(art::HairSprite(false, 1, 4, 0), std::out_of_range);
    EXPECT_THROW(art::FacialHairSprite(1, 0, pc::kFacialHairStyles), std::out_of_range);
    EXPECT_THROW(art::EarringSprite(false, 1, -1), std::out_of_range);
    EXPECT_THROW(art::NecklaceSprite(pc::kNecklaces), std::out_of_range);
}

TEST(PortraitArt, SpritesAreMadeOnceAndShared)
{
    EXPECT_EQ(art::HeadSprite(false, 2, 1).get(), art::HeadSprite(false, 2, 1).get());
    EXPECT_EQ(art::JerseySprite().get(), art::JerseySprite().get());
}

TEST(PortraitArt, CapAndJerseyAreTintedByTheUniformProperties)
{
    auto properties = [](const engine::SpriteRef& s) {
        // A set ignores mask order and repeats, so the comparisons below fail just when a property
        // is missing or unexpected.
        std::set<std::string> out;
        for (const auto& m : s->masks) {
            out.insert(m.property);
        }
        return out;
    };
    for (auto shape : {art::HatShape::M14, art::HatShape::M2, art::HatShape::M3, art::HatShape::F12, art::HatShape::F3}) {
        EXPECT_EQ(properties(art::HatSprite(shape)),
                  (std::set<std::string>{"_TargetDome", "_TargetBrim", "_TargetIcon"}));
        EXPECT_TRUE(HasPaint(art::HatShadowSprite(shape)));
    }
    EXPECT_EQ(properties(art::JerseySprite()),
              (std::set<std::string>{"_TargetJerseyBase", "_TargetPiping", "_TargetButtons"}));
    // A team colour reaches the jersey's pixels.
    engine::Material team;
    team.SetColor("_TargetJerseyBase", {1, 0, 0, 1});
    const auto px = art::JerseySprite()->Composite(&team);
    // Pixels are stored row by row, so this index is x 30, y 120.
    const auto at = px[static_cast<size_t>(120 * art::kPortraitSize + 30)];
    // The limits are loose so that shading on the cloth does not fail a red jersey.
    EXPECT_GT(at.r, 200);
    EXPECT_LT(at.g, 40);
}

TEST(PortraitArt, HeadsUseTheFourSkinTones)
{
    // The centre of the cheek shows the tone's colour.
    for (int tone = 0; tone < 4; ++tone) {
        const auto s = art::HeadSprite(false, 1, tone);
        // Here x is 50 and y is 72, and the match must be exact, so no shading may fall on this
        // point.
        const auto px = s->Composite(nullptr)[static_cast<size_t>(72 * art::kPortraitSize + 50)];
        EXPECT_EQ(px, art::SkinColor(tone)) << tone;
    }
}

}  // namespace
