#include "field/game/game_scene_players.h"

#include "engine/scene/node.h"
#include "field/game/game_manager.h"
#include "field/plate/batter_controller.h"
#include "field/plate/pitch_traverse_trajectory.h"
#include "field/plate/pitcher_controller.h"
#include "field/plate/plate_builder.h"
#include "field/plate/strike_zone.h"

namespace pennantry {

void AddGamePlayers(engine::Node& field, const Ballpark& park, const BallparkTriggers& triggers, GameManager& game)
{
    const PlateActors plate = BuildPlate(field, park, triggers, game.matchup, game.settings);
    game.pitcher = plate.pitcher;
    game.pitchFlight = plate.pitchFlight;
    game.strikeZone = plate.strikeZone;
    game.batter = plate.batter;
    // The seven fielders beyond the battery stand at their spots.
    for (int spot = 0; spot < static_cast<int>(FielderSpot::Pitcher); ++spot) {
        engine::Node* fielder = field.AddChild(kFielderLabels[static_cast<size_t>(spot)]);
        const engine::Vec2 at = park.fielderStarts[static_cast<size_t>(spot)];
        fielder->position = {at.x, at.y};
        game.fielders.push_back(fielder);
    }
}

void PressPitch()
{
    if (pitcherController::Instance) {
        pitcherController::Instance->Pitch();
    }
}

void PressSwing()
{
    if (BatterController::Instance) {
        BatterController::Instance->Swing();
    }
}

}  // namespace pennantry
