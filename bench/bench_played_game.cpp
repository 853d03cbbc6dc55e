// A played game headless, as the tests and play-game run it: the whole game
// of nine innings with the auto-batter and no drawing (reported as game time
// per second of real time: the goal is 500 and more), and one frame of it
// (the goal is under 0.2 ms), and a frame before a pitch with the whole
// overlay refreshed: score bar, both player panels with their portraits and
// the runner panel, then the frame's update and layout (under 0.5 ms).

#include <benchmark/benchmark.h>

#include <memory>

#include "field/harness/auto_player.h"
#include "field/harness/headless_game.h"
#include "field/presentation/menu_manager.h"
#include "headless_bench.h"

namespace {

using pennantry::AutoPlayer;
using pennantry::BattingPolicy;
using pennantry::HeadlessGame;
using pennantry::PlayedGameSetup;

std::unique_ptr<HeadlessGame> OpenGame(uint64_t seed)
{
    PlayedGameSetup setup;
    setup.seed = seed;
    setup.innings = 9;
    auto game = std::make_unique<HeadlessGame>(setup);
    game->Open();
    return game;
}

void BM_PlayedGameWhole(benchmark::State& state)
{
    double gameSeconds = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = OpenGame(seed++);
        state.ResumeTiming();
        const auto result = pennantry::PlayToTheEnd(*game, BattingPolicy::Auto, seed, 90 * 60);
        gameSeconds += result.gameSeconds;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["xRealTime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayedGameWhole)->Unit(benchmark::kMillisecond);

void BM_PlayedGameFrame(benchmark::State& state)
{
    uint64_t seed = 100;
    auto game = OpenGame(seed);
    auto player = std::make_unique<AutoPlayer>(*game, BattingPolicy::Auto, seed);
    for (auto _ : state) {
        if (!player->Step()) {
            state.PauseTiming();
            player.reset();
            game = OpenGame(++seed);
            player = std::make_unique<AutoPlayer>(*game, BattingPolicy::Auto, seed);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PlayedGameFrame)->Unit(benchmark::kMicrosecond);

void BM_PlayedGameOverlayFrame(benchmark::State& state)
{
    auto game = OpenGame(7);
    pennantry::MenuManager& overlay = *pennantry::MenuManager::Instance;
    for (auto _ : state) {
        // Unpause restores everything the pre-pitch view shows.
        overlay.Unpause();
        game->app().RunFrame();
    }
}
BENCHMARK(BM_PlayedGameOverlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
