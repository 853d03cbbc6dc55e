#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "engine/core/data_folder.h"
#include "engine/core/random.h"
#include "engine/scene/app.h"
#include "engine/ui/test_driver.h"
#include "flow/game_session.h"
#include "flow/scene_names.h"
#include "league/save/save_system.h"
#include "screens/common/menu_song_manager.h"
#include "screens/home/home_scene.h"
#include "support/save_test_league.h"
#include "support/temp_folder.h"

namespace pennantry::home_test {

// The home scene of a game whose data folder is a fresh temporary one: the
// test puts saves in slots first, then opens the home page and drives it
// through the UI driver. The game's session (with its save system) is made
// when the home page opens, as at the game's start.
class HomeTest : public ::testing::Test {
protected:
    HomeTest() : driver(app) { engine::SetDataDir(folder.path()); }
    ~HomeTest() override
    {
        MenuSongManager::Instance.Clear();
        engine::SetDataDir({});
    }

    // Writes slot `slot` of the shared league (user team KP) as an earlier
    // run of the game would: its file for `year`, then its backup.
    void PutSave(int slot, int year = 2048)
    {
        Pennantry& pny = *League();
        SaveSystem writer;
        SaveService::Scoped installed(writer);
        pny.saveNumber = slot;
        pny.franchiseManager.year = year;
        writer.SaveGame(pny);
        writer.CreateBackupFile(pny);
    }
    // Empty scenes under the names the home page leads to, so that a load of
    // one can be seen.
    void RegisterStandIns(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            app.RegisterScene(name, [](engine::Scene&) {});
        }
    }
    // Starts the game's session and opens the home page.
    void Open()
    {
        session = std::make_unique<GameSession>(std::make_unique<SaveSystem>());
        app.RegisterScene(scenes::kHome, [this](engine::Scene& scene) { BuildHomeScene(scene, *session); });
        app.LoadSceneNow(scenes::kHome);
        driver.Frames(1);
    }
    // Opens the home page and its save slots.
    void OpenSlots()
    {
        Open();
        driver.Click(home::kContinue);
    }

    Pennantry& pny() { return session->league(); }
    std::map<std::string, std::string> Files() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".txt")) {
                files[name] = folder.Get(name);
            }
        }
        return files;
    }

    // One league for every test, generated once (user team KP, 2048).
    static save_test::SessionLeague& League()
    {
        static auto* league = [] {
            engine::ScopedStreams streams(9);
            return new save_test::SessionLeague(save_test::NewLeague(9));
        }();
        return *league;
    }

    engine_test::TempFolder folder;
    // Outlives the app, whose scenes point into its league.
    std::unique_ptr<GameSession> session;
    engine::App app;
    engine::TestDriver driver;
};

}  // namespace pennantry::home_test
