/*
 * Sets up team selection for the tests that share this fixture. The real scene is built on a
 * league with counted saves, while its neighbours are empty scenes, enough to check by name where
 * the screen leads. A test can change the league through pny first and then call Open, which loads
 * the scene and runs one frame.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/app.h"
#include "engine/ui/test_driver.h"
#include "flow/scene_names.h"
#include "screens/common/button_pressed.h"
#include "screens/common/menu_song_manager.h"
#include "screens/team_select/team_select_scene.h"
#include "support/franchise_test_league.h"

namespace pennantry::team_select_test {

// Team selection on the league file's clubs, before any roster exists, with
// its saves counted and stand-ins for league setup and the hub.
class TeamSelect : public ::testing::Test {
protected:
    TeamSelect() : driver(app)
    {
        app.RegisterScene(scenes::kTeamSelect,
                          [this](engine::Scene& scene) { BuildTeamSelectScene(scene, league.session); });
        for (const char* name : {scenes::kLeagueSetup, scenes::kFranchiseHome}) {
            app.RegisterScene(name, [](engine::Scene&) {});
        }
    }
    // Instance is static and outlives the fixture, so it is cleared here, before the members, app
    // included, are destroyed.
    ~TeamSelect() override { MenuSongManager::Instance.Clear(); }

    void Open()
    {
        app.LoadSceneNow(scenes::kTeamSelect);
        driver.Frames(1);
    }
    // `path` must name an object that has a buttonPressed, as the result is dereferenced directly.
    bool Pressed(const char* path) const { return driver.Get(path).GetComponent<buttonPressed>()->isPressed; }
    Team& TeamOf(const char* code) { return pny.TeamForCode(code); }

    // Order matters: pny is bound to a member of league, and driver is constructed from app.
    franchise_test::FranchiseTestLeague league;
    Pennantry& pny = league.pny;
    engine::App app;
    engine::TestDriver driver;
};

}  // namespace pennantry::team_select_test
