#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace pennantry {

class GameSession;

// The roster screen ("Roster"): the viewed team's 15 cards and ranks, the
// browser through all 32 teams, the user team's injured list, the uniform
// button, and the player card with training and re-signing of the user's own
// players. The team editor's and the trade panel's entries are there, resting.
void BuildRosterScene(engine::Scene& scene, GameSession& session);

// Paths of the screen's widgets from the scene root, for the bindings and the tests.
namespace roster {
inline constexpr const char* kTeamName = "Canvas/baseballCard/teamname";
inline constexpr const char* kBadge = "Canvas/baseballCard/badge";
inline constexpr const char* kBytes = "Canvas/baseballCard/Bytes";
inline constexpr const char* kBack = "Canvas/baseballCard/Back";
inline constexpr const char* kNote = "Canvas/baseballCard/note";
inline constexpr const char* kPreviousTeam = "Canvas/roster/rosterSub/DisplayPreviousTeam";
inline constexpr const char* kNextTeam = "Canvas/roster/rosterSub/DisplayNextTeam";
inline constexpr const char* kOff = "Canvas/roster/rosterSub/Off";
inline constexpr const char* kDef = "Canvas/roster/rosterSub/Def";
inline constexpr const char* kPit = "Canvas/roster/rosterSub/Pit";
inline constexpr const char* kInjuries = "Canvas/roster/rosterSub/injuries";
inline constexpr const char* kNextUniform = "Canvas/roster/rosterSub/NextUniform";
inline constexpr const char* kEditTeam = "Canvas/roster/rosterSub/EditTeam";
// Card k: kCard(k), its tap kCardButton(k).
inline std::string kCard(int k) { return "Canvas/roster/Cards/Slot" + std::to_string(k) + "/Card"; }
inline std::string kCardButton(int k) { return kCard(k) + "/player card Button"; }

inline constexpr const char* kPlayerCard = "Canvas/playerCard";
inline constexpr const char* kPlayerName = "Canvas/playerCard/Card/Title";
inline constexpr const char* kPlayerBack = "Canvas/playerCard/Card/Back";
inline constexpr const char* kTrain = "Canvas/playerCard/Card/Train";
inline constexpr const char* kResign = "Canvas/playerCard/Card/Resign";
inline constexpr const char* kEditPlayer = "Canvas/playerCard/Card/Edit";
inline constexpr const char* kTrade = "Canvas/playerCard/Card/Trade";

inline constexpr const char* kResignConfirmation = "Canvas/resignConfirmation";
inline constexpr const char* kResignText = "Canvas/resignConfirmation/Panel/Message";
inline constexpr const char* kResignConfirm = "Canvas/resignConfirmation/Panel/Confirm";
inline constexpr const char* kResignCancel = "Canvas/resignConfirmation/Panel/Cancel";

inline constexpr const char* kTraining = "Canvas/training";
inline constexpr const char* kTrainingCard = "Canvas/training/trainingCard";
inline constexpr const char* kTrainingBack = "Canvas/training/trainingCard/Back";
inline constexpr const char* kTrainingPrice = "Canvas/training/trainingCard/bytes";
// Row i from 1: kTrainingRow(i) is its button.
inline std::string kTrainingRow(int i) { return "Canvas/training/trainingCard/attr" + std::to_string(i); }
inline constexpr const char* kTrainingConfirmation = "Canvas/training/trainingConfirmation";
inline constexpr const char* kTrainingConfirmText = "Canvas/training/trainingConfirmation/Panel/Message";
inline constexpr const char* kTrainingConfirm = "Canvas/training/trainingConfirmation/Panel/Confirm";
inline constexpr const char* kTrainingCancel = "Canvas/training/trainingConfirmation/Panel/Cancel";

// The player editor; its widgets under it ("lname", "SetHead", "incrA1", "SavePlayerEdit" ...).
inline constexpr const char* kEditPanel = "Canvas/playerCard/EditCanvas/Edit";

inline constexpr const char* kTradePanel = "Canvas/trade";
inline constexpr const char* kEditTeamPanel = "Canvas/EditTeam";
}  // namespace roster

}  // namespace pennantry
