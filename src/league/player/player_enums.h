#pragma once

namespace pennantry {

// Members are numbered from 0 in this order; saves write them by name.
enum class Gender { male, female };

enum class Handedness { left, right };

// Roster categories: corner and middle infield, outfield, catcher, starters, relievers.
enum class positionCategory { CIF, MIF, OF, C, SP, RP };

// The kind of a per-game line.
enum class position { pitcher, batter };

}  // namespace pennantry
