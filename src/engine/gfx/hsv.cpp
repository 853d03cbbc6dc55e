/*
 * Converts colours between RGB and hue, saturation and value, with hue as a fraction of a turn
 * split into six sectors. Alpha passes through unchanged one way and is dropped the other.
 */
#include "engine/gfx/hsv.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color HsvToColor(Hsv hsv, float alpha)
{
    // Wraps any finite hue into one turn: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    float h = hsv.h - std::floor(hsv.h);
    const float s = std::clamp(hsv.s, 0.0f, 1.0f);
    const float v = std::clamp(hsv.v, 0.0f, 1.0f);
    const float x = h * 6.0f;
    // A tiny negative hue can round up to exactly 1 above, making x 6; the cap keeps it in the
    // last sector, which ends at red.
    const int sector = std::min(static_cast<int>(x), 5);
    const float f = x - static_cast<float>(sector);
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
    }
}

Hsv ColorToHsv(Color c)
{
    const float mx = std::max({c.r, c.g, c.b});
    const float mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    // Black has no maximum to divide by, so its saturation is 0; greys keep hue 0.
    Hsv out{0, mx > 0 ? d / mx : 0, mx};
    if (d > 0) {
        float h;
        if (mx == c.r) {
            h = (c.g - c.b) / d;
        } else if (mx == c.g) {
            h = 2 + (c.b - c.r) / d;
        } else {
            h = 4 + (c.r - c.g) / d;
        }
        h /= 6;
        // Only the red branch can go negative: (1, 0, 0.5) gives -0.5 / 6, which wraps to about
        // 0.917.
        out.h = h < 0 ? h + 1 : h;
    }
    return out;
}

}  // namespace engine
