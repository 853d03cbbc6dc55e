#pragma once

namespace engine {
class Scene;
}

namespace pennantry {

class GameSession;

// The offseason ("offseason"): one panel per step of the franchise's
// offseason (the champion, the season awards, the user team's retiring
// players, its pending free agents with their re-signing), the player card
// of one of them, and Continue, whose last press enters the draft and goes
// back to the hub. Built on the session's league; without a user team it
// says so and offers nothing.
void BuildOffseasonScene(engine::Scene& scene, GameSession& session);

// Paths of the screen's widgets from the scene root, spelt once for the
// handlers' bindings and the tests.
namespace offseason {
inline constexpr const char* kSubtitle = "Canvas/Subtitle";
inline constexpr const char* kBack = "Canvas/Back";
inline constexpr const char* kBytes = "Canvas/Bytes";
inline constexpr const char* kContinue = "Canvas/Continue";
// Why the screen stayed or what could not be saved.
inline constexpr const char* kNote = "Canvas/note";

inline constexpr const char* kChampionPanel = "Canvas/playoffGO";
inline constexpr const char* kChampionText = "Canvas/playoffGO/championshipText";
inline constexpr const char* kAwardsPanel = "Canvas/awardsGO";
// The award texts, ROTY, HOTY, POTY and MVP in each league: "Canvas/awardsGO/evrMVP".
inline constexpr const char* kAwardPrefix = "Canvas/awardsGO/";
inline constexpr const char* kRetirePanel = "Canvas/retireGO";
inline constexpr const char* kRetireEmpty = "Canvas/retireGO/empty";
inline constexpr const char* kFreeAgentPanel = "Canvas/freeAgentGO";
inline constexpr const char* kFreeAgentEmpty = "Canvas/freeAgentGO/empty";
inline constexpr const char* kPayroll = "Canvas/freeAgentGO/payroll";
// Followed by the card number from 0, then a card part: "Canvas/retireGO/Cards/Card0".
inline constexpr const char* kRetireCardPrefix = "Canvas/retireGO/Cards/Card";
inline constexpr const char* kFreeAgentCardPrefix = "Canvas/freeAgentGO/Cards/Card";
// A card's tap target, after its prefix and number.
inline constexpr const char* kCardButton = "/player card Button";

inline constexpr const char* kPlayerCard = "Canvas/cardGo";
inline constexpr const char* kPlayerCardName = "Canvas/cardGo/Card/Title";
inline constexpr const char* kCardBack = "Canvas/cardGo/Card/Back";
inline constexpr const char* kResign = "Canvas/cardGo/Card/Resign";
inline constexpr const char* kResignPrompt = "Canvas/resignGo";
inline constexpr const char* kResignText = "Canvas/resignGo/Panel/Message";
inline constexpr const char* kResignConfirm = "Canvas/resignGo/Panel/Confirm";
inline constexpr const char* kResignCancel = "Canvas/resignGo/Panel/Cancel";
}  // namespace offseason

}  // namespace pennantry
