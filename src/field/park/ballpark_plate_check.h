#pragma once

#include <string>
#include <vector>

#include "engine/core/vec2.h"
#include "field/park/ballpark.h"

namespace pennantry {

// The places where the overlap passes see one pitch, flown as the game flies
// it: from the frame after the release, each frame moves the ball on by
// speed / 60 of its path until the fraction reaches 1 (so the last place lies
// a little past the aim), and each physics step's pass sees where the frame
// before put it. Six frames hold five steps: `quietFrame` (0 to 5) is where,
// counted from the first frame of the flight, the frame without a step falls.
// Ends `extraPasses` passes after the ball came to its last place.
std::vector<engine::Vec2> PitchPasses(const Ballpark& park, PitchType type, engine::Vec2 breakPoint, engine::Vec2 aim,
                                      float speed, int quietFrame, int extraPasses = 2);

// The bat's hitbox in the world, carried by a batter on his spot (mirrored
// for a left-hander), at `factor` times its base size.
engine::Shape HitboxAt(const Ballpark& park, bool leftHanded, engine::Vec2 factor);

// Checks the plate against every pitch: each type and break point, from the
// slowest to the fastest speed, aimed at the corners, edge midpoints and
// centre of each aim area, with the stepless frame anywhere in the flight:
//  - a pitch aimed at the strike area touches the strike zone no later than
//    the catcher's box takes it; one aimed off the plate never touches the
//    zone before that; the catcher's box takes every pitch;
//  - a pitch whose path crosses the bat's hitbox (the smallest and the
//    largest, of either batter) touches it no later than the catcher's box;
//  - the bound behind that: twice the ball's radius plus the thinnest
//    hitbox's height is more than a pitch moves between two passes near the
//    plate, so a pitch crossing the hitbox at any place is seen.
// Also the clips' moments in order (the swing's hitbox open for more than
// the five steps its growth counts) and the bat's ground below the batter.
// One line per problem, without the park's name.
std::vector<std::string> CheckPlate(const Ballpark& park);

}  // namespace pennantry
