#pragma once

#include "field/sim_panel/sim_panel_view.h"

namespace engine {
class App;
class Scene;
}  // namespace engine

namespace pennantry {

class GameSession;

// The paths of the game scene's controls, as tests and tools press them.
namespace game_controls {
inline constexpr const char* kBatting = "Canvas/Batting";
inline constexpr const char* kPitch = "Canvas/Batting/Pitch";
inline constexpr const char* kSwing = "Canvas/Batting/Swing";
inline constexpr const char* kAdvance = "Canvas/Batting/Advance";
inline constexpr const char* kReturn = "Canvas/Batting/Return";
// The steal switch of the runner on first (steal2, steal3 for the others).
inline constexpr const char* kStealFromFirst = "Canvas/Batting/runnerBuggy/steal1";
inline constexpr const char* kSimPanel = sim_panel::kView;
inline constexpr const char* kSim = sim_panel::kSim;
inline constexpr const char* kSimInning = sim_panel::kSimInning;
inline constexpr const char* kContinue = sim_panel::kContinue;
// The derby's chooser of the user's batter, and its first entry.
inline constexpr const char* kDerbyChooser = "Canvas/batterSelectGO";
inline constexpr const char* kDerbyFirstBatter = "Canvas/batterSelectGO/Batter1";
}  // namespace game_controls

// The scene "Game - N" of ballpark N (1 to 13): the park's field and
// triggers, the game's controller, the plate, the two teams' players in
// their uniforms, the simulation panel and the controls. The user's game of
// the day must already be in the game record (the pre-game's set-up).
void BuildGameScene(engine::Scene& scene, GameSession& session, int park);

// Registers the thirteen game scenes on the session.
void RegisterGameScenes(engine::App& app, GameSession& session);

}  // namespace pennantry
