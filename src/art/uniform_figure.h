#pragma once

#include "engine/gfx/sprite.h"

namespace pennantry::art {

// A small standing player in uniform (64 x 128) whose parts are mask layers
// "_TargetHatDome", "_TargetHatBrim", "_TargetShoulder", "_TargetChest",
// "_TargetBelt", "_TargetPants1", "_TargetPants2" and "_TargetSocks", so a
// team's small-uniform material shows one of its styles on it.
engine::SpriteRef UniformFigureSprite();

}  // namespace pennantry::art
