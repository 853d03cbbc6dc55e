/*
 * Draws the hair layer as seen under a cap, with the face left clear except for bangs. HairSprite
 * checks the indices and wraps DrawHair in a cached lambda; DrawHair picks a shape by sex and
 * style, fills it and adds darker strands. Each style starts from Around, directly or through
 * Curls, and adds locks, braids, buns or bangs. Additions that reach past the cheek line need the
 * face cut out again afterwards.
 */
#include <string>

#include "art/portrait_art.h"
#include "art/portrait_geometry.h"
#include "art/sprite_builder.h"
#include "art/sprite_cache.h"
#include "league/player/portrait_catalogue.h"

namespace pennantry::art {
namespace {
// Hair seen around a face under a cap: a region grown around the head, with
// the face cut out, from the crown down to `bottom`.
Shape Around(const HeadGeometry& g, float bottom, float bulge)
{
    Shape grown = Ellipse(g.cx, g.cy - 4 + bulge * 0.4f, g.rx + bulge, g.ry + bulge * 0.8f);
    // The height is counted from cy - 6, so the box ends exactly at bottom, which must lie below
    // that line.
    grown = Union(std::move(grown), RoundRect(g.cx - g.rx - bulge, g.cy - 6, 2 * (g.rx + bulge), bottom - g.cy + 6,
                                              bulge > 4 ? 8 : 3));
    // Only the face is cut out, so a low bottom also fills the space beneath the chin. Nothing is
    // kept above y 22, which is lower than the cap crowns in portrait_uniform.cpp (16 to 21).
    return Below(Above(Subtract(std::move(grown), FaceShape(g)), bottom), 22);
}

Shape Curls(const HeadGeometry& g, float bottom, float bulge, float r)
{
    Shape s = Around(g, bottom - r, bulge - r * 0.5f);
    // Rows are 1.3 * r apart, less than a curl's width of 2 * r, so the curls overlap. Male style
    // 4 (r 4, bottom cy + 12) has centres at cy - 10, cy - 4.8, cy + 0.4 and cy + 5.6; the next
    // would pass the limit of cy + 8.
    for (float y = g.cy - 10; y <= bottom - r; y += r * 1.3f) {
        for (float side : {-1.0f, 1.0f}) {
            s = Union(std::move(s), Circle(g.cx + side * (g.rx + bulge - r), y, r));
        }
    }
    // With bulge 7 and r 4 a curl reaches 1 pixel inside the cheek line, so the face is cut out
    // once more.
    return Subtract(std::move(s), FaceShape(g));
}

Shape Bangs(const HeadGeometry& g, float depth)
{
    // On head 1 with depth 7 the fringe ends near y 53, 6 above the eye line at 59.
    return Intersect(FaceShape(g), Below(Above(Ellipse(g.cx - 3, g.cy - g.ry * 0.45f, g.rx * 0.95f, 14), g.cy - g.ry * 0.45f + depth), 30));
}

Shape MaleStyle(const HeadGeometry& g, int style)
{
    // Equals cy - 6, half a pixel above the top of the drawn ear.
    const float ear = g.earY() - 8;
    switch (style) {
    case 0: return Around(g, ear + 4, 3);
    case 1: return Around(g, ear + 2, 2);
    case 2: return Around(g, g.cy + 8, 5);
    case 3: return Around(g, 108, 8);
    case 4: return Curls(g, g.cy + 12, 7, 4);
    case 5: return Union(Around(g, ear + 4, 3), Subtract(RoundRect(g.cx - g.rx - 6, g.cy, 2 * g.rx + 12, 46, 8), FaceShape(g)));
    case 6: return Union(Around(g, ear + 4, 3), Bangs(g, 7));
    case 7: return Curls(g, g.cy + 14, 13, 6);
    case 8: return Around(g, g.cy + 2, 2.5f);
    default: {
        Shape s = Around(g, ear + 6, 4);
        for (float dx : {-1.0f, -0.6f, 0.6f, 1.0f}) {
            const float x = g.cx + dx * (g.rx + 5);
            s = Union(std::move(s), Capsule({x, g.cy - 8}, {x + dx * 3, 104}, 3));
        }
        return Subtract(std::move(s), FaceShape(g));
    }
    }
}

Shape FemaleStyle(const HeadGeometry& g, int style)
{
    switch (style) {
    case 0: return Union(Around(g, 110, 7), Bangs(g, 5));
    case 1: return Union(Around(g, g.cy + 4, 4), Capsule({g.cx + g.rx + 4, g.cy - 12}, {g.cx + g.rx + 12, 98}, 6));
    case 2: return Union(Around(g, g.cy + 24, 7), Bangs(g, 8));
    case 3: {
        Shape s = Around(g, g.cy + 10, 4);
        for (float side : {-1.0f, 1.0f}) {
            // Beads of radius 4 every 6 pixels overlap into a braid that runs from y 68 to 110
            // when cy is 60.
            for (float y = g.cy + 8; y < 112; y += 6) {
                s = Union(std::move(s), Circle(g.cx + side * (g.rx + 3), y, 4));
            }
        }
        return Subtract(std::move(s), FaceShape(g));
    }
    case 4: return Curls(g, 106, 11, 5);
    case 5: return Union(Around(g, g.earY() - 2, 3), Bangs(g, 10));
    case 6: return Union(Around(g, g.cy + 2, 3.5f), Circle(g.cx + g.rx + 2, g.cy - g.ry + 4, 10));
    case 7: {
        Shape s = Around(g, 96, 8);
        for (float y = g.cy + 6; y < 100; y += 9) {
            for (float side : {-1.0f, 1.0f}) {
                s = Union(std::move(s), Circle(g.cx + side * (g.rx + 9), y, 5));
            }
        }
        return Subtract(std::move(s), FaceShape(g));
    }
    default: {
        Shape s = Around(g, g.cy + 4, 4);
        for (float side : {-1.0f, 1.0f}) {
            s = Union(std::move(s), Circle(g.cx + side * (g.rx + 9), g.cy - 12, 12));
        }
        return Subtract(std::move(s), FaceShape(g));
    }
    }
}

engine::SpriteRef DrawHair(bool female, int head, int color, int style, const std::string& id)
{
    const HeadGeometry g = HeadGeometryOf(female, head);
    engine::Rgba base = HairColor(color);
    if (!female && style == 1) {
        base.a = 170;  // a buzz cut is thin: the skin shows through
    }
    const Shape hair = female ? FemaleStyle(g, style) : MaleStyle(g, style);
    SpriteBuilder b(id, kPortraitSize, kPortraitSize);
    b.Under(hair, base);
    // Darker strands give the hair some texture.
    const engine::Rgba strand{static_cast<uint8_t>(base.r * 0.72f), static_cast<uint8_t>(base.g * 0.72f),
                              static_cast<uint8_t>(base.b * 0.72f), 150};
    // Gives five strands, at dx -1, -0.5, 0, 0.5 and 1, each clipped to the hair shape so that
    // none is drawn outside it.
    for (float dx = -1; dx <= 1.01f; dx += 0.5f) {
        const float x = g.cx + dx * (g.rx + 4);
        b.Under(Intersect(hair, Capsule({x, 30}, {x + dx * 4, 112}, 0.8f)), strand);
    }
    return b.Build();
}

}  // namespace

engine::SpriteRef HairSprite(bool female, int head, int hairColor, int style)
{
    // Checking first means a bad index throws before the cache is asked.
    CheckIndex(head >= 1 && head <= (female ? portrait::kFemaleHeads : portrait::kMaleHeads), "head", head);
    CheckIndex(hairColor >= 0 && hairColor < portrait::kHairColors, "hair colour", hairColor);
    CheckIndex(style >= 0 && style < (female ? portrait::kFemaleHairStyles : portrait::kMaleHairStyles), "hair style", style);
    const std::string id = "portrait/" + std::string(female ? "f" : "m") + "hair" + std::to_string(head) + "/" +
                           std::to_string(hairColor) + "/" + std::to_string(style);
    return Cached(id, [&] { return DrawHair(female, head, hairColor, style, id); });
}

}  // namespace pennantry::art
