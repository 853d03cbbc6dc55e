#pragma once

#include <array>
#include <vector>

#include "field/park/ballpark.h"

namespace engine {
class Node;
}

namespace pennantry {

// The trigger nodes of one ballpark, as BuildBallparkTriggers makes them.
// The field's code adds its behaviour (the batter, the catcher, bases, zones,
// walls, lines) as components on these nodes, which hear their contacts.
struct BallparkTriggers {
    /* The plate */
    engine::Node* batter = nullptr;      // the bat's hitbox is the batter's own trigger
    engine::Node* strikeZone = nullptr;
    engine::Node* catcher = nullptr;     // the crouching catcher, whose box takes the pitch
    /* The ball, each on a body; hiding the parent hides both */
    engine::Node* ballParent = nullptr;
    engine::Node* ball = nullptr;        // tag "Ball"
    engine::Node* shadow = nullptr;      // tag "Shadow"
    /* The field */
    std::array<engine::Node*, 4> bases{};  // first, second, third, home
    engine::Node* pitcherZone = nullptr;
    engine::Node* catcherZone = nullptr;
    engine::Node* infielderZone = nullptr;
    engine::Node* outfieldZone = nullptr;
    /* Boundaries */
    std::array<engine::Node*, 2> poles{};  // left, right
    std::vector<engine::Node*> walls;
    std::vector<engine::Node*> homeRunLine;
    std::vector<engine::Node*> outfieldLine;
    std::array<engine::Node*, 2> foulLines{};  // left, right
    std::vector<engine::Node*> outOfBounds;
    engine::Node* batGround = nullptr;

    // Every trigger node in the order they were made.
    std::vector<engine::Node*> InOrder() const;
};

// Makes the triggers of a park under `parent`, which must stand at the origin
// unscaled: the field's units are the world's. Every node is shown.
//
// The order of making is the order in which triggers hear one moving
// collider that reaches several of them in the same overlap pass, so it is
// part of the rules:
//  1. the plate: the batter, the strike zone, the catcher. A pitch meeting
//     the bat in the pass the catcher's box takes it is the batter's, and one
//     touching the zone in that pass is a strike;
//  2. the ball and its shadow;
//  3. the bases (first, second, third, home);
//  4. the zones: the pitcher's, the catcher's, the middle infielders', the
//     outfield;
//  5. the boundaries: the foul poles first (a ball meeting a pole and its
//     foul line at once is fair), then the walls, the home-run line, the
//     outfield line, the foul lines and the out-of-bounds lines;
//  6. the bat's ground.
// Build them before the fielders, runners and the bat, and in one scene
// builder (or template) with every node shown: a trigger takes its place when
// it wakes, and one on a hidden node wakes only when it is first shown.
BallparkTriggers BuildBallparkTriggers(engine::Node& parent, const Ballpark& park);

}  // namespace pennantry
