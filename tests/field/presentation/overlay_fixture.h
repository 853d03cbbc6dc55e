#pragma once

// A played game on the headless harness (stand-ins at the plate) with its
// overlay, and base runners the test places itself.

#include <array>
#include <string>

#include "field/game/game_fixture.h"
#include "field/presentation/menu_manager.h"
#include "field/presentation/overlay_builder.h"
#include "field/presentation/overlay_runners.h"
#include "screens/common/button_pressed.h"

namespace pennantry::overlay_test {

namespace paths = overlay_paths;

// Runners on the bases the test names; the steal flags as the runners keep them.
struct PlacedRunners : OverlayRunners {
    bool RunnerOn(int base) const override { return on[static_cast<size_t>(base - 1)]; }
    int GetRunnerSpeedAttr(int base) const override { return RunnerOn(base) ? 6 + base : 5; }
    bool Stealing(int base) const override { return stealing[static_cast<size_t>(base - 1)]; }
    void ToggleStealForRunner(int base) override
    {
        stealing[static_cast<size_t>(base - 1)] = !stealing[static_cast<size_t>(base - 1)];
        toggles += 1;
    }
    int RunnerCount() const override { return extraRunners + on[0] + on[1] + on[2]; }

    std::array<bool, 3> on{};
    std::array<bool, 3> stealing{};
    // The batter-runner while the ball is in play.
    int extraRunners = 0;
    int toggles = 0;
};

class OverlayTest : public game_test::GameTest {
protected:
    explicit OverlayTest(int innings = 6, bool userHome = false) : GameTest(Setup(userHome, innings)) {}

    void Open()
    {
        harness->Open();
        menu().runners = &runners;
    }
    MenuManager& menu() { return *MenuManager::Instance; }
    std::string Read(std::string_view path) { return harness->driver().ReadText(path); }
    bool Shown(std::string_view path) { return harness->Shown(path); }
    // The runners on first, second, third, and the runner panel set for them.
    void PlaceRunners(bool first, bool second, bool third)
    {
        runners.on = {first, second, third};
        runners.stealing = {};
        menu().SetRunnerBuggy();
    }
    std::array<bool, 3> Toggles()
    {
        return {menu().sButtons[0]->isPressed, menu().sButtons[1]->isPressed, menu().sButtons[2]->isPressed};
    }

    PlacedRunners runners;
};

}  // namespace pennantry::overlay_test
