#pragma once

#include <array>

#include "field/defence/fielder_types.h"

namespace engine {
class Material;
class Node;
}  // namespace engine

namespace pennantry {

class FielderController;
class GameSituation;
class Player;
class RunnerQueries;
class Throw;
class Field;
struct Ballpark;
struct BallparkTriggers;

// The defence of a game scene: the field's points, the throw, the
// coordinator and the nine fielders, by FielderPosition.
struct DefenceActors {
    Field* field = nullptr;
    Throw* throwing = nullptr;
    GameSituation* coordinator = nullptr;
    std::array<FielderController*, kFielderCount> fielders{};
};

struct DefenceSetup {
    const Ballpark* park = nullptr;
    const BallparkTriggers* triggers = nullptr;
    RunnerQueries* runners = nullptr;
    // The CPU team's player at each spot (null: none) and their uniform.
    std::array<Player*, kFielderCount> players{};
    const engine::Material* jersey = nullptr;
    float difficulty = 1;
};

// Builds it all under `field` (at the origin, unscaled). The seven fielders
// beyond the battery stand at their spots, named by their labels ("1B");
// the fielding pitcher and catcher ("P", "C") are hidden until they stand
// in for the plate's figures.
DefenceActors BuildDefence(engine::Node& field, const DefenceSetup& setup);

}  // namespace pennantry
