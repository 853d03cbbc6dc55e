#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scene_table.h"
#include "flow/game_session.h"
#include "flow/scene_names.h"
#include "league/core/league_file.h"
#include "league/core/pennantry.h"
#include "league/franchise/season_driver.h"
#include "league/save/save_system.h"
#include "screens/editors/editor_page.h"
#include "screens/editors/defense_positioning.h"
#include "screens/editors/editors_scene.h"
#include "support/app_on_disk.h"

namespace pennantry::editors_test {

// A new franchise saved in slot 1 of a data folder of its own, with every
// scene of the game, so that an edit reaches the slot's file and can be read
// back.
class EditorsTest : public ::testing::Test, protected screen_test::AppOnDisk {
protected:
    EditorsTest() : AppOnDisk(11)
    {
        pny.saveNumber = 1;
        CreateNewFranchise(pny, *pny.teams.at(4));
        RegisterScenes(app, session);
    }

    void Open(const char* scene)
    {
        app.LoadSceneNow(scene);
        driver.Frames(1);
    }

    // The slot's save read into a league of its own.
    std::unique_ptr<GameSession> Reloaded() const
    {
        auto reloaded = std::make_unique<GameSession>();
        LoadLeagueFile(reloaded->league());
        SaveSystem().LoadGame(reloaded->league(), "1", pny.currentSave);
        return reloaded;
    }

    Team& user() const { return *pny.userTeam; }

    // The player's name as the save keeps it, to find him again after a load.
    static std::string Who(const Player* p) { return p == nullptr ? "-" : p->fname + " " + p->lname; }
};

}  // namespace pennantry::editors_test
