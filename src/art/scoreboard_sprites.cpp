/*
 * Draws the score box's white marks, each a single filled polygon or circle built inside a cached
 * lambda under its own id.
 */
#include "art/scoreboard_sprites.h"

#include "art/sprite_builder.h"
#include "art/sprite_cache.h"

namespace pennantry::art {

engine::SpriteRef BaseSprite()
{
    return Cached("ui/base", [] {
        SpriteBuilder b("ui/base", 48, 48);
        // The corners stop 2 pixels short of the canvas edges.
        b.Under(Polygon({{24, 2}, {46, 24}, {24, 46}, {2, 24}}), Rgb(255, 255, 255));
        return b.Build();
    });
}

engine::SpriteRef OutDotSprite()
{
    return Cached("ui/out_dot", [] {
        SpriteBuilder b("ui/out_dot", 32, 32);
        b.Under(Circle(16, 16, 14.5f), Rgb(255, 255, 255));
        return b.Build();
    });
}

engine::SpriteRef InningArrowSprite()
{
    return Cached("ui/inning_arrow", [] {
        SpriteBuilder b("ui/inning_arrow", 32, 32);
        b.Under(Polygon({{16, 4}, {30, 27}, {2, 27}}), Rgb(255, 255, 255));
        return b.Build();
    });
}

}  // namespace pennantry::art
