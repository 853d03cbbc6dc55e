#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/point.h"
#include "field/game/game_state.h"

namespace engine {
class Node;
}

namespace pennantry {

class FielderController;

// The crouching catcher behind the plate: his box takes the pitch and tells
// the state machine (PostPitch); in a steal or a ball in play the fielding
// catcher stands in for him.
//
// His box must be made after the bat's hitbox (BuildBallparkTriggers does):
// a pitch reaching both in one overlap pass is the batter's, and the
// contact's InPlay leaves nothing here to take.
class CatcherController : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Node& other) override;

    /* Set by the scene */
    engine::Node* catcher = nullptr;         // the crouching figure
    engine::Node* catcherFielder = nullptr;  // the fielding catcher
    FielderController* catcherFielderController = nullptr;
    engine::Node* catchbox = nullptr;        // the box's node, for the scene's own use

    engine::Point2 idlePosition;

private:
    void OnGameStateChanged(GameState state);
    void StandInFielder();

    engine::Event<GameState>::Subscription subscription_;
};

}  // namespace pennantry
