// A batted ball in flight in a played game headless, fly balls to centre one
// after another. The fixed step while it flies, bounces and rolls over a full
// park's triggers (the step's fixed updates, the overlap pass and the
// edges' handlers, with the fielders and runners in the scene; the goal is
// under 10 us), and the whole frame around it (the ball's own flight update,
// the fielders', runners' and overlay's frames and the layout).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene/node.h"
#include "field/ball/ball_controller.h"
#include "field/ball/ball_launch.h"
#include "field/game/game_manager.h"
#include "field/harness/headless_game.h"
#include "field/park/ballpark_loader.h"
#include "fixed_step_timer.h"
#include "headless_bench.h"

namespace {

using pennantry::BallController;
using pennantry::GameManager;
using pennantry::GameState;
using pennantry::HeadlessGame;

constexpr int kPark = 1;

// Fly balls from the plate, each once the last play has ended; a new game
// bats when three outs end the half at the plate.
class FlyBalls {
public:
    FlyBalls() { Open(); }

    // False once the game is over and its scene gone.
    bool InFlight() const { return BallController::Instance && BallController::Instance->ballHit; }
    // Up to the next fly ball's launch, when none is flying.
    void LaunchIfLanded()
    {
        while (!InFlight() && !Launch()) {
            Open();
        }
    }
    HeadlessGame& game() { return *game_; }
    bench::FixedStepTimer& timer() { return timer_; }

private:
    void Open()
    {
        game_.reset();
        pennantry::PlayedGameSetup setup;
        setup.seed = 3;
        setup.park = kPark;
        setup.userHome = false;
        game_ = std::make_unique<HeadlessGame>(setup);
        timer_.Install(game_->app());
        game_->Open();
    }
    // A fly ball to centre; false when no pitch comes (the half is over and
    // the fielding half waits, or the game is over) or the game went on to
    // the derby, where the fielders are off the field.
    bool Launch()
    {
        auto over = [this] { return game_->Finished() || game_->game().homerunderby; };
        if (over()) {
            return false;
        }
        GameManager& g = game_->game();
        if (!game_->RunUntil([&g] { return g.PitchAllowed(); }, 30) || over()) {
            return false;
        }
        g.UpdateGameState(GameState::MidPitch);
        BallController& ball = *BallController::Instance;
        ball.ballParent->SetActive(true);
        const engine::Vec2 plate = pennantry::GetBallpark(kPark).homePlate;
        ball.shadow->SetWorldPosition(plate);
        ball.ball->SetWorldPosition(plate);
        g.ContactMade(pennantry::kFlyBall, 0);
        return true;
    }

    // Before the game: its app's marks refer to the timer.
    bench::FixedStepTimer timer_;
    std::unique_ptr<HeadlessGame> game_;
};

void BM_BallFlightStep(benchmark::State& state)
{
    FlyBalls balls;
    for (auto _ : state) {
        state.SetIterationTime(
            balls.timer().TimeNextStep([&] { balls.LaunchIfLanded(); }, [&] { balls.game().Frames(1); }));
    }
}
BENCHMARK(BM_BallFlightStep)->UseManualTime()->MinTime(0.1)->Unit(benchmark::kMicrosecond);

void BM_BallFlightFrame(benchmark::State& state)
{
    FlyBalls balls;
    for (auto _ : state) {
        if (!balls.InFlight()) {
            state.PauseTiming();
            balls.LaunchIfLanded();
            state.ResumeTiming();
        }
        balls.game().Frames(1);
    }
}
BENCHMARK(BM_BallFlightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
