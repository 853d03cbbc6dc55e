#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/app.h"
#include "engine/ui/test_driver.h"
#include "flow/game_session.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "screens/common/button_pressed.h"
#include "screens/common/menu_song_manager.h"
#include "screens/league_setup/league_setup_scene.h"

namespace pennantry::league_setup_test {

// League setup on a league that holds nothing yet, as at the game's first
// start, with stand-ins for the home page and team selection.
class LeagueSetup : public ::testing::Test {
protected:
    LeagueSetup() : driver(app)
    {
        app.RegisterScene(scenes::kLeagueSetup, [this](engine::Scene& scene) { BuildLeagueSetupScene(scene, session); });
        for (const char* name : {scenes::kHome, scenes::kTeamSelect}) {
            app.RegisterScene(name, [](engine::Scene&) {});
        }
    }
    ~LeagueSetup() override { MenuSongManager::Instance.Clear(); }

    void Open()
    {
        app.LoadSceneNow(scenes::kLeagueSetup);
        driver.Frames(1);
    }
    bool Pressed(const char* path) const { return driver.Get(path).GetComponent<buttonPressed>()->isPressed; }

    GameSession session;
    Pennantry& pny = session.league();
    engine::App app;
    engine::TestDriver driver;
};

}  // namespace pennantry::league_setup_test
