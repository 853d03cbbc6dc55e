#pragma once

#include "engine/anim/curve.h"
#include "engine/core/event.h"
#include "engine/core/vec2.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "field/ball/ball_state.h"
#include "field/ball/throw_arc.h"
#include "field/game/game_state.h"

namespace engine {
class Node;
class Rigidbody2D;
}  // namespace engine

namespace pennantry {

class FielderController;
class RunnerQueries;

// The one throw of the field: a fielder's release sends the ball's shadow
// along the ground toward the target at his throwing speed, with the ball
// drawn above it on the arc. A throw that flies a quarter unit past the
// distance to its target uncaught is overthrown: with a runner on the field
// the thrower is charged with one error for it, it slows each physics step
// and the nearest fielder chases it.
class Throw : public engine::Component, public ThrowRole {
public:
    static inline engine::InstanceSlot<Throw> Instance;

    explicit Throw(engine::Curve arc) : arc_(std::move(arc)) {}

    void Awake() override;
    void OnDestroy() override;
    // The errant throw's slowdown.
    void FixedUpdate() override;

    /* THE THROW */
    // Releases the ball from the thrower's release point toward the target
    // at `speed` (set by the thrower before); `s` is kept for the callers.
    void ThrowBall(float s);
    void SetTarget(engine::Node* t);
    // Aims at a point of the ground (a receiver's base while he runs there).
    void SetTargetPoint(engine::Node* t, engine::Vec2 aim);
    void ClearTarget();
    void SetThrower(engine::Node* t) { thrower = t; }
    void SetCutoff(engine::Node* t) { cutoff = t; }
    void SetBallReleaseTransform(engine::Vec2 pos);
    void SetThrowDirection();
    // The ball stops where it is: taken, or the play is over with a throw
    // still in flight (the third out made while it flew).
    void Stop();

    /* THE BALL FOLLOWS IT (ThrowRole) */
    void UpdateDistances() override { CalculateDistanceFormThrower(); }
    bool WasTargetMissed() override;
    float GetArcPoint() const override;
    // The throw went past its target: it slows down until someone takes it.
    bool Errant() const { return errant_; }
    float ballArc(float t) const override { return arc_.Evaluate(t); }
    float throwDist() const override { return throwDist_; }
    void CalculateDistanceFormThrower();

    /* FIELDS */
    engine::Node* ballparentgo = nullptr;
    engine::Node* ballgo = nullptr;
    engine::Node* shadowgo = nullptr;
    engine::Rigidbody2D* shadowBody = nullptr;
    engine::Rigidbody2D* ballBody = nullptr;
    RunnerQueries* runners = nullptr;

    engine::Node* thrower = nullptr;
    engine::Node* target = nullptr;
    engine::Vec2 aimPoint;
    float distFromThrower = 0;
    float speed = 0;
    engine::Vec2 dirNormalized;
    bool thrown = false;
    bool throwingError = false;
    bool down = false;
    bool horizontal = false;
    bool up = false;
    engine::Node* cutoff = nullptr;

private:
    void OnBallStateChanged(BallState s);
    void OnGameStateChanged(GameState s);
    FielderController* Thrower() const;

    engine::Curve arc_;
    float throwDist_ = 0;
    bool errant_ = false;
    engine::Vec2 releasedFrom_;
    engine::Event<BallState>::Subscription subscription_;
    engine::Event<GameState>::Subscription gameSubscription_;
};

// Ground-plane distance between two nodes' world positions.
float GroundDistance(const engine::Node& a, const engine::Node& b);

}  // namespace pennantry
