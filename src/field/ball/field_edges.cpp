#include "field/ball/field_edges.h"

#include "engine/physics/tags.h"
#include "engine/scene/node.h"
#include "field/ball/ball_controller.h"
#include "field/game/game_manager.h"

namespace pennantry {

namespace {

bool IsShadow(const engine::Node& n) { return n.tag == engine::kTagShadow; }

BallController* Ball() { return BallController::Instance.get(); }

}  // namespace

/* walls */

void wallCollisionHandler::Awake()
{
    subscription_ = GameManager::OnGameStateChanged.Subscribe([this](GameState s) {
        if (s == GameState::PrePitch || s == GameState::EndPlay) {
            ball = shadow = false;
        }
    });
}

void wallCollisionHandler::OnDestroy() { subscription_.Reset(); }

void wallCollisionHandler::OnCompoundEnter(engine::Node& other)
{
    if (other.tag == engine::kTagBall) {
        ball = true;
    } else if (IsShadow(other)) {
        shadow = true;
    }
    CheckRebound();
}

void wallCollisionHandler::OnCompoundExit(engine::Node& other)
{
    if (other.tag == engine::kTagBall) {
        ball = false;
    } else if (IsShadow(other)) {
        shadow = false;
    }
}

void wallCollisionHandler::CheckRebound()
{
    // Checked in the pass that found the contact, so the ball turns before
    // its next move and a low ball never slips through to the line beyond.
    if (ball && shadow && Ball() != nullptr) {
        Ball()->collideWithWall();
        ball = false;
    }
}

/* the home-run line */

void HomeRunCollider::OnCompoundEnter(engine::Node& other)
{
    if (IsShadow(other) && Ball() != nullptr) {
        Ball()->CrossedHomeRunLine();
    }
}

/* lines */

void boundary::OnCompoundEnter(engine::Node& other)
{
    BallController* b = Ball();
    const GameManager* gm = GameManager::Instance.get();
    if (!IsShadow(other) || b == nullptr || (gm != nullptr && gm->state == GameState::MidPitch)) {
        return;
    }
    // Each test reads the ball's state as the one before left it.
    if (b->state == BallState::InAir) {
        b->Boundary(BallState::InAir, OF && !foul, foul, OB);
    }
    if (b->state == BallState::Thrown) {
        b->Boundary(BallState::Thrown, OF && !foul, foul, OB);
    }
    if (b->state == BallState::OnGround) {
        b->Boundary(BallState::OnGround, OF && !foul, foul, OB);
    }
    // The batter-runner of a ball gone foul leaves the field with the
    // runners (not on the field yet).
}

/* poles */

void FoulPole::OnTriggerEnter(engine::Node& other)
{
    if (IsShadow(other) && Ball() != nullptr) {
        Ball()->collideWithPole();
    }
}

}  // namespace pennantry
