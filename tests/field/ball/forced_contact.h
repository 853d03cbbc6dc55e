#pragma once

// Contact as the batter makes it, with the launch draws forced: the pitch is
// under way, the ball stands at `from` (its shadow on the ground, the ball at
// `height` above it) and the bat meets it.

#include "engine/core/vec2.h"
#include "engine/scene/node.h"
#include "field/ball/ball_controller.h"
#include "field/game/game_manager.h"
#include "field/harness/headless_game.h"

namespace pennantry {

inline void ForcedContact(HeadlessGame& game, int kind, int direction, float angle, float speed, engine::Vec2 from,
                          float height = 0)
{
    game.Force("ball.direction", {static_cast<double>(direction)});
    game.Force("ball.launchAngle", {angle});
    game.Force("ball.exitSpeed", {speed});
    GameManager& g = game.game();
    g.UpdateGameState(GameState::MidPitch);
    BallController& ball = *BallController::Instance;
    ball.ballParent->SetActive(true);
    ball.shadow->SetWorldPosition(from);
    ball.ball->SetWorldPosition(from + engine::Vec2{0, height});
    g.ContactMade(kind, 0);
}

}  // namespace pennantry
