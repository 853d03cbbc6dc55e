/*
 * Flies a batted ball seen from above: the shadow moves over the ground and the ball is drawn
 * above it by its height. SetBallTrajectory draws the launch and raises ballHit, FixedUpdate steps
 * the flight while that flag is up, and StopFlight lowers it. Height is held as a negative z, so
 * the positive gravity pulls z back up towards 0, the ground.
 */
#include "field/trajectory/ball_physics.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "field/ball/ball_controller.h"
#include "field/ball/ball_launch.h"
#include "field/game/game_manager.h"

namespace pennantry {

namespace {
// Compared with each axis on its own, not with the total speed.
constexpr float kRestSpeed = 0.05f;
// Near enough the ground to count as landed.
constexpr float kLandedHeight = 0.1f;
// A wall stops only a ball this low above its shadow.
constexpr float kWallHeight = 0.5f;
constexpr float kWallRebound = 0.25f;

// A kind's launch angle and speed ranges and what it keeps on a bounce.
struct EarlierKind {
    float angleLow;
    float angleHigh;
    float speedLow;
    float speedHigh;
    float groundFriction;
    float bounciness;
};
// Indexed by kind minus one, so the rows must stay in the order of the constants grounder to
// popup.
constexpr EarlierKind kKinds[] = {
    {5.0f, 8.3f, 7.0f, 8.9f, 0.9f, 0.6f},     // ground ball
    {8.4f, 8.8f, 7.0f, 8.5f, 0.65f, 0.55f},   // line drive
    {8.8f, 9.1f, 7.0f, 10.5f, 0.65f, 0.5f},   // fly ball
    {9.1f, 9.49f, 7.0f, 10.0f, 0.5f, 0.4f},   // pop-up
};
}  // namespace

void BallPhysics::Awake() { Instance.Publish(this); }

void BallPhysics::Start() { initialBallLocation = node().WorldPosition(); }

void BallPhysics::SetBallTrajectory(int trajectory)
{
    engine::Random& rules = engine::RulesRandom();
    // Drawn for every launch, even when the kind is out of range and the other values stay as they
    // were.
    angGround = static_cast<float>(rules.RangeInclusive(45, 154, "ballPhysics.direction"));
    if (trajectory >= grounder && trajectory <= popup) {
        const EarlierKind& k = kKinds[trajectory - 1];
        angInc = rules.RealF(k.angleLow, k.angleHigh, "ballPhysics.launchAngle");
        speed = rules.RealF(k.speedLow, k.speedHigh, "ballPhysics.speed");
        groundFriction = k.groundFriction;
        bounciness = k.bounciness;
    }
    const Launch l = LaunchVelocity(speed, angInc, angGround, gravity);
    vx = l.vx;
    vy = l.vy;
    vz = l.vz;
    hangtime = l.hangtime;
    delta_x = l.landingOffset.x;
    delta_y = l.landingOffset.y;
    // The landing point is worked out once at launch. Later bounces and collisions do not update
    // it.
    landingPosition = node().WorldPosition() + l.landingOffset;
    if (temp_landing != nullptr) {
        temp_landing->SetWorldPosition(landingPosition);
    }
    ballHit = true;
    frames = 0;
}

void BallPhysics::FixedUpdate()
{
    if (ballHit) {
        Step(static_cast<float>(engine::DeltaTime()));
    }
}

void BallPhysics::Step(float dt)
{
    if (shadow == nullptr || ball == nullptr) {
        return;
    }
    // The ground position is read back from the shadow at each step, so moving the shadow moves
    // the flight. Height has no such source and lives only in z.
    const engine::Vec2 ground = shadow->WorldPosition();
    x = ground.x + vx * dt;
    y = ground.y + vy * dt;
    z = z + vz * dt;
    // Gravity acts after the move, so this step still used the old speed. With dt 0.02, a vz of -5
    // lifts the ball by 0.1 and then becomes -4.836.
    vz += gravity * dt;
    shadow->SetWorldPosition({x, y});
    ball->SetWorldPosition({x, y - z});
    // A bounce turns the ball but leaves it drawn where the step put it.
    if (z > 0) {
        z = 0;
        vx *= groundFriction;
        vy *= groundFriction;
        // Negative is upward, so this sends the ball up again with part of its speed: a vz of 4
        // with bounciness 0.6 becomes -2.4.
        vz = -std::fabs(vz) * bounciness;
    }
    // All three must be slow: at the top of its arc a ball has almost no vertical speed but is
    // still travelling.
    if (std::fabs(vx) < kRestSpeed && std::fabs(vy) < kRestSpeed && std::fabs(vz) < kRestSpeed) {
        StopFlight();
    }
    frames += 1;
    BallController* b = BallController::Instance.get();
    // A ball just hit is also near the ground, so the first 19 steps cannot count as a landing
    // with skip_frames at 20. The InAir test keeps later bounces from reporting it again.
    if (std::fabs(z) < kLandedHeight && frames >= skip_frames && b != nullptr && b->state == BallState::InAir) {
        b->UpdateBallState(BallState::OnGround);
    }
}

void BallPhysics::collideWithWall()
{
    if (ball == nullptr || shadow == nullptr || ball->WorldPosition().y - shadow->WorldPosition().y >= kWallHeight) {
        return;
    }
    // The ball keeps a quarter of its speed. vx turns round, 4 becoming -1, but vy always ends
    // negative: both 8 and -8 become -2.
    vx *= -kWallRebound;
    vy = -std::fabs(vy * kWallRebound);
}

// vz and ballHit are left alone, so the ball drops and bounces on the spot until it comes to rest.
void BallPhysics::collideWithPole()
{
    vx = 0;
    vy = 0;
}

void BallPhysics::HomeRunHaltBall() { Halt(); }

void BallPhysics::Boundary() { Halt(); }

void BallPhysics::Halt()
{
    if (ballParent != nullptr) {
        ballParent->SetActive(false);
    }
    // The flight is stopped before the state changes, so whatever EndPlay sets off finds the ball
    // at rest.
    StopFlight();
    if (GameManager* gm = GameManager::Instance.get()) {
        gm->UpdateGameState(GameState::EndPlay);
    }
}

void BallPhysics::Reset()
{
    node().SetWorldPosition(initialBallLocation);
    if (shadow != nullptr) {
        shadow->SetWorldPosition(initialBallLocation);
    }
    StopFlight();
}

// Leaves the positions and z as they are; only the motion ends.
void BallPhysics::StopFlight()
{
    ballHit = false;
    vx = vy = vz = 0;
}

}  // namespace pennantry
