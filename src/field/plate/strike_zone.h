#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "field/game/game_roles.h"
#include "field/game/game_state.h"

namespace pennantry {

// The strike zone's trigger: notes whether the pitched ball touched it
// during the pitch, for the call after the pitch.
class StrikeZone : public engine::Component, public StrikeZoneRole {
public:
    static inline engine::InstanceSlot<StrikeZone> Instance;

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Node& other) override;

    bool TouchedStrikezone() const override { return touchedStrikezone; }

    bool touchedStrikezone = false;

private:
    engine::Event<GameState>::Subscription subscription_;
};

}  // namespace pennantry
