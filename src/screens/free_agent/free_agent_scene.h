#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace pennantry {

class GameSession;

// Free agency ("free_agent"): the league's pool on pages of 15 cards, the
// detail card, the chooser of the player to release when the category is
// full, the cheque with its signing pad, and the signing, saved at once,
// after which the roster opens.
void BuildFreeAgentScene(engine::Scene& scene, GameSession& session);

// Paths of the screen's widgets from the scene root, for the bindings and the tests.
namespace free_agent {
inline constexpr const char* kBack = "Canvas/Back";
inline constexpr const char* kPayroll = "Canvas/Subtitle";
inline constexpr const char* kNote = "Canvas/note";

inline constexpr const char* kList = "Canvas/freeAgentsGO";
inline constexpr const char* kPrevPage = "Canvas/freeAgentsGO/prevPage";
inline constexpr const char* kNextPage = "Canvas/freeAgentsGO/nextPage";
inline constexpr const char* kPageText = "Canvas/freeAgentsGO/page";
// Card k of the page: kCard(k), its tap kCardButton(k).
inline std::string kCard(int k) { return "Canvas/freeAgentsGO/Cards/Card" + std::to_string(k); }
inline std::string kCardButton(int k) { return kCard(k) + "/player card Button"; }

inline constexpr const char* kDetail = "Canvas/SelectedFreeAgentCard";
inline constexpr const char* kPosName = "Canvas/SelectedFreeAgentCard/posName";
inline constexpr const char* kContract = "Canvas/SelectedFreeAgentCard/contract";
inline constexpr const char* kPrice = "Canvas/SelectedFreeAgentCard/bytestext";
inline constexpr const char* kSign = "Canvas/SelectedFreeAgentCard/Sign";
inline constexpr const char* kDetailBack = "Canvas/SelectedFreeAgentCard/Back";

inline constexpr const char* kChooser = "Canvas/Roster";
inline constexpr const char* kCutPrompt = "Canvas/Roster/prompt";
inline std::string kCutCard(int k) { return "Canvas/Roster/Chooser/Card" + std::to_string(k) + "/player card Button"; }
inline constexpr const char* kCutContinue = "Canvas/Roster/Chooser/Continue";
inline constexpr const char* kChooserBack = "Canvas/Roster/Chooser/Back";

inline constexpr const char* kCheque = "Canvas/CheckPanel";
inline constexpr const char* kChequeName = "Canvas/CheckPanel/Cheque/name";
inline constexpr const char* kChequeDate = "Canvas/CheckPanel/Cheque/date";
inline constexpr const char* kChequeNumeric = "Canvas/CheckPanel/Cheque/numericTotal";
inline constexpr const char* kChequeSpelled = "Canvas/CheckPanel/Cheque/spelledTotal";
inline constexpr const char* kPad = "Canvas/CheckPanel/Cheque/pad";
inline constexpr const char* kSignHere = "Canvas/CheckPanel/Cheque/pad/signHere";
inline constexpr const char* kClearPad = "Canvas/CheckPanel/Clear";
inline constexpr const char* kConfirm = "Canvas/CheckPanel/Confirm";
inline constexpr const char* kChequeBack = "Canvas/CheckPanel/Back";
}  // namespace free_agent

}  // namespace pennantry
