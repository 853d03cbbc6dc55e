#include "field/game/game_scene_players.h"

#include <string_view>

#include "art/field_figures.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"
#include "field/game/game_manager.h"
#include "field/park/field_skin_tone.h"
#include "field/plate/batter_controller.h"
#include "field/plate/pitch_traverse_trajectory.h"
#include "field/plate/pitcher_controller.h"
#include "field/plate/plate_builder.h"
#include "field/plate/strike_zone.h"
#include "league/game/matchup.h"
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

namespace {

// The fielders stand a little below the plate's figures in the drawing order.
constexpr int kFielderOrder = 9;

// The uniform a side wears: the one chosen on the pre-game, else its own.
const engine::Material* Jersey(engine::Material* chosen, Team* team)
{
    return chosen != nullptr ? chosen : (team != nullptr ? &team->Uniform : nullptr);
}

void SetSkinTone(engine::SpriteRenderer& sprite, const Player* p)
{
    if (p != nullptr) {
        sprite.material().SetColor(kSkinToneProperty, FieldSkinTone(p->skinTone));
    }
}

}  // namespace

const engine::Material* UserJersey(const Matchup& m)
{
    const bool userHome = m.homeTeam != nullptr && m.homeTeam->is_user_controlled;
    return Jersey(m.userJersey, userHome ? m.homeTeam : m.awayTeam);
}

void AddGamePlayers(engine::Node& field, const Ballpark& park, const BallparkTriggers& triggers, GameManager& game)
{
    Matchup& m = *game.matchup;
    const PlateActors plate = BuildPlate(field, park, triggers, game.matchup, game.settings);
    game.pitcher = plate.pitcher;
    game.pitchFlight = plate.pitchFlight;
    game.strikeZone = plate.strikeZone;
    game.batter = plate.batter;

    // The uniforms first: a figure's skin tone is its own copy of its jersey.
    const bool userHome = m.homeTeam != nullptr && m.homeTeam->is_user_controlled;
    Team* cpu = userHome ? m.awayTeam : m.homeTeam;
    const engine::Material* cpuJersey = Jersey(m.cpuJersey, cpu);
    const engine::Material* userJersey = UserJersey(m);
    for (engine::SpriteRenderer* sprite : {plate.pitcherSprite, plate.catcherSprite}) {
        if (sprite != nullptr) {
            sprite->SetSharedMaterial(cpuJersey);
        }
    }
    if (plate.batterSprite != nullptr) {
        plate.batterSprite->SetSharedMaterial(userJersey);
    }
    std::array<Player*, kFielderCount> players{};
    if (cpu != nullptr) {
        players = CpuFielders(*cpu);
    }
    if (plate.catcherSprite != nullptr) {
        SetSkinTone(*plate.catcherSprite, players[static_cast<size_t>(FielderSpot::Catcher)]);
    }

    // The seven fielders beyond the battery stand at their spots.
    for (int spot = 0; spot < static_cast<int>(FielderSpot::Pitcher); ++spot) {
        engine::Node* fielder = field.AddChild(kFielderLabels[static_cast<size_t>(spot)]);
        const engine::Vec2 at = park.fielderStarts[static_cast<size_t>(spot)];
        fielder->position = {at.x, at.y};
        fielder->scale = {kBatterScale, kBatterScale};
        auto* sprite = fielder->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = art::FielderFigure(art::FielderPose::Ready);
        sprite->sortingOrder = kFielderOrder;
        sprite->SetSharedMaterial(cpuJersey);
        SetSkinTone(*sprite, players[static_cast<size_t>(spot)]);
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
