/*
 * Draws one standing player and caches it under a single id. Skin goes into the layer beneath the
 * masks, the uniform parts into masks, and the dark details into the layer above, so a material
 * recolours the uniform alone.
 */
#include "art/uniform_figure.h"

#include "art/sprite_builder.h"
#include "art/sprite_cache.h"

namespace pennantry::art {

engine::SpriteRef UniformFigureSprite()
{
    return Cached("uniform/figure", [] {
        SpriteBuilder b("uniform/figure", 64, 128);
        const engine::Rgba skin = Rgb(198, 150, 112);
        const engine::Rgba ink = Rgb(30, 30, 34);
        // Head, neck and forearms under the uniform.
        b.Under(Circle(32, 22, 10), skin);
        b.Under(RoundRect(28, 28, 8, 10, 3), skin);
        b.Under(Capsule({15, 50}, {13, 66}, 3.6f), skin);
        b.Under(Capsule({49, 50}, {51, 66}, 3.6f), skin);
        // The order of these calls fixes the order of the mask layers in the sprite.
        const int dome = b.Mask("_TargetHatDome", {0.5f, 0.5f, 0.5f, 1});
        const int brim = b.Mask("_TargetHatBrim", {0.4f, 0.4f, 0.4f, 1});
        const int shoulder = b.Mask("_TargetShoulder", {1, 1, 1, 1});
        const int chest = b.Mask("_TargetChest", {1, 1, 1, 1});
        const int belt = b.Mask("_TargetBelt", {0.3f, 0.3f, 0.3f, 1});
        const int pants1 = b.Mask("_TargetPants1", {1, 1, 1, 1});
        const int pants2 = b.Mask("_TargetPants2", {1, 1, 1, 1});
        const int socks = b.Mask("_TargetSocks", {0.3f, 0.3f, 0.3f, 1});
        // The dome is cut off at y 19 and the brim starts at 17, so the overlap leaves no gap.
        b.MaskFill(dome, Above(Ellipse(32, 20, 11, 10), 19));
        b.MaskFill(brim, RoundRect(26, 17, 22, 4, 2));
        // Both sleeves fill one mask and take one colour, whereas the trouser legs have a mask
        // each and can differ.
        b.MaskFill(shoulder, Capsule({20, 40}, {15, 52}, 5.5f));
        b.MaskFill(shoulder, Capsule({44, 40}, {49, 52}, 5.5f));
        b.MaskFill(chest, RoundRect(19, 35, 26, 32, 6));
        // The belt, y 64 to 69, overlaps the shirt ending at 67 and the trousers starting at 68.
        b.MaskFill(belt, RoundRect(19, 64, 26, 5, 1));
        b.MaskFill(pants1, RoundRect(19, 68, 12, 30, 3));
        b.MaskFill(pants2, RoundRect(33, 68, 12, 30, 3));
        b.MaskFill(socks, RoundRect(20, 96, 10, 16, 2));
        b.MaskFill(socks, RoundRect(34, 96, 10, 16, 2));
        // Shoes, the shirt's seam and an outline of the cap over everything.
        b.Over(RoundRect(18, 110, 14, 7, 3), ink);
        b.Over(RoundRect(32, 110, 14, 7, 3), ink);
        b.Over(Capsule({32, 37}, {32, 63}, 0.6f), Rgb(0, 0, 0, 60));
        b.Over(Circle(29, 25, 1.2f), ink);
        b.Over(Circle(35, 25, 1.2f), ink);
        return b.Build();
    });
}

}  // namespace pennantry::art
