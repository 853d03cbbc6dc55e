/*
 * Supplies the measurements, face outline and colours that the portrait layers share. The head,
 * hair and facial hair take their positions from the same HeadGeometry and fill or cut the same
 * FaceShape, which keeps separately drawn sprites aligned. Unknown heads and hair colours throw
 * std::out_of_range, while an unknown skin tone falls back to the last colour.
 */
#include "art/portrait_geometry.h"

#include <stdexcept>
#include <string>

#include "art/sprite_builder.h"

namespace pennantry::art {

// The values are positional: centre, half width, half height, jaw, chin, female. Reordering the
// struct's fields would silently change the faces.
HeadGeometry MaleHead(int head)
{
    switch (head) {
    case 1: return {64, 60, 26, 31, 0.2f, 0, false};
    case 2: return {64, 60, 24, 34, 0.1f, 0.1f, false};
    case 3: return {64, 61, 28, 30, 1.0f, 0, false};
    case 4: return {64, 60, 29, 30, 0.4f, 0, false};
    default: throw std::out_of_range("no male head " + std::to_string(head));
    }
}

HeadGeometry FemaleHead(int head)
{
    switch (head) {
    case 1: return {64, 60, 25, 30, 0, 0.1f, true};
    case 2: return {64, 60, 23, 32, 0, 0.2f, true};
    case 3: return {64, 60, 25, 31, 0, 0.45f, true};
    default: throw std::out_of_range("no female head " + std::to_string(head));
    }
}

HeadGeometry HeadGeometryOf(bool female, int head) { return female ? FemaleHead(head) : MaleHead(head); }

Shape FaceShape(const HeadGeometry& g)
{
    // An oval, squared off at the jaw by a rounded box and pinched at the chin.
    Shape face = Ellipse(g.cx, g.cy, g.rx, g.ry);
    if (g.jaw > 0) {
        // Head 3 (rx 28, ry 30, jaw 1) gets a box 53.2 wide and 29.4 high with corner radius 5,
        // which ends just above the chin.
        const float w = g.rx * (1.6f + 0.3f * g.jaw);
        const float top = g.cy;
        face = Union(std::move(face), RoundRect(g.cx - w / 2, top, w, g.ry * (0.95f + 0.03f * g.jaw), 10 - 5 * g.jaw));
    }
    if (g.chin > 0) {
        const float pinch = g.rx * g.chin;
        // The triangle's other two sides lie 2 pixels beyond the oval, so only the slanted side
        // cuts the face. On female head 3 the pinch is 25 * 0.45 = 11.25, and the two triangles
        // leave 15.5 pixels between them at the base.
        face = Subtract(std::move(face),
                        Polygon({{g.cx - g.rx - 2, g.cy + g.ry * 0.25f},
                                 {g.cx - g.rx + pinch + 6, g.chinY() + 2},
                                 {g.cx - g.rx - 2, g.chinY() + 2}}));
        face = Subtract(std::move(face),
                        Polygon({{g.cx + g.rx + 2, g.cy + g.ry * 0.25f},
                                 {g.cx + g.rx + 2, g.chinY() + 2},
                                 {g.cx + g.rx - pinch - 6, g.chinY() + 2}}));
    }
    return face;
}

void CheckIndex(bool ok, const char* what, int value)
{
    if (!ok) {
        throw std::out_of_range(std::string("no ") + what + " " + std::to_string(value));
    }
}

engine::Rgba SkinColor(int skinTone)
{
    switch (skinTone) {
    case 0: return Rgb(238, 174, 147);
    case 1: return Rgb(125, 85, 72);
    case 2: return Rgb(193, 128, 96);
    default: return Rgb(195, 156, 113);
    }
}

engine::Rgba HairColor(int hairColor)
{
    switch (hairColor) {
    case 0: return Rgb(38, 32, 30);
    case 1: return Rgb(102, 66, 38);
    case 2: return Rgb(214, 180, 104);
    case 3: return Rgb(168, 72, 36);
    default: throw std::out_of_range("no hair colour " + std::to_string(hairColor));
    }
}

}  // namespace pennantry::art
