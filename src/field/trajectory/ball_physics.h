#pragma once

#include "engine/core/vec2.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"

namespace engine {
class Node;
}

namespace pennantry {

// The earlier batted-ball model, stepped in physics time: a launch by kind
// (with a pop-up), the flight, bounces and rest of the ball and its shadow,
// and what the field's edges do to it. No scene of the game holds it.
class BallPhysics : public engine::Component {
public:
    static inline engine::InstanceSlot<BallPhysics> Instance;

    static constexpr int grounder = 1;
    static constexpr int linedrive = 2;
    static constexpr int flyball = 3;
    static constexpr int popup = 4;

    void Awake() override;
    // Keeps where the ball starts, for Reset.
    void Start() override;
    void FixedUpdate() override;

    // Launches a ball of kind `trajectory` (1 to 4); any other kind keeps the
    // previous angle, speed and bounce.
    void SetBallTrajectory(int trajectory);
    // Only while the ball is less than 0.5 above its shadow.
    void collideWithWall();
    void collideWithPole();
    // Both hide the ball, stop the flight and end the play.
    void HomeRunHaltBall();
    void Boundary();
    void Caught() {}
    // The ball and shadow back where they started; the flight stopped.
    void Reset();

    engine::Node* ballParent = nullptr;
    engine::Node* ball = nullptr;
    engine::Node* shadow = nullptr;
    float speed = 0;
    float groundFriction = 0;
    float bounciness = 0;
    float angInc = 0;
    float angGround = 0;
    float vx = 0;
    float vy = 0;
    float vz = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    float gravity = 8.2f;
    bool ballHit = false;
    engine::Vec2 initialBallLocation;
    float hangtime = 0;
    float delta_x = 0;
    float delta_y = 0;
    engine::Vec2 landingPosition;
    engine::Node* temp_landing = nullptr;
    int skip_frames = 20;
    int frames = 0;

private:
    void Step(float dt);
    void Halt();
    void StopFlight();
};

}  // namespace pennantry
