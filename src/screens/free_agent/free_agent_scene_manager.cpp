/*
 * Runs free agency from the list to the signing. Choosing a player opens his card, and signing
 * leads to the cheque, by way of the cut chooser when his category is full. The two player
 * pointers carry the choice between panels, and backToAllFreeAgents clears both. The league
 * changes only in PerformRosterTransaction, which repeats the checks before it signs, saves and
 * leaves.
 */
#include "screens/free_agent/free_agent_scene_manager.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "flow/load_scene.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "league/franchise/free_agent_signing.h"
#include "league/team/roster_categories.h"
#include "screens/common/cards/card_layout.h"
#include "screens/common/cards/load_fa_card.h"
#include "screens/common/cards/load_fa_roster_cuts.h"
#include "screens/common/load_bytes.h"
#include "screens/free_agent/draw_signature.h"
#include "screens/free_agent/fill_check.h"

namespace pennantry {

namespace {
// A null node is passed over, so a panel that was not set does no harm here.
void Show(engine::Node* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}
}  // namespace

void FreeAgentSceneManager::Awake()
{
    Instance.Publish(this);
    pages.currentPage = 0;
}

void FreeAgentSceneManager::Start()
{
    ShowFreeAgents();
    if (const Team* user = pny->userTeam) {
        // A payroll of 95 under an owner's 120 reads "Payroll $95M of the owner's $120M". Without
        // a user team the line is left as built.
        payrollText->text = "Payroll $" + std::to_string(user->payroll) + "M of the owner's $" +
                            std::to_string(user->owner.payroll) + "M";
    }
    bytesCounter->loadBytes();
}

/* the list */

void FreeAgentSceneManager::LoadFrames()
{
    // The check runs for the cards as they are loaded, so locks follow the current Bytes and
    // payroll on every redraw.
    pages.Load(freeAgents->players, [this](Player& p, engine::Node& card) { CheckUserCanAfford(p, card); });
}

void FreeAgentSceneManager::LoadNextPage()
{
    pages.Next();
    LoadFrames();
}

void FreeAgentSceneManager::LoadPreviousPage()
{
    pages.Previous();
    LoadFrames();
}

void FreeAgentSceneManager::CheckUserCanAfford(Player& p, engine::Node& card)
{
    if (CanAffordFreeAgent(*pny, p)) {
        loadFACard::SetSelectable(CardOverlay(card), CardButton(card));
    } else {
        loadFACard::SetUnselectable(CardOverlay(card), CardButton(card));
    }
}

/* signing */

void FreeAgentSceneManager::freeAgentSelected(Player* p)
{
    if (p == nullptr) {
        return;
    }
    currentlySelectedPlayer = p;
    detail.Fill(*p);
    detail.bytestext->text = std::to_string(FreeAgents::GetBytesToSignPlayer(*p));
    // Clears the message of an earlier refused or unsaved signing, which backToAllFreeAgents
    // leaves standing so that it can be read on the list.
    note->text.clear();
    HideFreeAgents();
    ShowFreeAgentCard();
}

bool FreeAgentSceneManager::NeedToCutPlayer() const
{
    // The qualified call reaches the free function; the bare name would find this method. With no
    // player chosen or no user team the answer is false.
    return currentlySelectedPlayer != nullptr && pny->userTeam != nullptr &&
           pennantry::NeedToCutPlayer(*pny->userTeam, currentlySelectedPlayer->posCat);
}

void FreeAgentSceneManager::PlayerChoseToSign()
{
    if (currentlySelectedPlayer == nullptr) {
        return;
    }
    HideFreeAgents();
    HideFreeAgentCard();
    if (NeedToCutPlayer()) {
        ShowRoster();
    } else {
        // No release is needed on this path, so a choice left from before must not reach the
        // signing.
        playerToCut = nullptr;
        ShowCheckPanel();
    }
}

void FreeAgentSceneManager::SetPlayerToCut(int index)
{
    const auto& players = PlayersElligibleToCut->players;
    // With 3 players listed, indexes 0 to 2 pass; -1 or 3 is ignored and the earlier choice
    // stands. The sign is tested before the cast, which would turn -1 into a huge number.
    if (index < 0 || static_cast<size_t>(index) >= players.size()) {
        return;
    }
    // The card's own tap ran first: a second tap on the chosen card un-chose it.
    playerToCut = PlayersElligibleToCut->buttonSelected[static_cast<size_t>(index)] ? players[static_cast<size_t>(index)]
                                                                                     : nullptr;
}

void FreeAgentSceneManager::PerformRosterTransaction()
{
    Player* p = currentlySelectedPlayer;
    if (p == nullptr) {
        return;
    }
    // The locks decided what could be opened; the signing checks again what it needs.
    if (!CanAffordFreeAgent(*pny, *p) || (NeedToCutPlayer() && playerToCut == nullptr)) {
        backToAllFreeAgents();
        note->text = "This signing cannot go ahead: it does not fit the Bytes, the budget or the roster.";
        return;
    }
    // The need is asked again so that a player is released only when the category is full,
    // whatever playerToCut holds.
    SignFreeAgent(*pny, *p, NeedToCutPlayer() ? playerToCut : nullptr);
    bytesCounter->loadBytes();
    // Cleared before the save: a second confirm then returns at the top instead of signing the
    // same player twice.
    currentlySelectedPlayer = nullptr;
    playerToCut = nullptr;
    try {
        pny->SaveGame();
    } catch (const std::exception& e) {
        engine::Log(std::string("Free agency: the signing was not saved: ") + e.what());
        // The signing already stands in memory, so a failed save does not undo it. The list is
        // redrawn from the changed pool and the user stays on this screen.
        backToAllFreeAgents();
        note->text = "The league could not be saved just now; the signing is kept for the next save.";
        return;
    }
    LeaveForRoster();
}

void FreeAgentSceneManager::LeaveForRoster()
{
    // Falls back to the franchise home when the roster scene is not registered.
    if (!LoadSceneIfRegistered(scenes::kRoster)) {
        LoadSceneIfRegistered(scenes::kFranchiseHome);
    }
}

void FreeAgentSceneManager::backToAllFreeAgents()
{
    currentlySelectedPlayer = nullptr;
    playerToCut = nullptr;
    HideCheckPanel();
    HideFreeAgentCard();
    HideRoster();
    ShowFreeAgents();
}

/* panels */

void FreeAgentSceneManager::ShowFreeAgents()
{
    // Reloads on each showing, so a signed player is gone from the list and a released one can
    // appear. The page number is not reset here.
    LoadFrames();
    Show(freeAgentsGO, true);
}

void FreeAgentSceneManager::HideFreeAgents() { Show(freeAgentsGO, false); }

void FreeAgentSceneManager::ShowFreeAgentCard() { Show(SelectedFreeAgentCard, true); }

void FreeAgentSceneManager::HideFreeAgentCard() { Show(SelectedFreeAgentCard, false); }

void FreeAgentSceneManager::ShowRoster()
{
    // Needs a chosen player and a user team; PlayerChoseToSign gets here only after
    // NeedToCutPlayer has confirmed both.
    Player& p = *currentlySelectedPlayer;
    PlayersElligibleToCut->pos = p.position;
    cutPrompt->text = CutPromptText(p);
    Show(Roster, true);
    PlayersElligibleToCut->LoadPlayerFrames(*pny->userTeam, p.posCat);
}

void FreeAgentSceneManager::HideRoster() { Show(Roster, false); }

void FreeAgentSceneManager::ShowCheckPanel()
{
    Show(Roster, false);
    Show(CheckPanel, true);
    // The player must be set first, because WriteCheck takes its texts from him.
    FillCheck::Instance->player = currentlySelectedPlayer;
    FillCheck::Instance->WriteCheck();
    // A cheque written anew starts on a blank pad.
    pad->ResetPad();
}

void FreeAgentSceneManager::HideCheckPanel() { Show(CheckPanel, false); }

}  // namespace pennantry
