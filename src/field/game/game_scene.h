#pragma once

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
inline constexpr const char* kSteal = "Canvas/Batting/Steal";
inline constexpr const char* kSimPanel = "Canvas/Sim";
inline constexpr const char* kSim = "Canvas/Sim/Sim";
inline constexpr const char* kSimInning = "Canvas/Sim/Sim Inning";
inline constexpr const char* kContinue = "Canvas/Sim/Continue";
}  // namespace game_controls

// The scene "Game - N" of ballpark N (1 to 13): the park's field and
// triggers, the game's controller, the plate, the two teams' players in
// their uniforms, the simulation panel and the controls. The user's game of
// the day must already be in the game record (the pre-game's set-up).
void BuildGameScene(engine::Scene& scene, GameSession& session, int park);

// Registers the thirteen game scenes on the session.
void RegisterGameScenes(engine::App& app, GameSession& session);

}  // namespace pennantry
