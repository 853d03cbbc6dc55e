#pragma once

#include <string>

namespace engine {

// How the game writes real numbers in its texts, in one place so that every
// screen shows the same figure for the same value.

// Fixed decimals (the "F1" to "F3" of the screens, ERA's "F2"): the exact
// binary value rounded half away from zero, so 0.0625 (1/16) shows "0.063"
// and 0.625 in F2 shows "0.63". A result that rounds to zero has no sign.
// `decimals` is 0 to 9; anything else throws std::invalid_argument.
std::string FormatFixed(double value, int decimals);

// The default real format: the shortest text that reads back as the same
// value of the type it is written from, so 5.2f shows "5.2" (not the
// 5.19999980926514 of the float widened to a double) and 1.5 shows "1.5".
std::string FormatReal(float value);
std::string FormatReal(double value);

}  // namespace engine
