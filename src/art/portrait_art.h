#pragma once

#include "engine/gfx/sprite.h"

namespace pennantry::art {

// The portrait layers, drawn by code in the catalogue sizes of
// league/portrait_catalogue.h. Heads are 1-based as in the player record;
// colours 0 black, 1 brown, 2 blond, 3 red; every other index 0-based. An
// index past its catalogue throws std::out_of_range.
engine::SpriteRef HeadSprite(bool female, int head, int skinTone);
engine::SpriteRef HairSprite(bool female, int head, int hairColor, int style);
engine::SpriteRef FacialHairSprite(int head, int hairColor, int style);
engine::SpriteRef SideburnsSprite(int head, int hairColor);
engine::SpriteRef EarringSprite(bool female, int head, int index);
engine::SpriteRef EyeblackSprite(bool female, int head);
engine::SpriteRef NecklaceSprite(int index);
// The empty layer.
engine::SpriteRef BlankSprite();

// Cap shapes by head (the widget picks one by gender and head number).
enum class HatShape { M14, M2, M3, F12, F3 };
// Mask layers "_TargetDome", "_TargetBrim", "_TargetIcon".
engine::SpriteRef HatSprite(HatShape shape);
engine::SpriteRef HatShadowSprite(HatShape shape);
// Mask layers "_TargetJerseyBase", "_TargetPiping", "_TargetButtons".
engine::SpriteRef JerseySprite();

}  // namespace pennantry::art
