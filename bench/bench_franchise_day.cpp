// One franchise day through the screens as a person plays it, headless: the
// hub's Continue, the pre-game's Simulate, the post-game from its line score
// through the level-up cards, the event card's answer and Continue, and the
// hub again. It counts the scene loads and layouts, the simulated game, the
// post-game's bookkeeping and the day step; the day's save builds its text
// and snapshot, and writes nothing (no file, no fsync).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "headless_bench.h"
#include "app/scene_table.h"
#include "engine/core/random.h"
#include "engine/scene/app.h"
#include "engine/ui/test_driver.h"
#include "engine/ui/ui_system.h"
#include "flow/game_session.h"
#include "flow/scene_names.h"
#include "league/core/league_file.h"
#include "league/franchise/season_driver.h"
#include "league/save/save_service.h"
#include "league/save/snapshot.h"
#include "screens/common/menu_song_manager.h"
#include "support/screen_day.h"

namespace {

using State = pennantry::FranchiseManager::FranchiseState;

// A save that does all of the save system's work but the disk's: the whole
// text, its backup copy and every key of the snapshot, kept in memory.
class MemorySaves : public pennantry::SaveService {
public:
    void SaveGame(pennantry::Pennantry& pny) override
    {
        text_ = pny.GetSaveString();
        SaveSnapshot(pny);
    }
    void CreateBackupFile(pennantry::Pennantry&) override { backup_ = text_; }
    void UpdateFileName(pennantry::Pennantry&) override {}
    void SaveSnapshot(pennantry::Pennantry& pny) override
    {
        for (const std::string& name : pennantry::save::SnapshotNames(pny)) {
            SaveSnapshotKey(pny, name);
        }
    }
    void SaveSnapshotKey(pennantry::Pennantry& pny, std::string_view name) override
    {
        keys_[std::string(name)] = pennantry::save::SnapshotValue(pny, name).value_or("");
    }
    void DeleteSnapshotKey(pennantry::Pennantry&, std::string_view name) override { keys_.erase(std::string(name)); }

private:
    std::string text_;
    std::string backup_;
    std::map<std::string, std::string> keys_;
};

// A new franchise in the app with every scene of the game, open on the hub.
struct Game {
    explicit Game(uint64_t seed) : streams(seed), driver(app)
    {
        pennantry::LoadLeagueFile(pny);
        pennantry::CreateNewFranchise(pny, *pny.teams.at(9));
        app.system<engine::UiSystem>();
        pennantry::RegisterScenes(app, session);
        app.LoadSceneNow(pennantry::scenes::kFranchiseHome);
        driver.Frames(1);
    }
    ~Game() { pennantry::MenuSongManager::Instance.Clear(); }

    engine::ScopedStreams streams;
    pennantry::GameSession session{std::make_unique<MemorySaves>()};
    pennantry::Pennantry& pny = session.league();
    engine::App app;
    engine::TestDriver driver;
};

void BM_FranchiseDay(benchmark::State& state)
{
    uint64_t seed = 1;
    auto game = std::make_unique<Game>(seed);
    // The drawings made once per run (portraits, ballpark pictures) are made
    // on a first day before the timing starts.
    pennantry::screen_day::PlayDay(game->driver);
    for (auto _ : state) {
        if (game->pny.franchiseManager.state == State::offSeason) {
            // The season is over: the next day is the first of a new franchise.
            state.PauseTiming();
            game.reset();
            game = std::make_unique<Game>(++seed);
            state.ResumeTiming();
        }
        pennantry::screen_day::PlayDay(game->driver);
    }
    state.counters["days/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_FranchiseDay)->Unit(benchmark::kMillisecond);

}  // namespace
