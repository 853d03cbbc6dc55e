#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "screens/common/cards/card_pages.h"
#include "screens/common/cards/player_detail_card.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class DraftBoard;
class FranchiseManager;
class FreeAgents;
class LoadBytes;
class LoadFaRosterCuts;
class Pennantry;
class Player;

// The draft room's controller. The draft itself (the order, the CPU picks,
// the user's pick and skip, the end) is the league's DraftBoard; the room
// shows the class on pages of 15 cards while the user is on the clock, the
// prospect's card, the chooser of the player to release when his category
// is full, the skip prompt, and after the last pick the results, round by
// round. The room runs only in the draft state; taken up again it goes on
// from where the draft stood.
class DraftManager : public engine::Component {
public:
    enum class DraftState { userPick, cpuPick, completed };
    // The roster breakdown's positions, in the order of its texts.
    static constexpr std::array<const char*, 11> kBreakdownPositions = {"C",  "1B", "2B", "3B", "SS", "LF",
                                                                        "CF", "RF", "DH", "SP", "RP"};
    static constexpr int kResultLines = 32;
    static inline engine::InstanceSlot<DraftManager> Instance;

    void Awake() override;
    void Start() override;

    /* the draft */
    void SetDraftState(DraftState d);
    // CPU picks until the user is on the clock (the list waits for him) or the draft ends.
    void ContinueDraft();

    /* the user's pick */
    void DrafteeSelected(Player* p);
    void PlayerChoseToDraft();
    void SetPlayerToCut(int index);
    void CompleteUserPick();
    void ShowSkipConfirm();
    void HideSkipConfirm();
    void PlayerConfirmedSkip();
    // Back to the list from the prospect's card or the chooser, nobody chosen.
    void BackToDraftees();

    /* the list */
    void LoadFrames();
    void LoadNextPage();
    void LoadPreviousPage();

    /* results and the rest */
    // x below 0 shows the round before, otherwise the round after.
    void LoadNewDraftResultsPage(int x);
    void ShowInfo();
    void HideInfo();
    void LeaveDraft();

    /* panels */
    void ShowDraftees();
    void HideDraftees();
    void ShowPlayerCard();
    void HidePlayerCard();
    void ShowRoster();
    void HideRoster();
    void ShowDraftResults();
    void HideDraftResults();

    FreeAgents* DraftFreeAgents = nullptr;
    FranchiseManager* franchise = nullptr;
    Pennantry* pny = nullptr;
    DraftBoard* board = nullptr;

    engine::Node* Draftees = nullptr;
    engine::Node* FACard = nullptr;
    engine::Node* roster = nullptr;
    engine::Node* draft = nullptr;
    engine::Node* skipConfirm = nullptr;
    engine::Node* Info = nullptr;

    DraftState state = DraftState::cpuPick;
    engine::Text* roundText = nullptr;
    engine::Text* pickText = nullptr;
    engine::Text* salary = nullptr;
    Player* currentlySelectedDraftee = nullptr;
    LoadFaRosterCuts* PlayersElligibleToCut = nullptr;
    Player* playerToCut = nullptr;
    engine::Text* cutPrompt = nullptr;

    // The results: one line of three texts per pick of the round shown.
    engine::Text* resultsTitle = nullptr;
    std::vector<std::array<engine::Text*, 3>> draftResultEntries;
    std::vector<engine::Node*> draftResultLines;
    int roundDisplayed = 1;
    engine::Button* nextRoundButton = nullptr;
    engine::Button* prevRoundButton = nullptr;

    std::array<engine::Text*, kBreakdownPositions.size()> breakdown{};
    CardPages pages;
    PlayerDetailCard detail;
    engine::Button* draftButton = nullptr;
    LoadBytes* bytesCounter = nullptr;
    // Why a pick could not go ahead or the league was not saved.
    engine::Text* note = nullptr;

private:
    void RefreshTexts();
    void LoadResultsRound();
    void EndDraft();
    // Saves at the user's turn, so that the picks made so far are kept.
    void SaveAtTheClock();
};

}  // namespace pennantry
