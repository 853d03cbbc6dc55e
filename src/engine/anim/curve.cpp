/*
 * Evaluates a curve of straight segments, relying on the constructor to reject keys that are
 * missing, not finite or not in strictly rising time.
 */
#include "engine/anim/curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

Curve::Curve() : keys_{{0, 0}} {}

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys))
{
    if (keys_.empty()) {
        throw std::invalid_argument("curve: needs at least one key");
    }
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (!std::isfinite(keys_[i].time) || !std::isfinite(keys_[i].value)) {
            throw std::invalid_argument("curve: key " + std::to_string(i) + " is not a finite number");
        }
        // Equal times are refused as well, since Evaluate divides by the gap between neighbours.
        if (i > 0 && !(keys_[i].time > keys_[i - 1].time)) {
            throw std::invalid_argument("curve: key " + std::to_string(i) + " does not come after the key before it");
        }
    }
}

float Curve::Evaluate(float t) const
{
    if (std::isnan(t) || t <= keys_.front().time) {
        return keys_.front().value;
    }
    if (t >= keys_.back().time) {
        return keys_.back().value;
    }
    // The first key strictly after t; the one before it is at or before t.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Key& k) { return x < k.time; });
    // The early returns leave t strictly between the first and last key, so next is neither begin
    // nor end.
    const Key& b = *next;
    const Key& a = *(next - 1);
    // From key (0, 2) to key (1, 6), t = 0.25 gives f = 0.25 and the value 3.
    const float f = (t - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * f;
}

}  // namespace engine
