#pragma once

#include "league/core/pennantry_settings.h"

// The batter's rules as pure functions: the hitbox's factors, the timing
// text and the kind of batted ball a contact rolls.

namespace pennantry::swing_rules {

// The kinds of batted ball.
inline constexpr int kGroundBall = 1;
inline constexpr int kLineDrive = 2;
inline constexpr int kFlyBall = 3;

// Per-mille weights of the kinds before timing and rating.
inline constexpr int GB_base = 430;
inline constexpr int LD_base = 210;
inline constexpr int FB_base = 360;

// The hitbox's growth per counted step of a swing, and how many steps count.
inline constexpr float kHitboxGrowthX = 1.06f;
inline constexpr float kHitboxGrowthY = 1.09f;
inline constexpr int kLastCountedStep = 5;

// The hitbox factor of the batter's hit rating: 0.8 at 1 or less to 1.1 at 10 or more.
float BatterHitFactor(int hit);
// The hitbox factor of the difficulty: easy 1.2, hard 0.8, otherwise 1.
float DifficultyHitboxFactor(PennantrySettings::Difficulty difficulty);

// "PERFECT!", "GOOD", "OK" for the first three timings, else "BAD!".
const char* GetHitTiming(int hitOnFrame);

// Ground ball, line drive and fly ball weights in 1000; they always sum to
// 1000, and one may be negative.
struct HitWeights {
    int gb = GB_base;
    int ld = LD_base;
    int fb = FB_base;
};
// The base weights moved by the timing (3 and later share a row).
HitWeights TimingWeights(int hitOnFrame);
// Adds the hit rating's shares (ratings outside 1 to 10 add nothing).
HitWeights DetermineBatterAttrImpact(int hit, HitWeights w);
// The kind for a draw r of 0 to 999: below gb a ground ball, up to gb + ld a
// line drive, above a fly ball (no line drives when ld is negative).
int HitKindFor(int r, const HitWeights& w);
// The derby's kind: a line drive for timings 0 to 2, else a fly ball.
int DerbyHitKind(int hitOnFrame);

}  // namespace pennantry::swing_rules
