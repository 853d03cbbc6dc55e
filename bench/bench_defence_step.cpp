// The field while a ball is in play, as the played game runs it with the
// auto-batter, from contact to the play's end. The fixed step alone (the
// coordinator's end-of-play test and the throws' fixed updates, the overlap
// pass of the nine fielders, the runners, the ball, its shadow and every
// trigger of the park, and the handlers of what it found; the goal is under
// 20 us), and the whole frame around it (the fielders', runners' and ball's
// frames, the overlay and the layout); a frame holds at most one step.

#include <benchmark/benchmark.h>

#include <memory>

#include "field/game/game_manager.h"
#include "field/harness/auto_player.h"
#include "field/harness/headless_game.h"
#include "fixed_step_timer.h"
#include "headless_bench.h"

namespace {

using pennantry::AutoPlayer;
using pennantry::BattingPolicy;
using pennantry::GameState;
using pennantry::HeadlessGame;
using pennantry::PlayedGameSetup;

struct Game {
    explicit Game(uint64_t seed, bench::FixedStepTimer* timer = nullptr)
    {
        PlayedGameSetup setup;
        setup.seed = seed;
        setup.innings = 9;
        game = std::make_unique<HeadlessGame>(setup);
        if (timer != nullptr) {
            timer->Install(game->app());
        }
        game->Open();
        player = std::make_unique<AutoPlayer>(*game, BattingPolicy::Auto, seed);
    }
    // A ball in play with the fielders on the field (not the derby's).
    bool InPlay() const
    {
        return !game->Finished() && game->game().state == GameState::InPlay && !game->game().homerunderby;
    }
    // The auto-batter plays on to the next ball in play; false at the game's end.
    bool NextBallInPlay()
    {
        while (!InPlay()) {
            if (!player->Step()) {
                return false;
            }
        }
        return true;
    }

    std::unique_ptr<HeadlessGame> game;
    std::unique_ptr<AutoPlayer> player;
};

void BM_FrameOfABallInPlay(benchmark::State& state)
{
    uint64_t seed = 200;
    auto g = std::make_unique<Game>(seed);
    for (auto _ : state) {
        if (!g->InPlay()) {
            state.PauseTiming();
            while (!g->NextBallInPlay()) {
                g = std::make_unique<Game>(++seed);
            }
            state.ResumeTiming();
        }
        g->game->Frames(1);
    }
}
BENCHMARK(BM_FrameOfABallInPlay)->Unit(benchmark::kMicrosecond);

void BM_FixedStepOfABallInPlay(benchmark::State& state)
{
    uint64_t seed = 200;
    bench::FixedStepTimer timer;
    auto g = std::make_unique<Game>(seed, &timer);
    // The step of a frame that starts with the ball in play.
    auto inPlay = [&] {
        while (!g->NextBallInPlay()) {
            g = std::make_unique<Game>(++seed, &timer);
        }
    };
    for (auto _ : state) {
        state.SetIterationTime(timer.TimeNextStep(inPlay, [&] { g->game->Frames(1); }));
    }
}
BENCHMARK(BM_FixedStepOfABallInPlay)->UseManualTime()->MinTime(0.1)->Unit(benchmark::kMicrosecond);

}  // namespace
