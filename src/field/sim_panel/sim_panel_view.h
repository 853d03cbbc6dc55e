#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace pennantry {

class Pennantry;
class SimulateGame;
class SimulationPanel;

// The paths of the simulation panel's widgets, as tests and tools read them.
namespace sim_panel {
inline constexpr const char* kView = "Canvas/Sim";
inline constexpr const char* kSimView = "Canvas/Sim/simView";
inline constexpr const char* kSim = "Canvas/Sim/simView/Scoreboard/Sim";
inline constexpr const char* kSimInning = "Canvas/Sim/simView/Scoreboard/Sim Inning";
inline constexpr const char* kContinue = "Canvas/Sim/simView/Scoreboard/Continue";
inline constexpr const char* kChangePitcher = "Canvas/Sim/simView/Pitching/Change Pitcher";
inline constexpr const char* kPopupName = "Canvas/Sim/simView/Scoreboard/Result/popupName";
inline constexpr const char* kPopupResult = "Canvas/Sim/simView/Scoreboard/Result/popupResult";
// Batting-order row k (1 to 9): its "Name", "hits" and the due-up "Image".
inline constexpr const char* kBatterRow = "Canvas/Sim/simView/BattingOrder/Batter";
inline constexpr const char* kCurrentPitcher = "Canvas/Sim/simView/Pitching/currentPitcher";
// Today's line: "IP", "H", "HR", "ER", "BB", "K", "ERA".
inline constexpr const char* kTodayStats = "Canvas/Sim/simView/Pitching/todayStats";
inline constexpr const char* kBullpenView = "Canvas/Sim/bullpenView";
// Reliever card k (1 to 3), its button card_nodes::kButton.
inline constexpr const char* kRelieverCard = "Canvas/Sim/bullpenView/RP";
inline constexpr const char* kConfirm = "Canvas/Sim/bullpenView/Confirm";
inline constexpr const char* kBack = "Canvas/Sim/bullpenView/Back";
}  // namespace sim_panel

// Where both views leave the canvas to a card over them (the walkthrough):
// the foot of the batting-order column, over the starter of the side at bat,
// who does not pitch while his side bats, and clear of every title, button
// and reliever card.
namespace sim_panel_layout {
inline constexpr float kDockX = 24;
inline constexpr float kDockY = 500;
inline constexpr float kDockW = 400;
inline constexpr float kDockH = 196;
}  // namespace sim_panel_layout

// The simulation panel of a game scene: its object "SimulateGame" (the
// panel), the bullpen change "PitchingChangeManager", and under `canvas` the
// view "Sim" (returned; put away as the scene wakes) with the panel's main view and its
// bullpen view, every widget set on the panel and each button bound.
struct SimPanelParts {
    SimulationPanel* panel = nullptr;
    engine::Node* view = nullptr;
};
SimPanelParts AddSimulationPanel(engine::Scene& scene, engine::Node& canvas, Pennantry& league, SimulateGame& model);

}  // namespace pennantry
