/*
 * Draws the cap, the shadow it casts and the jersey. The cap and jersey put their parts on
 * separately named mask layers and then lay translucent black lines over them for seams and edges.
 * Cap and shadow take their sizes from the same CapGeometry, so they line up for each shape.
 */
#include <string>

#include "art/portrait_art.h"
#include "art/portrait_geometry.h"
#include "art/sprite_builder.h"
#include "art/sprite_cache.h"

namespace pennantry::art {
namespace {
struct CapGeometry {
    float rx;     // half width of the dome
    float top;    // crown
    float brimY;  // where the dome meets the brim
};

// The return after the switch is reached only by a value outside the enum.
CapGeometry Cap(HatShape shape)
{
    switch (shape) {
    case HatShape::M14: return {31, 19, 47};
    case HatShape::M2: return {28, 16, 46};
    case HatShape::M3: return {32, 21, 48};
    case HatShape::F12: return {28, 21, 47};
    case HatShape::F3: return {27, 20, 47};
    }
    return {30, 20, 47};
}

const char* Name(HatShape shape)
{
    switch (shape) {
    case HatShape::M14: return "M14";
    case HatShape::M2: return "M2";
    case HatShape::M3: return "M3";
    case HatShape::F12: return "F12";
    case HatShape::F3: return "F3";
    }
    return "?";
}
}  // namespace

engine::SpriteRef HatSprite(HatShape shape)
{
    const std::string id = std::string("portrait/hat/") + Name(shape);
    return Cached(id, [&] {
        const CapGeometry c = Cap(shape);
        SpriteBuilder b(id, kPortraitSize, kPortraitSize);
        // Mask returns the number by which later MaskFill calls pick the layer.
        const int dome = b.Mask("_TargetDome", {0.5f, 0.5f, 0.5f, 1});
        const int brim = b.Mask("_TargetBrim", {0.4f, 0.4f, 0.4f, 1});
        const int icon = b.Mask("_TargetIcon", {1, 1, 1, 1});
        const float h = c.brimY - c.top;
        // The oval's centre is 2 below the brim line and its half height is h + 2, so its top
        // lands on the crown: for M14, 49 - 30 = 19. The cut at brimY + 1 leaves a 2-pixel overlap
        // with the brim, which starts at brimY - 1.
        const Shape domeShape = Above(Ellipse(64, c.brimY + 2, c.rx, h + 2), c.brimY + 1);
        b.MaskFill(dome, domeShape);
        // The far side of the dome in shadow.
        b.MaskFill(dome, Intersect(domeShape, Ellipse(64 + c.rx * 0.75f, c.brimY, c.rx * 0.6f, h + 4)), 0.84f);
        const Shape brimShape = Below(Ellipse(64, c.brimY + 1, c.rx + 6, 8), c.brimY - 1);
        b.MaskFill(brim, brimShape);
        b.MaskFill(brim, Below(brimShape, c.brimY + 5.5f), 0.7f);
        const float iconY = c.top + h * 0.52f;
        b.MaskFill(icon, Circle(64, iconY, 7.5f));
        b.MaskFill(icon, Ring(Circle(64, iconY, 4.2f), 1.6f), 0.7f);
        // Seams and the button on the crown.
        b.Over(Intersect(domeShape, Capsule({64, c.top}, {64, iconY - 8}, 0.6f)), Rgb(0, 0, 0, 60));
        b.Over(Circle(64, c.top + 1.5f, 2.2f), Rgb(0, 0, 0, 70));
        b.Over(Ring(Above(Ellipse(64, c.brimY + 2, c.rx, h + 2), c.brimY + 1), 1.0f), Rgb(0, 0, 0, 50));
        return b.Build();
    });
}

engine::SpriteRef HatShadowSprite(HatShape shape)
{
    const std::string id = std::string("portrait/hatshadow/") + Name(shape);
    return Cached(id, [&] {
        const CapGeometry c = Cap(shape);
        SpriteBuilder b(id, kPortraitSize, kPortraitSize);
        // For M14 the shadow runs from 49 to 57 while the brim ends at 56, so a thin strip shows
        // below it.
        b.Under(Below(Ellipse(64, c.brimY + 4, c.rx - 2, 6), c.brimY + 2), Rgb(0, 0, 0, 80));
        return b.Build();
    });
}

engine::SpriteRef JerseySprite()
{
    return Cached("portrait/jersey", [] {
        SpriteBuilder b("portrait/jersey", kPortraitSize, kPortraitSize);
        const int base = b.Mask("_TargetJerseyBase", {1, 1, 1, 1});
        const int piping = b.Mask("_TargetPiping", {0.3f, 0.3f, 0.3f, 1});
        const int buttons = b.Mask("_TargetButtons", {0.3f, 0.3f, 0.3f, 1});
        // The notch starts at 97, above the shirt's top edge at 100, so the neckline is open at
        // the top.
        const Shape vee = Polygon({{50, 97}, {78, 97}, {64, 115}});
        // The box runs to y 164, past the 128-pixel canvas, so its lower rounded corners are never
        // seen.
        const Shape body = Subtract(RoundRect(2, 100, 124, 64, 28), vee);
        b.MaskFill(base, body);
        b.MaskFill(base, Intersect(body, Ellipse(122, 128, 30, 30)), 0.86f);
        // Clipped to the whole shirt outline and not to body, because body has the vee removed and
        // would lose the inner half of the trim.
        b.MaskFill(piping, Intersect(RoundRect(2, 100, 124, 64, 28), Ring(vee, 3.2f)));
        b.MaskFill(piping, Capsule({64, 115}, {64, 130}, 1.4f));
        b.MaskFill(buttons, Circle(60, 121, 1.9f));
        b.MaskFill(buttons, Circle(60, 127.5f, 1.9f));
        // Shoulder seams.
        b.Over(Intersect(body, Capsule({24, 104}, {30, 128}, 0.6f)), Rgb(0, 0, 0, 50));
        b.Over(Intersect(body, Capsule({104, 104}, {98, 128}, 0.6f)), Rgb(0, 0, 0, 50));
        return b.Build();
    });
}

}  // namespace pennantry::art
