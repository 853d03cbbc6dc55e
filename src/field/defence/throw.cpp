/*
 * Moves the ball's shadow along the ground from thrower to aim point and judges when it has gone
 * too far. The thrower, target and speed must be set before ThrowBall, which fixes the direction
 * and length and hands the throw to the ball controller. While it flies, UpdateDistances has to
 * run before WasTargetMissed or GetArcPoint, since both read the stored distance. Stop ends the
 * flight, and it also runs when the ball is caught or a play ends mid-throw.
 */
#include "field/defence/throw.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/node.h"
#include "field/ball/ball_controller.h"
#include "field/defence/defence_roles.h"
#include "field/defence/fielder_controller.h"
#include "field/defence/game_situation.h"
#include "field/game/game_manager.h"

namespace pennantry {

namespace {

// A throw is overthrown this far past the distance to its target.
constexpr float kMissMargin = 0.25f;
// An errant throw keeps this much of its speed each physics step.
constexpr float kErrantSlowdown = 0.75f;

}  // namespace

float GroundDistance(const engine::Node& a, const engine::Node& b)
{
    return engine::Distance(a.WorldPosition(), b.WorldPosition());
}

void Throw::Awake()
{
    Instance.Publish(this);
    subscription_ = BallController::OnBallStateChanged.Subscribe([this](BallState s) { OnBallStateChanged(s); });
    gameSubscription_ = GameManager::OnGameStateChanged.Subscribe([this](GameState s) { OnGameStateChanged(s); });
}

void Throw::OnDestroy()
{
    subscription_.Reset();
    gameSubscription_.Reset();
}

// Clears the flight flags and detaches the throw from the ball controller. Thrower, target and
// speed are left as they were.
void Throw::Stop()
{
    for (engine::Rigidbody2D* body : {shadowBody, ballBody}) {
        if (body != nullptr) {
            body->SetVelocity({0, 0});
        }
    }
    thrown = false;
    throwingError = false;
    errant_ = false;
    if (BallController::Instance) {
        BallController::Instance->SetThrow(nullptr);
    }
}

void Throw::OnBallStateChanged(BallState s)
{
    if (s == BallState::Caught) {
        Stop();
    } else if (s == BallState::Thrown) {
        up = down = horizontal = false;
    }
}

void Throw::OnGameStateChanged(GameState s)
{
    // Otherwise the shadow's body keeps the throw's velocity into the next
    // play and carries the next batted ball's shadow away once it rests.
    if (s == GameState::EndPlay && thrown) {
        Stop();
    }
}

void Throw::FixedUpdate()
{
    // Slowed whether or not it was charged: with nobody on base an errant
    // throw is no error, but it must still come to rest to be chased down.
    if (!errant_) {
        return;
    }
    // The loss compounds: a speed of 8 becomes 6, then 4.5. The field itself is overwritten, so
    // the next throw needs its speed set afresh.
    speed *= kErrantSlowdown;
    if (shadowBody != nullptr) {
        shadowBody->SetVelocity(dirNormalized * speed);
    }
}

void Throw::SetTarget(engine::Node* t)
{
    target = t;
    // A null target leaves the old aim point in place, but SetThrowDirection then zeroes the
    // direction.
    if (t != nullptr) {
        aimPoint = t->WorldPosition();
    }
    SetThrowDirection();
}

void Throw::SetTargetPoint(engine::Node* t, engine::Vec2 aim)
{
    target = t;
    aimPoint = aim;
    SetThrowDirection();
}

void Throw::ClearTarget()
{
    target = nullptr;
    dirNormalized = {};
}

void Throw::SetThrowDirection()
{
    if (thrower == nullptr || target == nullptr) {
        dirNormalized = {};
        return;
    }
    dirNormalized = (aimPoint - thrower->WorldPosition()).Normalized();
}

void Throw::SetBallReleaseTransform(engine::Vec2 pos)
{
    for (engine::Node* n : {ballgo, shadowgo}) {
        if (n != nullptr) {
            n->SetWorldPosition(pos);
        }
    }
}

// Without a thrower, target or shadow nothing changes, and no Thrown state is raised.
void Throw::ThrowBall(float s)
{
    (void)s;
    if (thrower == nullptr || target == nullptr || shadowgo == nullptr) {
        return;
    }
    // The direction starts at the shadow, where the ball is released, while the length below is
    // measured from the thrower because distFromThrower is measured from him too.
    const engine::Vec2 from = shadowgo->WorldPosition();
    releasedFrom_ = from;
    dirNormalized = (aimPoint - from).Normalized();
    if (ballparentgo != nullptr) {
        ballparentgo->SetActive(true);
    }
    throwDist_ = engine::Distance(thrower->WorldPosition(), aimPoint);
    distFromThrower = 0;
    if (shadowBody != nullptr) {
        shadowBody->SetVelocity(dirNormalized * speed);
    }
    thrown = true;
    throwingError = false;
    errant_ = false;
    if (BallController::Instance) {
        // The overthrown flag is cleared and the throw attached before the Thrown state is raised,
        // so that listeners find both already in place.
        BallController::Instance->overthrown = false;
        BallController::Instance->SetThrow(this);
        BallController::Instance->UpdateBallState(BallState::Thrown);
    }
    up = down = horizontal = false;
}

void Throw::CalculateDistanceFormThrower()
{
    if (shadowgo != nullptr && thrower != nullptr) {
        distFromThrower = GroundDistance(*shadowgo, *thrower);
    }
}

// Compares the last stored distance with the throw's length: a throw of 20 units is still good at
// 20.25 and missed beyond it. Once missed, each further call reports the loose ball again until
// Stop or a new throw.
bool Throw::WasTargetMissed()
{
    if (distFromThrower <= throwDist_ + kMissMargin) {
        return false;
    }
    errant_ = true;
    if (BallController::Instance) {
        BallController::Instance->overthrown = true;
    }
    // throwingError keeps repeated calls from charging the same throw twice.
    if (!throwingError && runners != nullptr && runners->RunnerCount() > 0) {
        throwingError = true;
        const FielderController* f = Thrower();
        if (GameManager::Instance) {
            GameManager::Instance->ErrorCommitted(f != nullptr ? f->p : nullptr);
        }
    }
    if (GameSituation::Instance) {
        GameSituation::Instance->HandleLooseBall();
    }
    return true;
}

// Progress along the arc: 5 units into a throw of 20 gives 0.25, and an overthrow gives more than
// 1. A throw of no length counts as complete, which avoids dividing by zero.
float Throw::GetArcPoint() const { return throwDist_ > 0 ? distFromThrower / throwDist_ : 1.0f; }

FielderController* Throw::Thrower() const
{
    return thrower != nullptr ? thrower->GetComponent<FielderController>() : nullptr;
}

}  // namespace pennantry
