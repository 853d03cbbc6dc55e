#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/data_folder.h"
#include "engine/core/random.h"
#include "engine/scene/app.h"
#include "engine/ui/test_driver.h"
#include "flow/game_session.h"
#include "league/core/league_file.h"
#include "league/save/save_system.h"
#include "screens/common/menu_song_manager.h"
#include "support/temp_folder.h"

namespace pennantry::screen_test {

// The game as it runs, in a data folder of its own for the test's lifetime:
// a league of the league file kept by the save system (so focus changes and
// saves reach files), the random streams seeded, an app and its UI driver.
// The test registers its scenes and makes its franchise.
struct AppOnDisk {
    explicit AppOnDisk(uint64_t seed) : dataDir(folder.path()), streams(seed), driver(app) { LoadLeagueFile(pny); }
    ~AppOnDisk() { MenuSongManager::Instance.Clear(); }

    // The league's save file of slot `slot` read into a league of its own.
    std::unique_ptr<GameSession> ReloadedSave(const char* slot = "1")
    {
        auto reloaded = std::make_unique<GameSession>();
        LoadLeagueFile(reloaded->league());
        SaveSystem().LoadGame(reloaded->league(), slot, pny.currentSave);
        return reloaded;
    }

    struct DataDirScope {
        explicit DataDirScope(const std::filesystem::path& dir) { engine::SetDataDir(dir); }
        ~DataDirScope() { engine::SetDataDir({}); }
    };

    engine_test::TempFolder folder;
    DataDirScope dataDir;
    engine::ScopedStreams streams;
    GameSession session{std::make_unique<SaveSystem>()};
    Pennantry& pny = session.league();
    engine::App app;
    engine::TestDriver driver;
};

}  // namespace pennantry::screen_test
