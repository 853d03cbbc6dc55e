/*
 * Turns the flag set by activateShadow into a run of this component's own node, stepped by each
 * Update until it ends.
 */
#include "field/trajectory/shadow_trajectory.h"

#include "engine/scene/app.h"
#include "engine/scene/node.h"

namespace pennantry {

namespace {
constexpr float kShadowSpeed = 0.65f;
// A run that ends this near child 2 is the last.
constexpr float kArrived = 0.00001f;
}  // namespace

void ShadowTrajectory::activateShadow()
{
    tParam = 0;
    speedModifier = kShadowSpeed;
    coroutineAllowed = true;
}

void ShadowTrajectory::Stop()
{
    // Both flags matter: one ends the current run, the other cancels a waiting one.
    run_.running = false;
    coroutineAllowed = false;
}

void ShadowTrajectory::Update()
{
    if (!IsRoute(route)) {
        return;
    }
    if (coroutineAllowed) {
        coroutineAllowed = false;
        run_ = {&node(), false, true};
    }
    if (!run_.running) {
        return;
    }
    const float step = static_cast<float>(engine::DeltaTime()) * speedModifier;
    if (StepRouteRun(run_, *route, tParam, step, objectPosition)) {
        return;
    }
    tParam = 0;
    // Ending at 1.02 on a route 5 long leaves a gap of 0.1, so another run follows.
    coroutineAllowed = engine::Distance(node().WorldPosition(), route->Child(2).WorldPosition()) >= kArrived;
}

}  // namespace pennantry
