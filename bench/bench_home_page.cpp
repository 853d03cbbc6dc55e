// The game's start with five filled save slots: the session with its save
// system, the home scene and its first drawn frame, then the slot listing
// drawn (it reads the file names, not the saves).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/scene_table.h"
#include "engine/backend/software_canvas.h"
#include "engine/core/data_folder.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/app.h"
#include "flow/game_session.h"
#include "league/core/league_file.h"
#include "league/core/pennantry.h"
#include "league/generation/new_league.h"
#include "league/save/save_system.h"
#include "screens/common/menu_song_manager.h"
#include "screens/home/home_page_manager.h"

namespace {

// A data folder holding a new league in each of the five slots, for the run.
class FiveSlots {
public:
    // One league is generated and then saved once per slot with only saveNumber changed, so the
    // slots differ in number but hold the same league. If the folder can't be made, folder_ is
    // left empty, nothing is written and ready() is false.
    FiveSlots()
    {
        // The final 0 keeps a driver already set in the environment; otherwise SDL gets its dummy
        // driver, which needs no sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::SetLogQuiet(true);
        folder_ = (std::filesystem::temp_directory_path() / "pennantry-bench-XXXXXX").string();
        if (::mkdtemp(folder_.data()) == nullptr) {
            folder_.clear();
            return;
        }
        engine::SetDataDir(folder_);
        pennantry::GameSession writer(std::make_unique<pennantry::SaveSystem>());
        pennantry::Pennantry& pny = writer.league();
        pennantry::LoadLeagueFile(pny);
        pennantry::SetUserTeam(pny, *pny.teams[4]);
        // A fixed seed right before generation, so that repeated runs work on the same league.
        engine::SeedStreams(1);
        pennantry::GenerateNewLeague(pny);
        pny.bytes.Init();
        for (int slot = 1; slot <= pennantry::kSaveSlotCount; ++slot) {
            pny.saveNumber = slot;
            pny.SaveGame();
            writer.saves<pennantry::SaveSystem>().CreateBackupFile(pny);
        }
    }
    ~FiveSlots()
    {
        engine::SetDataDir({});
        if (!folder_.empty()) {
            std::filesystem::remove_all(folder_);
        }
    }
    bool ready() const { return !folder_.empty(); }

private:
    std::string folder_;
};

void BM_StartToHomePage(benchmark::State& state)
{
    // Static, because the library can call this function several times: the league is made and
    // saved once, outside the timed loop, and the folder lasts until the program exits.
    static FiveSlots slots;
    if (!slots.ready()) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    for (auto _ : state) {
        pennantry::GameSession session(std::make_unique<pennantry::SaveSystem>());
        {
            // The app ends before the session its scenes were registered with; both teardowns fall
            // within the timed iteration.
            engine::App app;
            pennantry::RegisterScenes(app, session);
            app.LoadSceneNow(pennantry::FirstScene(app));
            app.RunFrame();
            engine::SoftwareCanvas canvas;
            canvas.Render(app);
            pennantry::HomePageManager::Instance->ShowSaves();
            // Another frame, so that the listing is updated and laid out before the second render.
            app.RunFrame();
            canvas.Render(app);
            benchmark::DoNotOptimize(canvas.PixelAt(640, 360));
            pennantry::MenuSongManager::Instance.Clear();
        }
    }
}
// Registered ahead of the warm run and held to one iteration, so the warm run can't fill any
// caches for it.
BENCHMARK(BM_StartToHomePage)->Name("StartToHomePage/cold")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToHomePage)->Name("StartToHomePage/warm")->Unit(benchmark::kMillisecond);

}  // namespace
