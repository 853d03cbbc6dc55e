/*
 * Answers geometry questions from a park's stored data without changing it. Angles start at the
 * centre line, which is +y, so FieldDirection and AngleOf swap the usual roles of x and y. The
 * fence lookup relies on marks sorted by rising angle.
 */
#include "field/park/ballpark.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace pennantry {

engine::Vec2 FieldDirection(float angleDegrees)
{
    const float a = angleDegrees * std::numbers::pi_v<float> / 180.0f;
    return {std::sin(a), std::cos(a)};
}

engine::Vec2 Ballpark::PitchPosition(PitchType type, engine::Vec2 breakPoint, engine::Vec2 aim, float t) const
{
    const auto& path = pitchPaths[static_cast<size_t>(type)];
    const float u = 1 - t;
    if (type == PitchType::Fastball) {
        return path[0] * u + aim * t;
    }
    // The weights sum to 1, also beyond t = 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so the
    // break point pulls the curve towards itself.
    return path[1] * (u * u) + breakPoint * (2 * t * u) + aim * (t * t);
}

const std::array<engine::Vec2, kBreakPointCount>& Ballpark::BreakPoints(PitchType type) const
{
    if (type == PitchType::Fastball) {
        throw std::invalid_argument("a fastball has no break points");
    }
    // The fastball has no row, so ChangeUp (1) reads row 0.
    return breakPoints[static_cast<size_t>(type) - 1];
}

// The pointers lead into `fence` and last only until that vector is changed.
std::vector<const FenceMark*> Ballpark::Markers() const
{
    std::vector<const FenceMark*> out;
    for (const char* label : {"LF", "LCF", "CF", "RCF", "RF"}) {
        for (const FenceMark& m : fence) {
            if (m.label == label) {
                out.push_back(&m);
            }
        }
    }
    return out;
}

float Ballpark::FenceFeetAt(float angleDegrees) const
{
    if (fence.empty()) {
        return 0;
    }
    if (angleDegrees <= fence.front().angleDegrees) {
        return fence.front().feet;
    }
    for (size_t i = 1; i < fence.size(); ++i) {
        const FenceMark& a = fence[i - 1];
        const FenceMark& b = fence[i];
        if (angleDegrees <= b.angleDegrees) {
            // Halfway between marks of 330 and 370 feet, f is 0.5 and the result 350.
            const float f = (angleDegrees - a.angleDegrees) / (b.angleDegrees - a.angleDegrees);
            return a.feet + (b.feet - a.feet) * f;
        }
    }
    return fence.back().feet;
}

float Ballpark::AngleOf(engine::Vec2 p) const
{
    const engine::Vec2 d = p - homePlate;
    return std::atan2(d.x, d.y) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace pennantry
