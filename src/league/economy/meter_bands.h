#pragma once

#include <climits>
#include <optional>
#include <span>

namespace pennantry {

// A Bytes multiplier for the scores low to high, both included.
struct MultiplierBand {
    int low;
    int high;
    float multiplier;
};

// The multiplier of the band holding `score`, or none when no band does.
inline std::optional<float> FindBand(std::span<const MultiplierBand> bands, int score)
{
    for (const MultiplierBand& band : bands) {
        if (score >= band.low && score <= band.high) {
            return band.multiplier;
        }
    }
    return std::nullopt;
}

}  // namespace pennantry
