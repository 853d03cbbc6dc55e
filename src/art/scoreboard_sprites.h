#pragma once

#include "engine/gfx/sprite.h"

namespace pennantry::art {

// The small marks of a score box, drawn white so an image's colour tints them.
// A base: a square standing on its corner.
engine::SpriteRef BaseSprite();
// An out: a round dot.
engine::SpriteRef OutDotSprite();
// The half-inning arrow, pointing up (an image flipped upside down points down).
engine::SpriteRef InningArrowSprite();

}  // namespace pennantry::art
