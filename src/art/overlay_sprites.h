#pragma once

#include "engine/gfx/sprite.h"

namespace pennantry::art {

// The score bar's out lights: an empty ring and a lit disc (the score box's
// other marks are in scoreboard_sprites.h).
engine::SpriteRef OutLightEmptySprite();
engine::SpriteRef OutLightFillSprite();

}  // namespace pennantry::art
