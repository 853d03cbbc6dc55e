#pragma once

#include <vector>

#include "engine/gfx/sprite.h"

namespace engine {

// Resizes straight-alpha pixels to `dw` x `dh`: area averaging where it
// shrinks, bilinear where it grows, both on premultiplied colour so that
// transparent pixels never darken the edges. The renderer draws sprites at
// their shown size from such copies, made once.
std::vector<Rgba> Resample(const std::vector<Rgba>& src, int sw, int sh, int dw, int dh);

}  // namespace engine
