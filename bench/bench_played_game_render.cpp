// The played game's frame drawn by the software renderer, as the headless
// screenshots draw it (the goal is under 8 ms): at the plate before a pitch
// (the hitting camera) and with a ball in play (the field camera).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/software_canvas.h"
#include "field/game/game_manager.h"
#include "field/harness/auto_player.h"
#include "field/harness/headless_game.h"
#include "headless_bench.h"

namespace {

using pennantry::GameManager;
using pennantry::GameState;

// A game of park `park` played by the auto-batter until `reached` holds.
std::unique_ptr<pennantry::HeadlessGame> GameAt(int park, bool (*reached)(const GameManager&))
{
    pennantry::PlayedGameSetup setup;
    setup.seed = 7;
    setup.park = park;
    auto game = std::make_unique<pennantry::HeadlessGame>(setup);
    game->Open();
    pennantry::AutoPlayer player(*game, pennantry::BattingPolicy::Auto, setup.seed);
    while (!reached(game->game()) && player.Step()) {
    }
    return game;
}

void Render(benchmark::State& state, pennantry::HeadlessGame& game)
{
    engine::SoftwareCanvas canvas;
    canvas.Render(game.app());  // the park's picture and the figures made once, as in the game
    for (auto _ : state) {
        canvas.Render(game.app());
        benchmark::DoNotOptimize(canvas.PixelAt(640, 360));
    }
}

void BM_PlateFrame(benchmark::State& state)
{
    auto game = GameAt(static_cast<int>(state.range(0)), [](const GameManager& g) { return g.PitchAllowed(); });
    Render(state, *game);
}
BENCHMARK(BM_PlateFrame)->Name("PlayedGameRender/plate")->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_FieldFrame(benchmark::State& state)
{
    auto game = GameAt(static_cast<int>(state.range(0)), [](const GameManager& g) { return g.state == GameState::InPlay; });
    game->Frames(30);  // the ball on its way
    Render(state, *game);
}
BENCHMARK(BM_FieldFrame)->Name("PlayedGameRender/field")->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
