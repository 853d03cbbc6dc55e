#pragma once

#include <array>

#include "field/park/ballpark.h"
#include "field/park/ballpark_triggers.h"
#include "field/plate/plate_builder.h"

namespace engine {
class Material;
class Node;
}  // namespace engine

namespace pennantry {

class Base;
class GameManager;
class Matchup;
class Player;
class RunnerQueries;
class Team;

// The players at the plate of a game scene: the pitcher, batter and
// catcher, handed to the controller as its roles, in the record's uniforms
// and their players' skin tones.
PlateActors AddGamePlayers(engine::Node& field, const Ballpark& park, const BallparkTriggers& triggers,
                           GameManager& game);

// The CPU team's defence: its nine fielders at their starting spots (the
// seven beyond the battery hidden in the derby), the throw, the field with
// its bases, and the coordinator, which the plate's pitcher and catcher
// and the state machine are given. Built after the runners, whom it asks.
void AddGameDefence(engine::Node& field, const Ballpark& park, const BallparkTriggers& triggers, GameManager& game,
                    const PlateActors& plate, const std::array<Base*, 4>& bases, RunnerQueries* runners);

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
