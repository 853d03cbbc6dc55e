#pragma once

#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "screens/common/cards/card_pages.h"
#include "screens/common/cards/player_detail_card.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class Bytes;
class FreeAgents;
class LoadBytes;
class LoadFaRosterCuts;
class Pennantry;
class Player;
class drawSignature;

// Free agency's controller. One panel shows at a time: the list (pages of 15
// cards of the league's pool), the detail card of the player chosen, the
// chooser of the player to release when his category is full, and the cheque
// with its signing pad. Nothing changes the league until the cheque's
// confirm, which signs the player, saves the league and opens the roster.
class FreeAgentSceneManager : public engine::Component {
public:
    static inline engine::InstanceSlot<FreeAgentSceneManager> Instance;

    void Awake() override;
    void Start() override;

    /* the list */
    // Draws the current page's cards and locks those the user cannot afford;
    // cards past the end of the pool are hidden.
    void LoadFrames();
    void LoadNextPage();
    void LoadPreviousPage();
    void CheckUserCanAfford(Player& p, engine::Node& card);

    /* signing */
    void freeAgentSelected(Player* p);
    void PlayerChoseToSign();
    // Whether the chosen player's category is full on the user team.
    bool NeedToCutPlayer() const;
    void SetPlayerToCut(int index);
    void PerformRosterTransaction();
    // Back to the list from any panel, at the page it was on.
    void backToAllFreeAgents();

    /* panels */
    void ShowFreeAgents();
    void HideFreeAgents();
    void ShowFreeAgentCard();
    void HideFreeAgentCard();
    void ShowRoster();
    void HideRoster();
    void ShowCheckPanel();
    void HideCheckPanel();

    FreeAgents* freeAgents = nullptr;
    Bytes* bytes = nullptr;
    Pennantry* pny = nullptr;
    LoadFaRosterCuts* PlayersElligibleToCut = nullptr;
    Player* playerToCut = nullptr;
    Player* currentlySelectedPlayer = nullptr;

    engine::Node* freeAgentsGO = nullptr;
    engine::Node* SelectedFreeAgentCard = nullptr;
    engine::Node* Roster = nullptr;
    engine::Node* CheckPanel = nullptr;

    PlayerDetailCard detail;
    CardPages pages;

    // The chooser's line naming the player who comes in.
    engine::Text* cutPrompt = nullptr;
    drawSignature* pad = nullptr;
    LoadBytes* bytesCounter = nullptr;
    // The payroll line under the title.
    engine::Text* payrollText = nullptr;
    // Why a signing could not go ahead or was not saved.
    engine::Text* note = nullptr;

private:
    void LeaveForRoster();
};

}  // namespace pennantry
