#pragma once

#include "engine/core/random.h"
#include "engine/physics/shape.h"
#include "field/park/ballpark.h"

// The CPU pitcher's rules as pure functions of his working ratings, so they
// can be checked without dice; the pitcher and the pitch flight draw against
// them. Ratings outside 1 to 10 take the "any other value" entries.

namespace pennantry::pitch_rules {

// Path fractions per second before the velocity rating's share.
inline constexpr float kFastballBaseSpeed = 1.2f;
inline constexpr float kChangeUpBaseSpeed = 0.99f;
inline constexpr float kSliderBaseSpeed = 0.9f;
float BaseSpeed(PitchType type);

// The base speed plus what the velocity rating adds (-0.1 at 1 to +0.6 at 10).
float GetPitchSpeed(float baseSpeed, int velo);

// The shown miles per hour of a flight speed: drawn from `low` to `high`,
// both included. A speed in no bracket (not a number) shows 88.
struct MphBracket {
    int low = 88;
    int high = 88;
};
MphBracket PitchSpeedMphBracket(float pitchSpeed);
int DrawPitchSpeedMph(float pitchSpeed, engine::Random& random);

// Which of a breaking type's seven break points the movement rating takes.
int BreakPointIndex(int movement);

// The chance in 100 that a pitch is aimed at the strike area.
int StrikeChance(int control);

// Where a pitch is aimed for a draw r of 0 to 99: the strike area below the
// chance, else inside up to 75 and outside from 76. The derby aims every
// pitch at the strike area.
enum class AimArea { Strike, Inside, Outside };
AimArea AimAreaFor(int r, int control, bool derby);

// A point drawn uniformly in the area's bounding box until it lies inside.
// An area that covers none of its box is a fault of the park's data
// (std::logic_error after many tries rather than a hang).
engine::Vec2 RandomPoint(const engine::Shape& area, engine::Random& random);

/* Fatigue */

// Pitches per fatigue step: 15 in a 6-inning game, else 18.
int PitchesPerStam(int innings);

// The pitcher's working ratings for this game; none goes below 1.
struct WorkingRatings {
    int gStam = 0;
    int gVelo = 0;
    int gControl = 0;
    int gMovement = 0;

    int Sum() const { return gStam + gVelo + gControl + gMovement; }
};

// A fatigue step is due when the pitch count is a multiple of the step (0 counts).
bool FatigueStepDue(int pitches, int pitchesPerStam);
// One step: stamina down one, then the rating the draw (0 to 2) names:
// velocity, movement, control; neither below 1.
void TireOneStep(WorkingRatings& ratings, int drawnRating);
// A tired pitcher comes out: stamina at most 3 and the four ratings below a
// third of their sum when he came in (integer division).
bool ShouldChangePitcher(const WorkingRatings& ratings, int pTotalAttr);

}  // namespace pennantry::pitch_rules
