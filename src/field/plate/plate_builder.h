#pragma once

#include "field/park/ballpark.h"
#include "field/park/ballpark_triggers.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

namespace pennantry {

class BatFlip;
class BatterController;
class CatcherController;
class Matchup;
class PennantrySettings;
class StrikeZone;
class pitchTraverseTrajectory;
class pitcherController;

// What BuildPlate made: the plate's components, which the state machine
// takes as its pitcher, pitch flight, strike zone and batter, and the
// figures' sprites, which take the teams' uniforms.
struct PlateActors {
    pitcherController* pitcher = nullptr;
    pitchTraverseTrajectory* pitchFlight = nullptr;
    StrikeZone* strikeZone = nullptr;
    BatterController* batter = nullptr;
    CatcherController* catcher = nullptr;
    BatFlip* batFlip = nullptr;
    engine::SpriteRenderer* pitcherSprite = nullptr;  // the CPU team's uniform
    engine::SpriteRenderer* catcherSprite = nullptr;
    engine::SpriteRenderer* batterSprite = nullptr;   // the user's
};

// Puts the plate's actors on a park's triggers, made by BuildBallparkTriggers
// under `field` just before: the pitcher on the mound with his delivery, the
// pitch flight, the strike zone, the batter and his swing on the bat's
// hitbox, the crouching catcher on his box, the ball's and the thrown bat's
// drawings and the bat's ground. They hear the state machine in that order
// (pitcher, strike zone, batter, catcher). `matchup` and `settings` may be
// null in a scene without a game (the fatigue step and the difficulty then
// keep their defaults).
PlateActors BuildPlate(engine::Node& field, const Ballpark& park, const BallparkTriggers& triggers, Matchup* matchup,
                       PennantrySettings* settings);

}  // namespace pennantry
