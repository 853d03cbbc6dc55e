#pragma once

#include "engine/gfx/sprite.h"

namespace pennantry::art {

// Widget sprites, drawn white so an image's colour tints them; the rounded
// ones are nine-sliced and stretch to any size.
engine::SpriteRef ButtonSprite();
engine::SpriteRef ButtonPressedSprite();
engine::SpriteRef PanelSprite();
// A switch: knob right and lit when on, left and grey when off.
engine::SpriteRef ToggleOnSprite();
engine::SpriteRef ToggleOffSprite();
// One slot of the Bytes counter.
engine::SpriteRef DigitSlotSprite();

}  // namespace pennantry::art
