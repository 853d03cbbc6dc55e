// The field while a ball is in play, as the played game runs it: each frame
// of a play from contact to its end, with its fixed step (the nine
// fielders, the runners, the ball, its shadow and every trigger of the
// park), the fielders' and runners' frames and the coordinator's end-of-play
// test. The goal for the step is under 20 us; a frame holds at most one.

#include <benchmark/benchmark.h>

#include <memory>

#include "field/game/game_manager.h"
#include "field/harness/auto_player.h"
#include "field/harness/headless_game.h"
#include "headless_bench.h"

namespace {

using pennantry::AutoPlayer;
using pennantry::BattingPolicy;
using pennantry::GameState;
using pennantry::HeadlessGame;
using pennantry::PlayedGameSetup;

struct Game {
    explicit Game(uint64_t seed)
    {
        PlayedGameSetup setup;
        setup.seed = seed;
        setup.innings = 9;
        game = std::make_unique<HeadlessGame>(setup);
        game->Open();
        player = std::make_unique<AutoPlayer>(*game, BattingPolicy::Auto, seed);
    }
    bool InPlay() const { return !game->Finished() && game->game().state == GameState::InPlay; }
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

}  // namespace
