#pragma once

#include "engine/core/vec2.h"
#include "engine/scene/component.h"
#include "field/trajectory/route_run.h"

namespace engine {
class Node;
}

namespace pennantry {

// Flies a ball and its shadow along a route: the ball on the curve through
// the route's children 0, 1 and 2 (straight from 0 to 2 for a ground ball),
// the shadow straight from 0 to 2. The two runs share one parameter, so it
// grows twice a frame. When the ball's curve ends the shadow is hidden and
// the ball is on the ground.
class TraverseTrajectory : public engine::Component {
public:
    void BallTraverseTrajectory(float ballspeed, bool gb_flag);
    void StopBall();
    void Update() override;

    engine::Node* route = nullptr;
    float tParam = 0;
    engine::Vec2 objectPosition;
    float speedModifier = 0;
    // The runs start in the next frame.
    bool coroutineAllowed = false;
    engine::Node* shadow = nullptr;
    engine::Node* ball = nullptr;
    bool is_gb = false;

private:
    void BallRunEnded(const RouteRun& run);

    RouteRun ballRun_;
    RouteRun shadowRun_;
};

}  // namespace pennantry
