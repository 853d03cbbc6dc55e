/*
 * Puts the plate's figures and the CPU's defence into the game scene, dresses them and connects
 * them to the game's controller. AddGamePlayers runs first, because the plate parts it returns are
 * needed by AddGameDefence, which ties the pitcher and catcher to their fielders. Both take the
 * teams and chosen uniforms from the controller's matchup, so that must be set beforehand. The two
 * press functions at the end pass a control's press to whichever pitcher or batter controller is
 * current.
 */
#include "field/game/game_scene_players.h"

#include <string_view>

#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"
#include "field/defence/base.h"
#include "field/defence/defence_builder.h"
#include "field/defence/field.h"
#include "field/defence/fielder_controller.h"
#include "field/defence/fielder_ratings.h"
#include "field/defence/game_situation.h"
#include "field/game/game_manager.h"
#include "field/park/field_skin_tone.h"
#include "field/plate/batter_controller.h"
#include "field/plate/catcher_controller.h"
#include "field/plate/pitch_traverse_trajectory.h"
#include "field/plate/pitcher_controller.h"
#include "field/plate/plate_builder.h"
#include "field/plate/strike_zone.h"
#include "league/game/matchup.h"
#include "league/team/team.h"

namespace pennantry {

// Sorts the team's players into spots by comparing each position with the fielder labels. A spot
// nobody matches stays null, and when several players share a position the last one in the team's
// list keeps it. The pointers are borrowed from the team.
std::array<Player*, kFielderCount> CpuFielders(const Team& cpu)
{
    std::array<Player*, kFielderCount> spots{};
    for (const PlayerPtr& p : cpu.players) {
        if (p == nullptr) {
            continue;
        }
        // A starter listed as "SP" is looked up as "P", the label of the pitcher's spot.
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

// The uniform a side wears: the one chosen on the pre-game, else its own.
const engine::Material* Jersey(engine::Material* chosen, Team* team)
{
    return chosen != nullptr ? chosen : (team != nullptr ? &team->Uniform : nullptr);
}

// Colours the sprite's own material, not the shared jersey. A null player leaves the sprite as it
// is.
void SetSkinTone(engine::SpriteRenderer& sprite, const Player* p)
{
    if (p != nullptr) {
        sprite.material().SetColor(kSkinToneProperty, FieldSkinTone(p->skinTone));
    }
}

}  // namespace

// With no home team, or one the user does not control, the user is taken to be the visitor; the
// CPU side below is picked by the same test.
const engine::Material* UserJersey(const Matchup& m)
{
    const bool userHome = m.homeTeam != nullptr && m.homeTeam->is_user_controlled;
    return Jersey(m.userJersey, userHome ? m.homeTeam : m.awayTeam);
}

PlateActors AddGamePlayers(engine::Node& field, const Ballpark& park, const BallparkTriggers& triggers,
                           GameManager& game)
{
    Matchup& m = *game.matchup;
    const PlateActors plate = BuildPlate(field, park, triggers, game.matchup, game.settings);
    // The controller sees these parts only through their role interfaces and checks them for null
    // before use.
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
    // Starts as all nulls, so without a CPU team the catcher simply keeps his jersey's tone.
    std::array<Player*, kFielderCount> players{};
    if (cpu != nullptr) {
        players = CpuFielders(*cpu);
    }
    // Only the catcher is toned here; the pitcher gets his tone when SetPitcher puts him on the
    // mound.
    if (plate.catcherSprite != nullptr) {
        SetSkinTone(*plate.catcherSprite, players[static_cast<size_t>(FielderSpot::Catcher)]);
    }
    return plate;
}

void AddGameDefence(engine::Node& field, const Ballpark& park, const BallparkTriggers& triggers, GameManager& game,
                    const PlateActors& plate, const std::array<Base*, 4>& bases, RunnerQueries* runners)
{
    Matchup& m = *game.matchup;
    const bool userHome = m.homeTeam != nullptr && m.homeTeam->is_user_controlled;
    Team* cpu = userHome ? m.awayTeam : m.homeTeam;
    DefenceSetup setup;
    setup.park = &park;
    setup.triggers = &triggers;
    setup.runners = runners;
    if (cpu != nullptr) {
        setup.players = CpuFielders(*cpu);
    }
    setup.jersey = Jersey(m.cpuJersey, cpu);
    // Without settings the factor is a neutral 1.
    setup.difficulty = game.settings != nullptr ? DifficultyFactor(game.settings->difficulty) : 1.0f;
    const DefenceActors defence = BuildDefence(field, setup);
    for (size_t b = 0; b < bases.size(); ++b) {
        // The field shares the same four Base objects that the runners were built with, so both
        // sides of a play refer to the same bases.
        defence.field->bases[b] = bases[b];
    }
    game.defence = defence.coordinator;
    // Only spots numbered below Pitcher go on the list that DisableFielders clears for the derby.
    for (int spot = 0; spot < static_cast<int>(FielderSpot::Pitcher); ++spot) {
        game.fielders.push_back(&defence.fielders[static_cast<size_t>(spot)]->node());
    }
    FielderController* pitcher = defence.fielders[static_cast<size_t>(FielderSpot::Pitcher)];
    FielderController* catcher = defence.fielders[static_cast<size_t>(FielderSpot::Catcher)];
    if (plate.pitcher != nullptr) {
        // The figure at the plate and the fielder for the same spot are separate nodes; this link
        // lets the plate's controller reach its fielder.
        plate.pitcher->pitcherFielder = &pitcher->node();
    }
    if (plate.catcher != nullptr) {
        plate.catcher->catcherFielder = &catcher->node();
        plate.catcher->catcherFielderController = catcher;
    }
}

// Does nothing while no pitcher controller exists, so a press outside a game scene is harmless.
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
