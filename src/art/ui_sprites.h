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
// A tab of a tab strip: chosen (white with an accent along its foot) and not.
engine::SpriteRef TabOnSprite();
engine::SpriteRef TabOffSprite();
// A check box, ticked and empty.
engine::SpriteRef CheckedSprite();
engine::SpriteRef UncheckedSprite();
// One slot of the Bytes counter.
engine::SpriteRef DigitSlotSprite();

}  // namespace pennantry::art
