#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace pennantry {

class GameSession;

// Team selection ("team select"): a tab per league, each showing its four
// divisions of four clubs in their colours; the chosen club's panel with
// the team editor's button; the walkthrough switch; Continue, which makes
// the league in the session's slot and opens the hub; Back to league setup.
// Reads the league file into the session's league when it has no teams yet.
void BuildTeamSelectScene(engine::Scene& scene, GameSession& session);

// Paths of the widgets from the scene root, spelt once for the bindings and the tests.
namespace team_select {
inline constexpr const char* kEVRTab = "Canvas/Tabs/EVRButton";
inline constexpr const char* kWVRTab = "Canvas/Tabs/WVRButton";
inline constexpr const char* kEVR = "Canvas/EVR";
inline constexpr const char* kWVR = "Canvas/WVR";
inline constexpr const char* kChosen = "Canvas/Chosen";
inline constexpr const char* kChosenName = "Canvas/Chosen/teamName";
inline constexpr const char* kChosenDivision = "Canvas/Chosen/division";
inline constexpr const char* kEdit = "Canvas/Chosen/editButton";
inline constexpr const char* kTutorial = "Canvas/TutorialRow/Tutorial";
inline constexpr const char* kContinue = "Canvas/continueButton";
inline constexpr const char* kBack = "Canvas/Back";
inline constexpr const char* kNote = "Canvas/note";
// The button of the club whose original code is `code`, under its league's panel.
inline std::string TeamButton(const std::string& league, const std::string& code)
{
    return "Canvas/" + league + "/" + code;
}
}  // namespace team_select

}  // namespace pennantry
