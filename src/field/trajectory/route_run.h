#pragma once

#include "engine/core/vec2.h"

namespace engine {
class Node;
}

namespace pennantry {

// One object moving along a route, a node whose children 0 to 2 are its
// points: straight from child 0 to child 2, or on the quadratic curve
// through 0, 1 and 2. Each frame the run adds frame time x speed to a
// parameter it may share with other runs, and places its object there.
struct RouteRun {
    engine::Node* object = nullptr;
    bool curved = false;
    bool running = false;
};

// Whether `route` has the three points a run needs.
bool IsRoute(const engine::Node* route);

// One frame of a run: while `tParam` is below 1 it grows and the object is
// placed (its place kept in `objectPosition`); true then. False once the
// run is over (the parameter had reached 1): the run stops and its end
// follows.
bool StepRouteRun(RouteRun& run, const engine::Node& route, float& tParam, float step,
                  engine::Vec2& objectPosition);

}  // namespace pennantry
