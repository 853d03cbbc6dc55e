// The earlier flight model stepped in physics time: a fly ball lands where
// it was predicted and comes to rest (a pop-up: the livelier kinds keep
// hopping, their last bounces never all below the rest speed), a wall turns only a low ball, and the
// edges and Reset stop it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "field/ball/ball_controller.h"
#include "field/trajectory/ball_physics.h"

namespace pennantry {
namespace {

using engine::Node;
using engine::Vec2;

class BallPhysicsTest : public ::testing::Test {
protected:
    BallPhysicsTest()
    {
        // The builder runs inside LoadSceneNow and fills in physics and controller. Both are null
        // until then.
        app.RegisterScene("flight", [this](engine::Scene& s) {
            Node* parent = s.Add("ballParent");
            // A start away from the origin, so that Reset can be seen to bring the ball back here.
            parent->position = {0, 1};
            physics = parent->AddComponent<BallPhysics>();
            physics->ballParent = parent;
            physics->ball = parent->AddChild("ball");
            physics->shadow = parent->AddChild("shadow");
            controller = physics->ball->AddComponent<BallController>();
        });
        app.LoadSceneNow("flight");
        app.RunFrame();
    }

    // Declared before app, so the random streams are in place when the app is built and outlast
    // it.
    engine::ScopedStreams streams{9};
    engine::App app;
    BallPhysics* physics = nullptr;
    BallController* controller = nullptr;
};

TEST_F(BallPhysicsTest, APopUpLandsNearItsPredictionAndComesToRest)
{
    // Direction, angle and speed are all forced, which makes the flight the same on each run.
    engine::RulesRandom().Force("ballPhysics.direction", {100});
    engine::RulesRandom().Force("ballPhysics.launchAngle", {9.2});
    engine::RulesRandom().Force("ballPhysics.speed", {9.0});
    // The loop below waits for this state to change, so it has to be InAir before the flight
    // begins.
    controller->state = BallState::InAir;
    physics->SetBallTrajectory(BallPhysics::popup);
    ASSERT_TRUE(physics->ballHit);
    EXPECT_EQ(physics->groundFriction, 0.5f);
    // Height speed is negative on the way up.
    EXPECT_LT(physics->vz, 0.0f) << "rising";
    const Vec2 predicted = physics->landingPosition;
    int steps = 0;
    // Counts physics steps, not drawn frames, and the limit of 2000 ends the wait if the ball does
    // not land.
    while (controller->state == BallState::InAir && steps < 2000) {
        app.RunFrame();
        steps = physics->frames;
    }
    EXPECT_EQ(controller->state, BallState::OnGround);
    EXPECT_GE(physics->frames, physics->skip_frames);
    // The shadow marks the ball's place on the ground, so it is the shadow that is compared with
    // the prediction.
    EXPECT_LT(engine::Distance(physics->shadow->WorldPosition(), predicted), 0.3f);
    // Landing is not the end: the ball bounces and rolls on until ballHit drops.
    for (int i = 0; i < 3000 && physics->ballHit; ++i) {
        app.RunFrame();
    }
    EXPECT_FALSE(physics->ballHit);
    EXPECT_EQ(physics->vx, 0.0f);
}

TEST_F(BallPhysicsTest, AWallTurnsOnlyALowBallAndTheEdgesAndResetStopIt)
{
    physics->SetBallTrajectory(BallPhysics::grounder);
    physics->vx = 2;
    physics->vy = 4;
    // The height is the ball's y less the shadow's: 3 - 2 = 1 clears the wall, while 2.2 - 2 = 0.2
    // below is low enough to be turned.
    physics->ball->SetWorldPosition({0, 3});
    physics->shadow->SetWorldPosition({0, 2});
    physics->collideWithWall();
    EXPECT_EQ(physics->vx, 2.0f) << "a ball 1 above its shadow flies over";
    physics->ball->SetWorldPosition({0, 2.2f});
    physics->collideWithWall();
    // The wall reverses both speeds and keeps a quarter of them: 2 becomes -0.5 and 4 becomes -1.
    EXPECT_EQ(physics->vx, -0.5f);
    EXPECT_EQ(physics->vy, -1.0f);
    physics->collideWithPole();
    EXPECT_EQ(physics->vy, 0.0f);

    physics->Boundary();
    EXPECT_FALSE(physics->ballHit);
    EXPECT_FALSE(physics->ballParent->activeSelf());
    // Boundary has hidden the parent, so it is switched on again before the next flight.
    physics->ballParent->SetActive(true);
    physics->SetBallTrajectory(7);
    // 0.9 is the grounder's friction from the first launch. The kind 7 matches none and sets
    // nothing.
    EXPECT_EQ(physics->groundFriction, 0.9f) << "an unknown kind keeps the last one's values";
    app.RunFrames(5);
    physics->Reset();
    EXPECT_FALSE(physics->ballHit);
    // The component sits on ballParent, so this is the place given to the parent when the scene
    // was built.
    EXPECT_EQ(physics->node().WorldPosition(), (Vec2{0, 1}));
    EXPECT_EQ(physics->shadow->WorldPosition(), (Vec2{0, 1}));
}

}  // namespace
}  // namespace pennantry
