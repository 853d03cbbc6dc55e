#include "field/game/game_scene_players.h"

#include <string_view>

#include "engine/scene/node.h"
#include "field/game/game_manager.h"
#include "field/plate/batter_controller.h"
#include "field/plate/pitch_traverse_trajectory.h"
#include "field/plate/pitcher_controller.h"
#include "field/plate/plate_builder.h"
#include "field/plate/strike_zone.h"
#include "league/team/team.h"

namespace pennantry {

std::array<Player*, kFielderCount> CpuFielders(const Team& cpu)
{
    std::array<Player*, kFielderCount> spots{};
    for (const PlayerPtr& p : cpu.players) {
        if (p == nullptr) {
            continue;
        }
        const std::string_view pos = p->position == "SP" ? "P" : std::string_view(p->position);
        for (size_t spot = 0; spot < spots.size(); ++spot) {
            if (pos == kFielderLabels[spot]) {
                spots[spot] = p.get();
            }
        }
    }
    return spots;
}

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
