#pragma once

#include "flow/scene_names.h"
#include "screens/franchise_home/franchise_home_scene.h"
#include "support/screen_test.h"

namespace pennantry::hub_test {

// The hub on a new franchise, opened in the state a test chooses.
class HubTest : public screen_test::ScreenTest {
protected:
    using State = FranchiseManager::FranchiseState;

    explicit HubTest(uint64_t seed = 7) : ScreenTest(seed)
    {
        Register(scenes::kFranchiseHome, BuildFranchiseHomeScene);
        // The league views are looked at with the first-run walkthrough
        // done: its panel lies over the next games until then.
        pny.globalSettings.tutorialComplete = true;
    }

    // Opens the hub in `state` on game day `day` (the state is set as a
    // save restores it, without its entry actions).
    void OpenIn(State state, int day = 0)
    {
        league.fm.state = state;
        league.fm.currentDay = day;
        Open(scenes::kFranchiseHome);
    }
};

}  // namespace pennantry::hub_test
