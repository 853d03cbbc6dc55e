#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace pennantry {

class GameSession;

// The between-games card ("franchise_event"): the user team's title row and
// Bytes, and one card of news or a reporter's question with its two answer
// buttons, the players asked about in the team's uniform. Built on the
// session's league; without a user team it says so and offers nothing.
void BuildFranchiseEventScene(engine::Scene& scene, GameSession& session);

// The card `card` ("Canvas/Card") of a news item: shorter, with its one
// button under the text.
void LayOutNewsCard(engine::Node& card);

// Paths of the card's widgets from the scene root, spelt once for the
// handlers' bindings and the tests.
namespace franchise_event {
inline constexpr const char* kCard = "Canvas/Card";
inline constexpr const char* kHeader = "Canvas/Card/header";
inline constexpr const char* kQuestion = "Canvas/Card/question";
inline constexpr const char* kButton1 = "Canvas/Card/button1";
inline constexpr const char* kAnswer1 = "Canvas/Card/button1/Text";
inline constexpr const char* kButton2 = "Canvas/Card/button2";
inline constexpr const char* kAnswer2 = "Canvas/Card/button2/Text";
inline constexpr const char* kPortrait1 = "Canvas/Card/portrait1";
inline constexpr const char* kPortrait2 = "Canvas/Card/portrait2";
// Why the card stayed after its last button.
inline constexpr const char* kNote = "Canvas/Card/note";
inline constexpr const char* kBytes = "Canvas/Bytes";
}  // namespace franchise_event

}  // namespace pennantry
