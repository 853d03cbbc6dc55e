#include "field/game/game_scene.h"

#include <optional>
#include <string>

#include "engine/gfx/camera.h"
#include "engine/scene/app.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "field/ball/ball_builder.h"
#include "field/ball/ball_controller.h"
#include "field/defence/base.h"
#include "field/defence/runner_manager_queries.h"
#include "field/game/game_manager.h"
#include "field/game/game_scene_players.h"
#include "field/park/ballpark_drawing.h"
#include "field/park/ballpark_loader.h"
#include "field/park/ballpark_triggers.h"
#include "field/presentation/overlay_builder.h"
#include "field/presentation/overlay_runners.h"
#include "field/presentation/presentation_builder.h"
#include "field/runners/runner_builder.h"
#include "field/runners/runner_manager.h"
#include "field/sim_panel/sim_panel_view.h"
#include "flow/game_session.h"
#include "flow/scene_names.h"
#include "league/franchise/todays_game.h"
#include "screens/common/screen_style.h"

namespace pennantry {

namespace {

// The park's picture is made at this size and scaled to the view.
constexpr float kParkPixelsPerUnit = 110;

#ifndef NDEBUG
// A stuck play ends at once; only a debug build has the control.
void AddResetControl(engine::Node& batting)
{
    engine::ui::AddButton(batting, "Reset", {1000, style::kMargin, 140, 56}, "Reset",
                          [] {
                              if (GameManager::Instance) {
                                  GameManager::Instance->ResetGame();
                              }
                          },
                          nullptr, style::kStop);
}
#endif

}  // namespace

void BuildGameScene(engine::Scene& scene, GameSession& session, int parkNumber)
{
    Pennantry& pny = session.league();
    const Ballpark& park = GetBallpark(parkNumber);
    // Opened without the pre-game (by name, from a tool): today's game.
    if (pny.matchup.homeTeam == nullptr) {
        if (const std::optional<TodaysGame> today = TodaysUserGame(pny)) {
            SetUpUserGame(pny, *today);
        }
    }

    // The controller first: it wakes before the field's parts, which find it.
    auto* game = scene.Add("GameManager")->AddComponent<GameManager>(pny);
    game->simModel = &session.simulator();

    engine::Node* cameraNode = scene.Add("Main Camera");
    // The at-bat: home plate low on the screen, the mound near the top.
    cameraNode->position = {park.hittingCamera.center.x, park.hittingCamera.center.y};
    cameraNode->AddComponent<engine::Camera>(park.hittingCamera.halfHeight);

    engine::Node* field = scene.Add("Ballpark");
    field->AddComponent<BallparkView>(park, kParkPixelsPerUnit);
    const BallparkTriggers triggers = BuildBallparkTriggers(*field, park);
    const PlateActors plate = AddGamePlayers(*field, park, triggers, *game);
    game->ball = BuildBall(*field, park, triggers);

    const std::array<Base*, 4> bases = BuildBases(triggers);
    RunnerManager* runners = BuildRunners(*field, park, bases, UserJersey(pny.matchup));
    game->runners = runners;
    auto* runnersShown = runners->node().AddComponent<RunnerManagerOverlay>(*runners);
    AddGameDefence(*field, park, triggers, *game, plate, bases,
                   runners->node().AddComponent<RunnerManagerQueries>(*runners));

    engine::Node* canvas = engine::ui::AddCanvas(scene.root(), "Canvas");
    const SimPanelParts sim = AddSimulationPanel(scene, *canvas, pny, session.simulator());
    game->simPanel = sim.panel;
    game->SimCanvas = sim.view;
    AddGameOverlay(scene, *canvas, pny, *game, runnersShown, sim.view);
    // The umpires' bubbles over the overlay: a call is never hidden by a panel.
    AddGamePresentation(scene, *field, *canvas, park, *cameraNode, pny.settings);
#ifndef NDEBUG
    AddResetControl(*game->userInteractableCanvas);
#endif
}

void RegisterGameScenes(engine::App& app, GameSession& session)
{
    for (int n = 1; n <= kBallparkCount; ++n) {
        app.RegisterScene(scenes::kGamePrefix + std::to_string(n),
                          [&session, n](engine::Scene& scene) { BuildGameScene(scene, session, n); });
    }
}

}  // namespace pennantry
