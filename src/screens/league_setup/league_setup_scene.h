#pragma once

namespace engine {
class Scene;
}

namespace pennantry {

class GameSession;

// League setup ("league_setup"): the manager's first and last name, the
// league type, innings, difficulty and commissioner mode of the new league,
// Continue to team selection and Back to the home page. Writes into the
// session's league settings and manager profile; saves nothing.
void BuildLeagueSetupScene(engine::Scene& scene, GameSession& session);

// Paths of the widgets from the scene root, spelt once for the bindings and the tests.
namespace league_setup {
inline constexpr const char* kFname = "Canvas/Manager/fname";
inline constexpr const char* kLname = "Canvas/Manager/lname";
inline constexpr const char* kCoed = "Canvas/League/leagueType/coedButton";
inline constexpr const char* kMale = "Canvas/League/leagueType/maleButton";
inline constexpr const char* kFemale = "Canvas/League/leagueType/femaleButton";
inline constexpr const char* kInnings6 = "Canvas/League/innings/innings6";
inline constexpr const char* kInnings9 = "Canvas/League/innings/innings9";
inline constexpr const char* kEasy = "Canvas/League/difficulty/easy";
inline constexpr const char* kNormal = "Canvas/League/difficulty/normal";
inline constexpr const char* kHard = "Canvas/League/difficulty/hard";
inline constexpr const char* kHarder = "Canvas/League/difficulty/harder";
inline constexpr const char* kCommissioner = "Canvas/League/commissionerButton";
inline constexpr const char* kContinue = "Canvas/continueButton";
inline constexpr const char* kBack = "Canvas/Back";
inline constexpr const char* kNote = "Canvas/note";
}  // namespace league_setup

}  // namespace pennantry
