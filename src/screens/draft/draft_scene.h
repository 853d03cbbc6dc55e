#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace pennantry {

class GameSession;

// The draft room ("draft"): the three-round draft of the offseason. The
// class on pages of 15 cards while the user is on the clock, the
// prospect's card with Draft player, the chooser of the player to release
// when his category is full, Skip pick for a Bytes reward, and after the
// last pick the results by round and the way on to the roster.
void BuildDraftScene(engine::Scene& scene, GameSession& session);

// Paths of the screen's widgets from the scene root, for the bindings and the tests.
namespace draft {
inline constexpr const char* kBack = "Canvas/Back";
inline constexpr const char* kPayroll = "Canvas/Subtitle";
inline constexpr const char* kNote = "Canvas/note";

inline constexpr const char* kList = "Canvas/Draftees";
inline constexpr const char* kRoundText = "Canvas/Draftees/roundText";
inline constexpr const char* kPickText = "Canvas/Draftees/pickText";
inline constexpr const char* kPrevPage = "Canvas/Draftees/prevPage";
inline constexpr const char* kNextPage = "Canvas/Draftees/nextPage";
inline constexpr const char* kPageText = "Canvas/Draftees/page";
inline constexpr const char* kSkip = "Canvas/Draftees/Skip";
inline constexpr const char* kInfoButton = "Canvas/Draftees/InfoButton";
// Card k of the page: kCard(k), its tap kCardButton(k).
inline std::string kCard(int k) { return "Canvas/Draftees/Cards/Card" + std::to_string(k); }
inline std::string kCardButton(int k) { return kCard(k) + "/player card Button"; }
// The breakdown's text of a position ("C", "1B", ..., "RP").
inline std::string kBreakdown(const std::string& pos) { return "Canvas/Draftees/breakdown/" + pos; }

inline constexpr const char* kDetail = "Canvas/FACard";
inline constexpr const char* kPosName = "Canvas/FACard/posName";
inline constexpr const char* kContract = "Canvas/FACard/contract";
inline constexpr const char* kDraftPlayer = "Canvas/FACard/Draft";
inline constexpr const char* kDetailBack = "Canvas/FACard/Back";

inline constexpr const char* kChooser = "Canvas/roster";
inline constexpr const char* kCutPrompt = "Canvas/roster/prompt";
inline std::string kCutCard(int k) { return "Canvas/roster/Chooser/Card" + std::to_string(k) + "/player card Button"; }
inline constexpr const char* kCutContinue = "Canvas/roster/Chooser/Continue";
inline constexpr const char* kChooserBack = "Canvas/roster/Chooser/Back";

inline constexpr const char* kSkipConfirm = "Canvas/skipConfirm";
inline constexpr const char* kSkipYes = "Canvas/skipConfirm/Panel/Yes";
inline constexpr const char* kSkipNo = "Canvas/skipConfirm/Panel/No";

inline constexpr const char* kInfo = "Canvas/Info";
inline constexpr const char* kInfoClose = "Canvas/Info/Panel/Close";

inline constexpr const char* kResults = "Canvas/draft";
inline constexpr const char* kResultsTitle = "Canvas/draft/Board/Title";
inline constexpr const char* kPrevRound = "Canvas/draft/prevRound";
inline constexpr const char* kNextRound = "Canvas/draft/nextRound";
inline constexpr const char* kLeave = "Canvas/draft/Leave";
// Line k (0 to 31) of the round shown, its text t: 0 the pick and team, 1 the player, 2 his grade.
inline std::string kResultLine(int k) { return "Canvas/draft/Board/lines/Line" + std::to_string(k); }
inline std::string kResultText(int k, int t) { return kResultLine(k) + "/text" + std::to_string(t); }
}  // namespace draft

}  // namespace pennantry
