#pragma once

namespace engine {
class Scene;
}

namespace pennantry {

class GameSession;

// The pre-game screen ("pregame"): the user team's game of the day, both
// teams in their uniforms with their probable starters, the ballpark, the
// matchup preview, and Play or Simulate. Built on the session's league; the
// ballparks come from the app (BallparkShowcases).
void BuildPreGameScene(engine::Scene& scene, GameSession& session);

// Paths of the screen's widgets from the scene root, for the bindings and the tests.
namespace pregame {
inline constexpr const char* kTitle = "Canvas/Title";
inline constexpr const char* kDay = "Canvas/Day";
inline constexpr const char* kBack = "Canvas/Back";
inline constexpr const char* kUserTeamLocation = "Canvas/User/userTeamLocation";
inline constexpr const char* kUserHomeAway = "Canvas/User/homeAway";
inline constexpr const char* kUserUniform = "Canvas/User/userUniform";
inline constexpr const char* kUserStarter = "Canvas/User/starter";
inline constexpr const char* kNextUserUniform = "Canvas/User/loadUserUniform";
inline constexpr const char* kOpponentTeamLocation = "Canvas/Opponent/opponentTeamLocation";
inline constexpr const char* kOpponentHomeAway = "Canvas/Opponent/homeAway";
inline constexpr const char* kOpponentUniform = "Canvas/Opponent/opponentUniform";
inline constexpr const char* kOpponentStarter = "Canvas/Opponent/starter";
inline constexpr const char* kNextOppUniform = "Canvas/Opponent/loadOppUniform";
inline constexpr const char* kFieldName = "Canvas/Ballpark/fieldName";
inline constexpr const char* kField = "Canvas/Ballpark/field";
inline constexpr const char* kDisclaimer = "Canvas/Ballpark/disclaimer";
inline constexpr const char* kDisclaimerText = "Canvas/Ballpark/disclaimer/disclaimerText";
inline constexpr const char* kNextField = "Canvas/Ballpark/LoadFieldImage";
// The preview's labels: Matchup/Table/myTeamName, .../myOff, .../pName, .../oppName ...
inline constexpr const char* kMatchup = "Canvas/Matchup";
inline constexpr const char* kMatchupTable = "Canvas/Matchup/Table";
inline constexpr const char* kPlay = "Canvas/PlayBall";
inline constexpr const char* kSimulate = "Canvas/SimulateGame";
inline constexpr const char* kNote = "Canvas/note";
}  // namespace pregame

}  // namespace pennantry
