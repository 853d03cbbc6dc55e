/*
 * Remembers whether the pitched ball entered the zone during MidPitch.
 */
#include "field/plate/strike_zone.h"

#include "engine/physics/tags.h"
#include "engine/scene/node.h"
#include "field/game/game_manager.h"

namespace pennantry {

void StrikeZone::Awake()
{
    Instance.Publish(this);
    subscription_ = GameManager::OnGameStateChanged.Subscribe([this](GameState s) {
        // The mark outlives MidPitch so that the call can still read it, and is dropped before the
        // next pitch.
        if (s == GameState::InPlay || s == GameState::EndPlay) {
            touchedStrikezone = false;
        }
    });
}

void StrikeZone::OnDestroy() { subscription_.Reset(); }

void StrikeZone::OnTriggerEnter(engine::Node& other)
{
    // The shadow follows the pitch too, and must not make a strike.
    if (other.tag != engine::kTagBall) {
        return;
    }
    const GameManager* gm = GameManager::Instance.get();
    // A ball crossing the zone in another state, such as a batted one, leaves no mark.
    if (gm != nullptr && gm->state == GameState::MidPitch) {
        touchedStrikezone = true;
    }
}

}  // namespace pennantry
