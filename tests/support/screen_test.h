#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/scene/app.h"
#include "engine/ui/test_driver.h"
#include "screens/common/menu_song_manager.h"
#include "support/franchise_test_league.h"

namespace pennantry::screen_test {

// A screen of the game driven as a person would: a new franchise
// (FranchiseTestLeague, saves counted), an app that has the screen's scene
// and stand-ins for the scenes it leads to, and the UI driver.
class ScreenTest : public ::testing::Test {
protected:
    using Builder = void (*)(engine::Scene&, GameSession&);

    explicit ScreenTest(uint64_t seed = 7) : league(seed), driver(app) { league.Start(); }
    ~ScreenTest() override { MenuSongManager::Instance.Clear(); }

    // The scene `name`, built on the test's league.
    void Register(const char* name, Builder build)
    {
        app.RegisterScene(name, [this, build](engine::Scene& scene) { build(scene, league.session); });
    }
    // Empty scenes under the names a screen leads to, so that a load of
    // one can be seen.
    void RegisterStandIns(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            app.RegisterScene(name, [](engine::Scene&) {});
        }
    }
    // Opens `name` now and runs its first frame.
    void Open(const char* name)
    {
        app.LoadSceneNow(name);
        driver.Frames(1);
    }

    franchise_test::FranchiseTestLeague league;
    Pennantry& pny = league.pny;
    engine::App app;
    engine::TestDriver driver;
};

}  // namespace pennantry::screen_test
