/*
 * Steps one played game frame by frame under the caller's control. Both constructors end in
 * Prepare, which fixes the matchup, seeds the random streams and registers the scenes. Loading
 * waits for Open, so onBuilt can still be set in between. From then on frames move the app's
 * clock, which RunUntil and GameSeconds read, until the post-game scene becomes current.
 */
#include "field/harness/headless_game.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "field/game/game_manager.h"
#include "field/game/game_scene.h"
#include "field/sim_panel/simulation_panel.h"
#include "flow/game_session.h"
#include "flow/scene_names.h"
#include "league/core/league_file.h"
#include "league/franchise/season_driver.h"
#include "league/franchise/todays_game.h"
#include "league/save/save_service.h"

namespace pennantry {

HeadlessGame::HeadlessGame(const PlayedGameSetup& setup)
    : ownSession_(std::make_unique<GameSession>(std::make_unique<CountingSaveService>())), session_(ownSession_.get())
{
    Pennantry& pny = session_->league();
    LoadLeagueFile(pny);
    // Seeded before the franchise is created, so that the league's own draws follow from the seed
    // too.
    engine::SeedStreams(setup.seed);
    CreateNewFranchise(pny, *pny.teams.front());
    Prepare(setup);
}

HeadlessGame::HeadlessGame(GameSession& session, const PlayedGameSetup& setup) : session_(&session) { Prepare(setup); }

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::Prepare(const PlayedGameSetup& setup)
{
    Pennantry& pny = session_->league();
    park_ = setup.park;
    pny.settings.Innings = setup.innings;
    pny.settings.quickCounts = setup.quickCounts;
    pny.settings.difficulty = setup.difficulty;
    const std::optional<TodaysGame> today = TodaysUserGame(pny);
    if (!today) {
        throw std::logic_error("the user's team has no game today");
    }
    SetUpUserGame(pny, *today);
    Matchup& m = pny.matchup;
    // Swaps only when the wanted side differs: with userHome true and the user's team away, false
    // != true exchanges the two. An empty userHome leaves the matchup alone.
    if (setup.userHome && (m.homeTeam == pny.userTeam) != *setup.userHome) {
        std::swap(m.homeTeam, m.awayTeam);
    }
    // Restarts the streams, so the game's draws begin at the same point however many the league's
    // creation or the setup above used.
    engine::SeedStreams(setup.seed);
    app_.RegisterScene(scenes::kGamePrefix + std::to_string(park_), [this](engine::Scene& scene) {
        BuildGameScene(scene, *session_, park_);
        if (onBuilt) {
            onBuilt(scene);
        }
    });
    app_.RegisterScene(scenes::kPostGame, [](engine::Scene&) {});
    log_ = std::make_unique<EventLog>(app_.clock());
}

void HeadlessGame::Open()
{
    // Taken before the load, so the first frame counts towards GameSeconds.
    openedAtTick_ = app_.clock().ticks();
    app_.LoadSceneNow(scenes::kGamePrefix + std::to_string(park_));
    app_.RunFrame();
}

void HeadlessGame::Frames(int count) { app_.RunFrames(count); }

bool HeadlessGame::RunUntil(const std::function<bool()>& done, double limitSeconds)
{
    const int64_t end = app_.clock().ticks() + engine::SecondsToTicks(limitSeconds);
    // The condition is tested before the limit, so one met by the last permitted frame still
    // returns true, and a limit of zero tests it once without running a frame.
    while (!done()) {
        if (app_.clock().ticks() >= end) {
            return false;
        }
        app_.RunFrame();
    }
    return true;
}

double HeadlessGame::GameSeconds() const { return engine::TicksToSeconds(app_.clock().ticks() - openedAtTick_); }

bool HeadlessGame::Finished() const { return app_.sceneName() == scenes::kPostGame; }

bool HeadlessGame::Press(std::string_view control) { return driver_.TryClick(control); }

bool HeadlessGame::Hold(std::string_view control) { return driver_.TryPress(control); }

void HeadlessGame::Release() { driver_.Release(); }

void HeadlessGame::Force(std::string draw, std::vector<double> values)
{
    engine::RulesRandom().Force(std::move(draw), std::move(values));
}

GameManager& HeadlessGame::game() const { return *GameManager::Instance; }

SimulationPanel& HeadlessGame::panel() const { return *SimulationPanel::Instance; }

bool HeadlessGame::Shown(std::string_view control) const { return driver_.Visible(control); }

}  // namespace pennantry
