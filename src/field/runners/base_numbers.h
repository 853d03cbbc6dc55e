#pragma once

namespace pennantry {

// The field's bases as the bases and the defence name them. Runners count
// bases as numbers instead: 0 is home plate as the batter's starting point,
// 1 first, 2 second, 3 third, 4 home plate as the scoring base, so that a
// base's number is its value + 1.
enum class Bases { First, Second, Third, Home };

inline constexpr int BaseNumber(Bases b) { return static_cast<int>(b) + 1; }

}  // namespace pennantry
