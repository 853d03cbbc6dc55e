#pragma once

#include <array>

#include "field/park/ballpark.h"
#include "field/park/ballpark_triggers.h"

namespace engine {
class Material;
class Node;
}  // namespace engine

namespace pennantry {

class GameManager;
class Matchup;
class Player;
class Team;

// The players on the field of a game scene: the plate's pitcher, batter and
// catcher, handed to the controller as its roles, and the CPU team's
// fielders at their starting spots (hidden in the derby), in the record's
// uniforms and their players' skin tones.
void AddGamePlayers(engine::Node& field, const Ballpark& park, const BallparkTriggers& triggers, GameManager& game);

// The CPU team's player for each fielder spot (FielderSpot order): its
// players in roster order by position, each "SP" taking the pitcher's spot,
// so the last starter of the roster is the fielding pitcher.
std::array<Player*, kFielderCount> CpuFielders(const Team& cpu);

// The uniform the user's side wears: the one chosen on the pre-game, else
// its own (the batter's and the runners').
const engine::Material* UserJersey(const Matchup& m);

// The batting controls: the pitch button and the swing button.
void PressPitch();
void PressSwing();

}  // namespace pennantry
