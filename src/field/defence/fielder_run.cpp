/*
 * Moves a fielder toward f_.target one frame at a time, turning him and choosing his animation on
 * the way. Each call of Run may first re-aim at the ball, then either marks the run Complete or
 * takes one step. The progress in current lives on between calls, so Reset has to come before a
 * run that should start from a standstill.
 */
#include "field/defence/fielder_run.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "field/ball/ball_controller.h"
#include "field/defence/fielder_controller.h"

namespace pennantry {

namespace {

// Within this of the target the run is over.
constexpr float kArrived = 0.02f;
// A run this much nearer sideways than up or down is drawn sideways.
constexpr float kSidewaysBias = 0.15f;
constexpr float kRunScale = 2.8f;

}  // namespace

fielderRun::fielderRun(FielderController& f, float speedIn, engine::Curve curveIn)
    : speed(speedIn), curve(std::move(curveIn)), f_(f)
{
}

void fielderRun::Run(float dt)
{
    engine::Node& n = f_.node();
    const BallController* ball = BallController::Instance.get();
    if (f_.targettingBall && ball != nullptr && ball->shadow != nullptr &&
        (ball->state == BallState::OnGround || ball->state == BallState::AtRest)) {
        f_.target = ball->shadow->WorldPosition();
    }
    const engine::Vec2 at = n.WorldPosition();
    const engine::Vec2 toTarget = f_.target - at;
    if (toTarget.Length() < kArrived) {
        f_.substate = FielderSubState::Complete;
        return;
    }
    dirNormalized = toTarget.Normalized();
    if (std::fabs(dirNormalized.x) + kSidewaysBias > std::fabs(dirNormalized.y)) {
        const float facing = dirNormalized.x < 0 ? -kRunScale : kRunScale;
        if ((n.scale.x < 0) != (facing < 0) || std::fabs(n.scale.x) != kRunScale) {
            n.scale = {facing, kRunScale};
        }
        // The sign of the x scale already shows left or right, so speed_x is a plain 1; speed_y
        // has no mirror and carries its own sign.
        f_.SetAnim("speed_x", 1.0f);
        f_.SetAnim("horizontal", true);
        f_.SetAnim("vertical", false);
    } else {
        f_.SetAnim("speed_y", dirNormalized.y);
        f_.SetAnim("vertical", true);
        f_.SetAnim("horizontal", false);
        n.scale = {kRunScale, kRunScale};
    }
    // Progress grows by speed times dt and stops at 1: at speed 4 and dt 0.05 it gains 0.2 a frame
    // and is full after five.
    current = std::min(1.0f, current + speed * dt);
    // Never past the target: a fast run would otherwise circle it.
    const float step = std::min(toTarget.Length(), dt * speed * curve.Evaluate(current));
    n.SetWorldPosition(at + dirNormalized * step);
}

}  // namespace pennantry
