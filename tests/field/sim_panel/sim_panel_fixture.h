#pragma once

// The simulation panel of a played game on the headless harness, read and
// pressed through the UI driver as a person would.

#include <string>

#include "field/game/game_fixture.h"
#include "field/sim_panel/pitching_change_manager.h"
#include "field/sim_panel/sim_panel_view.h"
#include "screens/common/cards/card_layout.h"

namespace pennantry::sim_panel_test {

class PanelTest : public game_test::GameTest {
protected:
    explicit PanelTest(bool userHome) : GameTest(Setup(userHome)) {}

    SimulationPanel& panel() { return harness->panel(); }
    engine::TestDriver& driver() { return harness->driver(); }
    Team& user() { return *league.pny.userTeam; }

    static std::string Row(int k, const char* part)
    {
        return std::string(sim_panel::kBatterRow) + std::to_string(k) + "/" + part;
    }
    static std::string Today(const char* cell) { return std::string(sim_panel::kTodayStats) + "/" + cell; }
    static std::string Card(int k) { return std::string(sim_panel::kRelieverCard) + std::to_string(k); }
    static std::string CardButton(int k) { return Card(k) + "/" + card_nodes::kButton; }
    std::string Read(const std::string& path) { return driver().ReadText(path); }

    // The next plate appearance forced to a walk.
    void ForceWalk() { harness->Force("sim.walk", {0}); }
};

}  // namespace pennantry::sim_panel_test
