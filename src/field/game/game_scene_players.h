#pragma once

#include "field/park/ballpark.h"
#include "field/park/ballpark_triggers.h"

namespace engine {
class Node;
}

namespace pennantry {

class GameManager;

// The players on the field of a game scene: the plate's pitcher, batter and
// catcher, handed to the controller as its roles, and the CPU team's
// fielders at their starting spots (hidden in the derby), in the record's
// uniforms and their players' skin tones.
void AddGamePlayers(engine::Node& field, const Ballpark& park, const BallparkTriggers& triggers, GameManager& game);

// The batting controls: the pitch button and the swing button.
void PressPitch();
void PressSwing();

}  // namespace pennantry
