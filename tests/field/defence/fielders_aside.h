#pragma once

// For tests of the ball's flight and of the runners on their own: the
// fielders stand aside (they neither move nor catch) and the coordinator
// ends no play, so a test ends a play by hand once the ball rests (or a
// steal is run) and no runner is running.

#include <string>

#include "engine/physics/collider_2d.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "field/ball/ball_controller.h"
#include "field/defence/fielder_controller.h"
#include "field/defence/game_situation.h"
#include "field/game/game_manager.h"
#include "field/park/ballpark.h"
#include "field/runners/runner_manager.h"

namespace pennantry::defence_test {

inline void StandFieldersAside(engine::Scene& scene)
{
    for (const char* label : kFielderLabels) {
        engine::Node& n = scene.Require(std::string("Ballpark/") + label);
        n.GetComponent<FielderController>()->enabled = false;
        n.GetComponent<engine::Collider2D>()->enabled = false;
    }
    scene.Require("Ballpark/Defence/GameSituation").GetComponent<GameSituation>()->enabled = false;
}

// Ends the play when the fielders would have: true when it asked for it.
inline bool EndPlayByHand(GameManager& g)
{
    const bool resting = g.state == GameState::InPlay && BallController::Instance &&
                         BallController::Instance->state == BallState::AtRest;
    const bool running = RunnerManager::Instance && RunnerManager::Instance->AreRunnersRunning();
    if ((resting || g.state == GameState::Steal) && !running && !g.halfOver()) {
        g.UpdateGameState(GameState::EndPlay);
        return true;
    }
    return false;
}

}  // namespace pennantry::defence_test
