#pragma once

#include "engine/core/vec2.h"
#include "engine/scene/component.h"
#include "field/trajectory/route_run.h"

namespace engine {
class Node;
}

namespace pennantry {

// Moves its own object, a shadow, straight from the route's child 0 to its
// child 2, again and again, until a run ends on child 2 or it is stopped.
class ShadowTrajectory : public engine::Component {
public:
    // From the start at 0.65 a second.
    void activateShadow();
    void Stop();
    void Update() override;

    engine::Node* route = nullptr;
    float tParam = 0;
    engine::Vec2 objectPosition;
    float speedModifier = 0;
    // A run starts in the next frame.
    bool coroutineAllowed = false;

private:
    RouteRun run_;
};

}  // namespace pennantry
