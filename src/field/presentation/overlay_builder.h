#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace pennantry {

class GameManager;
class GameplayTutorial;
class MenuManager;
class OverlayRunners;
class Pennantry;

// Paths of the overlay's widgets from the scene root, as tests press and read them.
namespace overlay_paths {
inline constexpr const char* kBatting = "Canvas/Batting";
inline constexpr const char* kPitch = "Canvas/Batting/Pitch";
inline constexpr const char* kSwing = "Canvas/Batting/Swing";
inline constexpr const char* kAdvance = "Canvas/Batting/Advance";
inline constexpr const char* kReturn = "Canvas/Batting/Return";
inline constexpr const char* kPause = "Canvas/Batting/Pause";
inline constexpr const char* kScorebar = "Canvas/Batting/Scorebar";
inline constexpr const char* kCount = "Canvas/Batting/Scorebar/count";
inline constexpr const char* kLineScore = "Canvas/Batting/Scoreboard";
inline constexpr const char* kRunnerPanel = "Canvas/Batting/runnerBuggy";
inline constexpr const char* kPopup = "Canvas/Batting/popup";
inline constexpr const char* kPopupText = "Canvas/Batting/popup/popupText";
inline constexpr const char* kPitchSpeed = "Canvas/Batting/pitchSpeedPopup";
inline constexpr const char* kPitchSpeedClose = "Canvas/Batting/pitchSpeedPopup/Close";
inline constexpr const char* kExitVelo = "Canvas/Batting/exitVeloPopup";
inline constexpr const char* kExitVeloClose = "Canvas/Batting/exitVeloPopup/Close";
inline constexpr const char* kPausePanel = "Canvas/pauseGO";
inline constexpr const char* kPauseSound = "Canvas/pauseGO/Panel/pauseSound";
inline constexpr const char* kResume = "Canvas/pauseGO/Panel/Resume";
inline constexpr const char* kDerbyPanel = "Canvas/derby";
inline constexpr const char* kDerbyChooser = "Canvas/batterSelectGO";
inline constexpr const char* kTutorial = "Canvas/tutorialManager";
inline constexpr const char* kControlsTutorial = "Canvas/tutorialManager/controlsTutorialParent";
inline constexpr const char* kControlsDone = "Canvas/tutorialManager/controlsTutorialParent/Done";
inline constexpr const char* kSimTutorial = "Canvas/tutorialManager/simTutorialParent";
// The line score's cell of inning `n` (1 to 9) of a side: ".../Scoreboard/away7".
std::string LineScoreCell(bool home, int n);
// A side's total, "runs", "hits" or "errors": ".../Scoreboard/home_errors".
std::string LineScoreTotal(bool home, std::string_view total);
}  // namespace overlay_paths

struct GameOverlay {
    MenuManager* menu = nullptr;
    GameplayTutorial* tutorial = nullptr;
};

// The played game's overlay on `canvas`: the batting controls and read-outs
// ("Batting", which becomes the game's user interface), the derby's panel
// and batter chooser, the pause panel and the walkthrough. `simInterface` is
// the simulation panel's canvas, only shown and hidden here. Built after
// every other widget of the canvas, so that it lies over them.
GameOverlay AddGameOverlay(engine::Scene& scene, engine::Node& canvas, Pennantry& pny, GameManager& game,
                           OverlayRunners* runners, engine::Node* simInterface);

}  // namespace pennantry
