#pragma once

#include "engine/core/color.h"

namespace engine {

// Hue in [0, 1) (a full turn), saturation and value in [0, 1].
struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;
};

Color HsvToColor(Hsv hsv, float alpha = 1);
Hsv ColorToHsv(Color c);

}  // namespace engine
