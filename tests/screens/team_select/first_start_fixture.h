#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/scene_table.h"
#include "engine/core/random.h"
#include "engine/scene/app.h"
#include "engine/ui/test_driver.h"
#include "flow/game_session.h"
#include "league/save/save_system.h"
#include "screens/common/menu_song_manager.h"
#include "support/app_on_disk.h"
#include "support/temp_folder.h"

namespace pennantry::first_start {

// The game's first start as main makes it: an empty data folder, a session
// whose league holds nothing yet and is saved there, every scene of the game
// and the first one open, driven by the UI driver alone.
class FirstStart : public ::testing::Test {
protected:
    explicit FirstStart(uint64_t seed = 11) : dataDir(folder.path()), streams(seed), driver(app)
    {
        RegisterScenes(app, session);
        app.LoadSceneNow(FirstScene(app));
        driver.Frames(1);
    }
    ~FirstStart() override { MenuSongManager::Instance.Clear(); }

    bool Exists(const char* file) const { return std::filesystem::exists(folder.path() / file); }

    engine_test::TempFolder folder;
    screen_test::AppOnDisk::DataDirScope dataDir;
    engine::ScopedStreams streams;
    GameSession session{std::make_unique<SaveSystem>()};
    Pennantry& pny = session.league();
    engine::App app;
    engine::TestDriver driver;
};

}  // namespace pennantry::first_start
