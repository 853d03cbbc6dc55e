/*
 * Paints the bare head that the other portrait layers match: neck, ears, face, shading and then
 * the features. HeadSprite settles the tone, checks the head number and wraps DrawHead in a cached
 * lambda. Shadows, brows and nose are shades of the one skin colour, so they follow the tone by
 * themselves.
 */
#include <string>

#include "art/portrait_art.h"
#include "art/portrait_geometry.h"
#include "art/sprite_builder.h"
#include "art/sprite_cache.h"
#include "league/player/portrait_catalogue.h"

namespace pennantry::art {
namespace {
// Scales the colour channels by k and sets alpha separately. k must stay within 0 to 1, since a
// product above 255 does not fit uint8_t; 238 * 0.86 gives 204 after truncation.
engine::Rgba Shade(engine::Rgba c, float k, uint8_t alpha = 255)
{
    auto m = [k](uint8_t v) { return static_cast<uint8_t>(static_cast<float>(v) * k); };
    return {m(c.r), m(c.g), m(c.b), alpha};
}

engine::SpriteRef DrawHead(bool female, int head, int tone)
{
    const HeadGeometry g = HeadGeometryOf(female, head);
    const engine::Rgba skin = SkinColor(tone);
    SpriteBuilder b("portrait/" + std::string(female ? "f" : "m") + "head" + std::to_string(head) + "/" +
                        std::to_string(tone),
                    kPortraitSize, kPortraitSize);
    // Neck, ears, then the face over them.
    b.Under(RoundRect(g.cx - 11, g.chinY() - 14, 22, 40, 7), Shade(skin, 0.86f));
    // The ears are centred 2 pixels outside the cheeks with a half width of 5.5, so the face drawn
    // next hides their inner 3.5 pixels.
    for (float side : {-1.0f, 1.0f}) {
        b.Under(Ellipse(g.cx + side * g.earX(), g.earY(), 5.5f, 7.5f), skin);
        b.Under(Ellipse(g.cx + side * (g.earX() + 0.5f), g.earY(), 2.5f, 4), Shade(skin, 0.8f));
    }
    const Shape face = FaceShape(g);
    b.Under(face, skin);
    // Light from the upper left: the right cheek and the jaw a little darker.
    b.Under(Intersect(face, Ellipse(g.cx + g.rx * 0.9f, g.cy + g.ry * 0.35f, g.rx * 0.7f, g.ry * 0.9f)),
            Shade(skin, 0.82f, 70));
    const engine::Rgba brow = Shade(skin, 0.38f);
    for (float side : {-1.0f, 1.0f}) {
        const float ex = g.cx + side * g.eyeDx();
        b.Over(Ellipse(ex, g.eyeY(), 4.4f, 2.9f), Rgb(250, 248, 244));
        b.Over(Circle(ex + side * 0.3f, g.eyeY() + 0.2f, 2.3f), Rgb(58, 40, 30));
        // The offset is not mirrored by side, because both eyes catch the same light from the
        // upper left.
        b.Over(Circle(ex - 0.8f, g.eyeY() - 0.8f, 0.8f), Rgb(255, 255, 255, 220));
        b.Over(Capsule({ex - 4.5f, g.eyeY() - 6.5f + (female ? -0.5f : 0)}, {ex + 4.5f, g.eyeY() - 7.5f},
                       female ? 1.0f : 1.5f),
               brow);
        if (female) {
            b.Over(Capsule({ex + side * 4, g.eyeY() - 1.5f}, {ex + side * 6, g.eyeY() - 3}, 0.7f), Rgb(40, 28, 24));
        }
    }
    b.Over(Capsule({g.cx, g.eyeY() + 4}, {g.cx + 1.5f, g.eyeY() + 11}, 1.4f), Shade(skin, 0.74f, 200));
    b.Over(Ellipse(g.cx, g.eyeY() + 12, 3.6f, 1.6f), Shade(skin, 0.7f, 160));
    // Must equal MouthY in portrait_extras.cpp, which places beards around this mouth.
    const float mouthY = g.cy + g.ry * 0.58f;
    if (female) {
        b.Over(Ellipse(g.cx, mouthY, 6, 2.2f), Rgb(186, 78, 88));
    } else {
        b.Over(Capsule({g.cx - 6, mouthY}, {g.cx + 6, mouthY}, 1.3f), Shade(skin, 0.55f));
    }
    return b.Build();
}
}  // namespace

engine::SpriteRef HeadSprite(bool female, int head, int skinTone)
{
    // Any tone past the first three is drawn as the last entry, whose colour
    // is the one every other value maps to.
    if (skinTone < 0 || skinTone >= portrait::kSkinTones) {
        // Doing this before the id is built lets every out-of-range tone share one cached sprite.
        skinTone = portrait::kSkinTones - 1;
    }
    const int heads = female ? portrait::kFemaleHeads : portrait::kMaleHeads;
    if (head < 1 || head > heads) {
        throw std::out_of_range("no head " + std::to_string(head));
    }
    return Cached("portrait/" + std::string(female ? "f" : "m") + "head" + std::to_string(head) + "/" +
                      std::to_string(skinTone),
                  [&] { return DrawHead(female, head, skinTone); });
}

engine::SpriteRef BlankSprite()
{
    // Nothing is drawn, so one pixel does in place of the full portrait canvas.
    return Cached("portrait/blank", [] { return SpriteBuilder("portrait/blank", 1, 1).Build(); });
}

}  // namespace pennantry::art
