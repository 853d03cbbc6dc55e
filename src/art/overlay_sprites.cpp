/*
 * Draws both out lights with one routine, a filled disc with a darker rim, so they differ in
 * colours and cache id alone.
 */
#include "art/overlay_sprites.h"

#include "art/sprite_builder.h"
#include "art/sprite_cache.h"

namespace pennantry::art {

namespace {

engine::SpriteRef OutLight(const char* id, engine::Rgba face, engine::Rgba rim)
{
    return Cached(id, [=] {
        SpriteBuilder b(id, 32, 32);
        b.Under(Circle(16, 16, 14), face);
        // The rim spans radii 12.75 to 15.25, which fits in the 16 pixels from centre to edge.
        b.Over(Ring(Circle(16, 16, 14), 2.5f), rim);
        return b.Build();
    });
}

}  // namespace

engine::SpriteRef OutLightEmptySprite()
{
    return OutLight("overlay/out_empty", Rgb(225, 226, 230), Rgb(120, 124, 132));
}

engine::SpriteRef OutLightFillSprite()
{
    return OutLight("overlay/out_fill", Rgb(214, 72, 56), Rgb(120, 30, 24));
}

}  // namespace pennantry::art
