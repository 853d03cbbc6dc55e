/*
 * Moves an object along a route one frame at a time; callers check IsRoute first, because
 * StepRouteRun reads the children unchecked.
 */
#include "field/trajectory/route_run.h"

#include "engine/scene/node.h"
#include "field/trajectory/path_points.h"

namespace pennantry {

bool IsRoute(const engine::Node* route) { return route != nullptr && route->ChildCount() >= 3; }

bool StepRouteRun(RouteRun& run, const engine::Node& route, float& tParam, float step, engine::Vec2& objectPosition)
{
    if (!run.running) {
        return false;
    }
    if (tParam >= 1) {
        run.running = false;
        return false;
    }
    // The end test precedes this step, so from 0.95 a step of 0.1 places the object at 1.05.
    tParam += step;
    const engine::Vec2 p0 = route.Child(0).WorldPosition();
    const engine::Vec2 p2 = route.Child(2).WorldPosition();
    objectPosition = run.curved ? CurvePoint(p0, route.Child(1).WorldPosition(), p2, tParam) : LinePoint(p0, p2, tParam);
    if (run.object != nullptr) {
        run.object->SetWorldPosition(objectPosition);
    }
    return true;
}

}  // namespace pennantry
