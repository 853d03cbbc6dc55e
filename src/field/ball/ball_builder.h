#pragma once

namespace engine {
class Node;
}

namespace pennantry {

class BallController;
struct Ballpark;
struct BallparkTriggers;

// The ball's controller, the home-run distance and the behaviour of the
// park's edges (walls, poles, the home-run line, the foul, outfield and
// out-of-bounds lines) on the park's triggers, under `field`. Build it after
// the plate, which draws the ball and its shadow.
BallController* BuildBall(engine::Node& field, const Ballpark& park, const BallparkTriggers& triggers);

}  // namespace pennantry
