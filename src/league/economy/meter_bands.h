#pragma once

#include <climits>
#include <optional>
#include <span>

namespace pennantry {

// A value for the scores low to high, both included. The meters' rules are
// tables of these bands, read through FindBand.
template <typename Value>
struct Band {
    int low;
    int high;
    Value value;
};

// A Bytes multiplier for a band of scores.
using MultiplierBand = Band<float>;

// The value of the first band holding `score`, or none when no band does.
template <typename Value>
std::optional<Value> FindBand(std::span<const Band<Value>> bands, int score)
{
    for (const Band<Value>& band : bands) {
        if (score >= band.low && score <= band.high) {
            return band.value;
        }
    }
    return std::nullopt;
}

}  // namespace pennantry
