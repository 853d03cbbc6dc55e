// Two whole seasons through the screens by the UI driver alone, headless: a
// new league from the home page, twenty days with the side trips, the
// post-season, the offseason, the draft, the new season, two days of it and
// the slot loaded again from the home page. The saves are the game's, on
// disk in a folder of their own; the figure to read is the CPU time (the
// disk's flushes are waits, not work).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "headless_bench.h"
#include "app/scene_table.h"
#include "engine/core/data_folder.h"
#include "engine/core/random.h"
#include "engine/scene/app.h"
#include "engine/ui/test_driver.h"
#include "engine/ui/ui_system.h"
#include "flow/game_session.h"
#include "league/save/save_system.h"
#include "screens/common/menu_song_manager.h"
#include "support/screen_franchise.h"

namespace {

// An empty data folder for one run, removed with the run.
struct DataFolder {
    DataFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pennantry-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path = pattern;
        engine::SetDataDir(path);
    }
    ~DataFolder()
    {
        engine::SetDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// The game's first start in that folder, on its first scene.
struct Game {
    Game() : driver(app)
    {
        app.system<engine::UiSystem>();
        pennantry::RegisterScenes(app, session);
        app.LoadSceneNow(pennantry::FirstScene(app));
        driver.Frames(1);
    }
    ~Game() { pennantry::MenuSongManager::Instance.Clear(); }

    DataFolder folder;
    engine::ScopedStreams streams{3};
    pennantry::GameSession session{std::make_unique<pennantry::SaveSystem>()};
    engine::App app;
    engine::TestDriver driver;
};

void BM_TwoSeasonsThroughTheScreens(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        state.ResumeTiming();
        pennantry::screen_franchise::PlayTwoSeasons(game->driver, game->session.league(), "KP", "QQ",
                                                    [](pennantry::screen_franchise::Step) {});
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TwoSeasonsThroughTheScreens)
    ->Name("TwoSeasonsThroughTheScreens")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3);

}  // namespace
