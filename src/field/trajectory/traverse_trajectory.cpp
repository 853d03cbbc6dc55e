#include "field/trajectory/traverse_trajectory.h"

#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "field/ball/ball_controller.h"

namespace pennantry {

void TraverseTrajectory::BallTraverseTrajectory(float ballspeed, bool gb_flag)
{
    tParam = 0;
    speedModifier = ballspeed;
    is_gb = gb_flag;
    coroutineAllowed = true;
}

void TraverseTrajectory::StopBall()
{
    ballRun_.running = false;
    shadowRun_.running = false;
}

void TraverseTrajectory::Update()
{
    if (!IsRoute(route)) {
        return;
    }
    if (coroutineAllowed) {
        // Cleared as the runs start: one call starts one pair, not a pair a frame.
        coroutineAllowed = false;
        if (shadow != nullptr) {
            shadow->SetActive(true);
        }
        ballRun_ = {ball, !is_gb, true};
        shadowRun_ = {shadow, false, true};
    }
    const float step = static_cast<float>(engine::DeltaTime()) * speedModifier;
    for (RouteRun* run : {&ballRun_, &shadowRun_}) {
        if (run->running && !StepRouteRun(*run, *route, tParam, step, objectPosition)) {
            BallRunEnded(*run);
        }
    }
}

void TraverseTrajectory::BallRunEnded(const RouteRun& run)
{
    // Only the curve lands the ball; a straight run just ends.
    if (!run.curved) {
        return;
    }
    if (shadow != nullptr) {
        shadow->SetActive(false);
    }
    coroutineAllowed = false;
    if (BallController* b = BallController::Instance.get()) {
        b->UpdateBallState(BallState::OnGround);
    }
}

}  // namespace pennantry
