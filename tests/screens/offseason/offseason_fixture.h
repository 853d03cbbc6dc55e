#pragma once

#include <string>

#include "flow/scene_names.h"
#include "league/franchise/season_driver.h"
#include "screens/offseason/offseason_scene.h"
#include "support/screen_test.h"

namespace pennantry::offseason_test {

using State = FranchiseManager::FranchiseState;
using SubState = FranchiseManager::FranchiseSubState;

// A franchise played by the headless driver to the offseason's first step,
// with the offseason screen and a stand-in hub.
class OffseasonTest : public screen_test::ScreenTest {
protected:
    OffseasonTest()
    {
        SeasonDriver season(pny);
        while (pny.franchiseManager.state != State::offSeason) {
            season.Continue();
        }
        Register(scenes::kOffseason, BuildOffseasonScene);
        RegisterStandIns({scenes::kFranchiseHome});
    }

    // The screen opened on the step `step`.
    void OpenOn(SubState step)
    {
        pny.franchiseManager.substate = step;
        Open(scenes::kOffseason);
    }
    void Continue()
    {
        driver.Click(offseason::kContinue);
        driver.Frames(1);
    }
    static std::string Card(const char* prefix, int k) { return prefix + std::to_string(k); }
    int ShownCards(const char* prefix)
    {
        int shown = 0;
        for (int k = 0; k < 15; ++k) {
            shown += driver.Visible(Card(prefix, k)) ? 1 : 0;
        }
        return shown;
    }

    FranchiseManager& fm = pny.franchiseManager;
    Team& user = *pny.userTeam;
};

}  // namespace pennantry::offseason_test
