// A new league from team selection's Continue to the drawn hub: every
// roster, the franchise's start and its first save with backup and snapshot
// in a data folder on disk, the hub's scene built, laid out and drawn.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "headless_bench.h"
#include "app/scene_table.h"
#include "engine/backend/software_canvas.h"
#include "engine/core/data_folder.h"
#include "engine/core/random.h"
#include "engine/scene/app.h"
#include "engine/ui/test_driver.h"
#include "engine/ui/ui_system.h"
#include "flow/game_session.h"
#include "flow/scene_names.h"
#include "league/save/save_system.h"
#include "screens/common/menu_song_manager.h"
#include "screens/team_select/team_select_scene.h"

namespace {

// A temporary data folder for the run.
class DataFolder {
public:
    DataFolder()
    {
        path_ = (std::filesystem::temp_directory_path() / "pennantry-bench-XXXXXX").string();
        if (::mkdtemp(path_.data()) == nullptr) {
            path_.clear();
            return;
        }
        engine::SetDataDir(path_);
    }
    ~DataFolder()
    {
        engine::SetDataDir({});
        if (!path_.empty()) {
            std::filesystem::remove_all(path_);
        }
    }
    bool ready() const { return !path_.empty(); }

private:
    std::string path_;
};

void BM_NewLeague(benchmark::State& state)
{
    DataFolder folder;
    if (!folder.ready()) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    engine::ScopedStreams streams(1);
    {
        pennantry::GameSession session(std::make_unique<pennantry::SaveSystem>());
        engine::App app;
        app.system<engine::UiSystem>();
        pennantry::RegisterScenes(app, session);
        engine::TestDriver driver(app);
        engine::SoftwareCanvas canvas;
        for (auto _ : state) {
            state.PauseTiming();
            app.LoadSceneNow(pennantry::scenes::kTeamSelect);
            driver.Frames(1);
            driver.Click(pennantry::team_select::TeamButton("WVR", "EMB"));
            state.ResumeTiming();
            // Continue's frame makes and saves the league; the hub loads at its end.
            driver.Click(pennantry::team_select::kContinue);
            canvas.Render(app);
            benchmark::DoNotOptimize(canvas.PixelAt(640, 360));
            if (driver.SceneName() != pennantry::scenes::kFranchiseHome) {
                state.SkipWithError("the hub did not open");
                break;
            }
        }
        pennantry::MenuSongManager::Instance.Clear();
    }
}
BENCHMARK(BM_NewLeague)->Name("NewLeague/ContinueToDrawnHub")->Unit(benchmark::kMillisecond);

}  // namespace
