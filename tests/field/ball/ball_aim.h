#pragma once

// Aiming a batted ball whose direction draw a test forces.

#include <cmath>

#include "engine/core/vec2.h"

namespace pennantry {

// The forced direction draw (an integer in radians, 45 to 154) whose flight
// comes nearest to `degrees` from the centre line.
inline int DirectionToward(float degrees)
{
    int best = 45;
    float bestGap = 1e9f;
    for (int n = 45; n <= 154; ++n) {
        const float a = static_cast<float>(n);
        const float d = std::atan2(std::cos(a), std::fabs(std::sin(a))) * 180.0f / 3.14159265f;
        if (std::fabs(d - degrees) < bestGap) {
            bestGap = std::fabs(d - degrees);
            best = n;
        }
    }
    return best;
}

// The unit ground direction of an airborne ball launched with `direction`.
inline engine::Vec2 Heading(int direction)
{
    const float a = static_cast<float>(direction);
    return engine::Vec2{std::cos(a), std::fabs(std::sin(a))}.Normalized();
}

}  // namespace pennantry
