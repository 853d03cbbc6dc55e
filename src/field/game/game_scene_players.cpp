#include "field/game/game_scene_players.h"

#include "engine/scene/node.h"
#include "field/game/game_manager.h"

namespace pennantry {

void AddGamePlayers(engine::Node& field, const Ballpark& park, const BallparkTriggers& /*triggers*/,
                    GameManager& game)
{
    // The seven fielders beyond the battery stand at their spots.
    for (int spot = 0; spot < static_cast<int>(FielderSpot::Pitcher); ++spot) {
        engine::Node* fielder = field.AddChild(kFielderLabels[static_cast<size_t>(spot)]);
        const engine::Vec2 at = park.fielderStarts[static_cast<size_t>(spot)];
        fielder->position = {at.x, at.y};
        game.fielders.push_back(fielder);
    }
}

void PressPitch() {}

void PressSwing() {}

}  // namespace pennantry
