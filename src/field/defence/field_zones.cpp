/*
 * Turns trigger exits from the field's zones into orders for the GameSituation coordinator. While
 * the game is in play, an outfield zone halts an outfielder who leaves it; the other kinds wait
 * for the ball's shadow and have one role reassigned. Nothing is remembered between exits.
 */
#include "field/defence/field_zones.h"

#include "engine/physics/tags.h"
#include "engine/scene/node.h"
#include "field/ball/ball_controller.h"
#include "field/defence/fielder_controller.h"
#include "field/defence/game_situation.h"
#include "field/game/game_manager.h"

namespace pennantry {

void FieldZone::OnTriggerExit(engine::Node& other)
{
    GameSituation* gs = GameSituation::Instance.get();
    const GameManager* gm = GameManager::Instance.get();
    // A pitch crosses the zones too: only a ball in play counts.
    if (gs == nullptr || gm == nullptr || gm->state != GameState::InPlay) {
        return;
    }
    // The outfield kind watches fielders, not the ball, and returns early, so the switch below
    // only ever acts for the other three kinds.
    if (kind_ == Kind::Outfield) {
        if (other.tag != engine::kTagFielder) {
            return;
        }
        FielderController* f = other.GetComponent<FielderController>();
        if (f != nullptr && PlaysOutfield(f->p)) {
            gs->HaltOutfielder(*f);
        }
        return;
    }
    const BallController* ball = BallController::Instance.get();
    if (other.tag != engine::kTagShadow || ball == nullptr || ball->state == BallState::Thrown) {
        return;
    }
    switch (kind_) {
    case Kind::Catcher: gs->ReassignCatcher(); break;
    case Kind::Pitcher: gs->ReassignPitcher(); break;
    case Kind::InfielderCutoff: gs->ReassignMIF(); break;
    case Kind::Outfield: break;
    }
}

}  // namespace pennantry
