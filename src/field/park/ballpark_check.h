#pragma once

#include <string>
#include <vector>

#include "field/park/ballpark.h"

namespace pennantry {

// Checks a ballpark's geometry against what the played game relies on:
//  - every aim area lies inside the catcher's box (and the strike aim inside
//    the strike zone), and the catcher's box lies behind where the bat meets
//    the ball;
//  - in every fair direction a wall stops a low ball at the fence, the
//    home-run line lies beyond every wall, and nothing beyond it (no wall,
//    no pole) can send a ball back; the outfield line lies beyond that;
//  - the foul lines start beyond where the ball is hit and end at the poles;
//  - each fielder's throwing points lie outside his own trigger;
//  - every line, wall and pole is thicker than a ball's travel in one step;
//  - the diamond's distances, the fence markers' feet, the fielders' and
//    relay spots inside the park, and runners on their lead-offs touching
//    their bases;
//  - the hitting camera frames the pitch from release to the catcher, the
//    field camera home plate and the whole fence;
//  - every pitch seen by the bat, the strike zone and the catcher as the
//    game will see it, the clips' moments and the bat's ground (CheckPlate).
// Returns one line per problem, each naming the park; empty when sound.
std::vector<std::string> CheckBallpark(const Ballpark& park);

}  // namespace pennantry
