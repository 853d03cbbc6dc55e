// A batted ball in flight in a played game headless: one frame with the ball
// flying, bouncing and rolling over a full park's triggers (its step, the
// overlap pass and the edges' handlers; the goal is under 10 us beyond the
// frame of a game with no ball in play).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene/node.h"
#include "field/ball/ball_controller.h"
#include "field/ball/ball_launch.h"
#include "field/game/game_manager.h"
#include "field/harness/headless_game.h"
#include "field/park/ballpark_loader.h"
#include "headless_bench.h"

namespace {

using pennantry::BallController;
using pennantry::GameManager;
using pennantry::GameState;
using pennantry::HeadlessGame;

// A fly ball to centre from the plate, once the last play has ended; false
// when no pitch comes (the half is over and the fielding half waits).
bool Launch(HeadlessGame& game, int park)
{
    GameManager& g = game.game();
    if (game.Finished() || !game.RunUntil([&g] { return g.PitchAllowed(); }, 30)) {
        return false;
    }
    g.UpdateGameState(GameState::MidPitch);
    BallController& ball = *BallController::Instance;
    ball.ballParent->SetActive(true);
    const engine::Vec2 plate = pennantry::GetBallpark(park).homePlate;
    ball.shadow->SetWorldPosition(plate);
    ball.ball->SetWorldPosition(plate);
    g.ContactMade(pennantry::kFlyBall, 0);
    return true;
}

void BM_BallFlightFrame(benchmark::State& state)
{
    pennantry::PlayedGameSetup setup;
    setup.seed = 3;
    setup.park = 1;
    setup.userHome = false;
    std::unique_ptr<HeadlessGame> game;
    auto openGame = [&] {
        game.reset();
        game = std::make_unique<HeadlessGame>(setup);
        game->Open();
    };
    openGame();
    for (auto _ : state) {
        if (!BallController::Instance->ballHit) {
            state.PauseTiming();
            // Three outs end the half at the plate: a new game bats again.
            while (!Launch(*game, setup.park)) {
                openGame();
            }
            state.ResumeTiming();
        }
        game->Frames(1);
    }
}
BENCHMARK(BM_BallFlightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
