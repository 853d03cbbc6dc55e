/*
 * Draws the optional layers that go on a head: facial hair, sideburns, earrings, eyeblack and
 * necklaces. Each public function checks its indices, builds an id from them and hands Cached a
 * lambda that draws on the common portrait canvas. Positions come from the HeadGeometry of the
 * given head, so a layer lines up with the head of the same number. Necklaces take no head and use
 * fixed coordinates instead. y grows downwards.
 */
#include <cmath>
#include <string>

#include "art/portrait_art.h"
#include "art/portrait_geometry.h"
#include "art/sprite_builder.h"
#include "art/sprite_cache.h"
#include "league/player/portrait_catalogue.h"

namespace pennantry::art {
namespace {

// The head drawing uses the same 0.58 for its mouth, so change both together or beards drift off
// the lips. Head 1 gives 60 + 31 * 0.58, about 78.
float MouthY(const HeadGeometry& g) { return g.cy + g.ry * 0.58f; }

// The inner ends are 2 apart and each stroke has radius 2.3, so the halves join in the middle. The
// outer ends sit 1 pixel lower.
Shape Mustache(const HeadGeometry& g)
{
    const float y = MouthY(g) - 4;
    return Union(Capsule({g.cx - 7, y + 1}, {g.cx - 1, y}, 2.3f), Capsule({g.cx + 1, y}, {g.cx + 7, y + 1}, 2.3f));
}

// Keeps the face from fromY down and cuts the mouth out, so the lips stay bare in the styles built
// on it.
Shape LowerFace(const HeadGeometry& g, float fromY)
{
    const Shape mouth = Ellipse(g.cx, MouthY(g) + 0.5f, 6.5f, 2.6f);
    return Subtract(Below(FaceShape(g), fromY), mouth);
}

Shape BeardStyle(const HeadGeometry& g, int style)
{
    const float chin = g.chinY();
    const float mouth = MouthY(g);
    switch (style) {
    case 0: return Mustache(g);
    case 1: return Union(Mustache(g), Intersect(FaceShape(g), Ellipse(g.cx, chin - 4, 7, 7)));
    case 2: return Union(Mustache(g), LowerFace(g, g.cy + g.ry * 0.12f));
    case 3: {
        // The inner oval is 4 pixels smaller and 2 higher, so on a plain oval face the strap is
        // about 4 wide at the sides and 6 at the chin.
        const Shape inner = Ellipse(g.cx, g.cy - 2, g.rx - 4, g.ry - 4);
        return Below(Subtract(FaceShape(g), inner), g.cy + 2);
    }
    case 4: return LowerFace(g, g.cy + g.ry * 0.2f);
    case 5: return Union(Mustache(g), Ellipse(g.cx, mouth + 5, 2.5f, 2.5f));
    // The added oval reaches 2 + 11 = 13 pixels below the chin, outside the face outline.
    case 6: return Union(Union(Mustache(g), LowerFace(g, g.cy + g.ry * 0.12f)), Ellipse(g.cx, chin + 2, g.rx * 0.55f, 11));
    case 7: return Ellipse(g.cx, mouth + 5, 2.5f, 3);
    case 8:
        return Union(Mustache(g), Union(Capsule({g.cx - 7, mouth - 3}, {g.cx - 7.5f, chin - 3}, 2),
                                        Capsule({g.cx + 7, mouth - 3}, {g.cx + 7.5f, chin - 3}, 2)));
    case 9: {
        const Shape cheeks = Subtract(LowerFace(g, g.cy), Ellipse(g.cx, chin, g.rx * 0.55f, g.ry * 0.55f));
        return cheeks;
    }
    default: return Union(Mustache(g), LowerFace(g, g.cy + g.ry * 0.4f));
    }
}
}  // namespace

engine::SpriteRef FacialHairSprite(int head, int hairColor, int style)
{
    CheckIndex(head >= 1 && head <= portrait::kMaleHeads, "head", head);
    CheckIndex(hairColor >= 0 && hairColor < portrait::kHairColors, "hair colour", hairColor);
    CheckIndex(style >= 0 && style < portrait::kFacialHairStyles, "facial-hair style", style);
    // The id carries every index that changes the picture; without one of them, different sprites
    // would share a cache entry.
    const std::string id =
        "portrait/facialhair" + std::to_string(head) + "/" + std::to_string(hairColor) + "/" + std::to_string(style);
    // The lambda holds references to this function's locals, so it must not outlive the call.
    return Cached(id, [&] {
        const HeadGeometry g = MaleHead(head);
        engine::Rgba c = HairColor(hairColor);
        c.a = style == 4 ? 110 : 235;  // stubble is a shadow of a beard
        SpriteBuilder b(id, kPortraitSize, kPortraitSize);
        b.Under(BeardStyle(g, style), c);
        return b.Build();
    });
}

engine::SpriteRef SideburnsSprite(int head, int hairColor)
{
    CheckIndex(head >= 1 && head <= portrait::kMaleHeads, "head", head);
    CheckIndex(hairColor >= 0 && hairColor < portrait::kHairColors, "hair colour", hairColor);
    const std::string id = "portrait/sideburns" + std::to_string(head) + "/" + std::to_string(hairColor);
    return Cached(id, [&] {
        const HeadGeometry g = MaleHead(head);
        SpriteBuilder b(id, kPortraitSize, kPortraitSize);
        for (float side : {-1.0f, 1.0f}) {
            // Head 1 puts the strokes 23 pixels from the centre. With radius 3 they just reach the
            // cheek line at 26, and the clip to the face trims whatever passes the outline.
            const float x = g.cx + side * (g.rx - 3);
            b.Under(Intersect(FaceShape(g), Capsule({x, g.earY() - 10}, {x, g.earY() + 5}, 3)), HairColor(hairColor));
        }
        return b.Build();
    });
}

engine::SpriteRef EarringSprite(bool female, int head, int index)
{
    CheckIndex(head >= 1 && head <= (female ? portrait::kFemaleHeads : portrait::kMaleHeads), "head", head);
    CheckIndex(index >= 0 && index < (female ? portrait::kFemaleEarrings : portrait::kMaleEarrings), "earring", index);
    const std::string id =
        "portrait/" + std::string(female ? "f" : "m") + "earring" + std::to_string(head) + "/" + std::to_string(index);
    return Cached(id, [&] {
        const HeadGeometry g = HeadGeometryOf(female, head);
        const engine::Rgba gold = Rgb(232, 190, 72);
        const engine::Rgba silver = Rgb(214, 220, 228);
        const float k = female ? 1.3f : 1.0f;
        SpriteBuilder b(id, kPortraitSize, kPortraitSize);
        for (float side : {-1.0f, 1.0f}) {
            const float x = g.cx + side * (g.earX() + 0.5f);
            // The drawn ear ends 7.5 below earY, so the earring is fixed 1.5 pixels above the
            // bottom of the lobe.
            const float y = g.earY() + 6;
            switch (index) {
            case 0: b.Over(Circle(x, y, 1.9f * k), gold); break;
            case 1: b.Over(Circle(x, y, 2.1f * k), silver); break;
            case 2: b.Over(Ring(Circle(x, y + 3 * k, 3.3f * k), 1.3f), gold); break;
            default:
                b.Over(Capsule({x, y}, {x, y + 5 * k}, 0.8f), silver);
                // The ball's top is at y + 4 * k, so it overlaps the end of the 5 * k stalk and
                // leaves no gap.
                b.Over(Circle(x, y + 6 * k, 2 * k), Rgb(90, 170, 220));
                break;
            }
        }
        return b.Build();
    });
}

engine::SpriteRef EyeblackSprite(bool female, int head)
{
    CheckIndex(head >= 1 && head <= (female ? portrait::kFemaleHeads : portrait::kMaleHeads), "head", head);
    const std::string id = "portrait/" + std::string(female ? "f" : "m") + "eyeblack" + std::to_string(head);
    return Cached(id, [&] {
        const HeadGeometry g = HeadGeometryOf(female, head);
        SpriteBuilder b(id, kPortraitSize, kPortraitSize);
        for (float side : {-1.0f, 1.0f}) {
            const float x = g.cx + side * (g.eyeDx() + 0.5f);
            // The bar is centred on x and starts about 2 pixels below the eye white, which ends at
            // eyeY + 2.9.
            b.Over(RoundRect(x - 5, g.eyeY() + 5, 10, 3.6f, 1.6f), Rgb(24, 24, 28, 235));
        }
        return b.Build();
    });
}

engine::SpriteRef NecklaceSprite(int index)
{
    CheckIndex(index >= 0 && index < portrait::kNecklaces, "necklace", index);
    const std::string id = "portrait/necklace/" + std::to_string(index);
    return Cached(id, [&] {
        SpriteBuilder b(id, kPortraitSize, kPortraitSize);
        // Keeps the part of the oval from y 96 to its bottom at 108. Index 1 gets the thicker
        // chain.
        const Shape arc = Below(Ring(Ellipse(64, 92, 14, 16), index == 1 ? 2.6f : 1.5f), 96);
        const engine::Rgba gold = Rgb(230, 186, 70);
        const engine::Rgba silver = Rgb(212, 218, 226);
        switch (index) {
        case 0:
        case 1: b.Over(arc, gold); break;
        case 2: b.Over(arc, silver); break;
        case 3:
            for (int i = 0; i <= 8; ++i) {
                // The angle runs from 0 to pi over nine beads: the first is at (50, 92), the fifth
                // near (64, 107) and the last at (78, 92).
                const float a = 3.14159f * static_cast<float>(i) / 8.0f;
                b.Over(Circle(64 - 14 * std::cos(a), 92 + 16 * std::sin(a) * 0.95f, 1.9f), Rgb(240, 240, 236));
            }
            break;
        default:
            b.Over(arc, gold);
            // The upright starts at 106, above the chain's lowest point at 108, so the cross hangs
            // on the chain without a gap.
            b.Over(RoundRect(62.8f, 106, 2.4f, 9, 0.6f), gold);
            b.Over(RoundRect(60, 108.5f, 8, 2.4f, 0.6f), gold);
            break;
        }
        return b.Build();
    });
}

}  // namespace pennantry::art
