/*
 * Drives the offseason screen from a step that the franchise holds, not the screen: ShowStep reads
 * it and picks the panel, and Continue moves the franchise on and draws again, so a return from
 * the hub opens at the step that was left. A tapped card stores its player in cardPlayer_, which
 * the re-signing handlers share: ResignPlayer prices him, ConfirmResign takes him and CancelResign
 * drops him. The handles must be set before Start, since texts and badges are used without a null
 * test.
 */
#include "screens/offseason/offseason_scene_manager.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "flow/load_scene.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "league/franchise/offseason_steps.h"
#include "league/views/awards_view.h"
#include "league/views/view_text.h"
#include "screens/common/cards/load_player_card.h"
#include "screens/common/load_bytes.h"
#include "screens/common/team_badge.h"
#include "screens/offseason/load_offseason_players.h"

namespace pennantry {

namespace {

using State = FranchiseManager::FranchiseState;
using SubState = FranchiseManager::FranchiseSubState;

void Show(engine::Node* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

const char* StepLine(SubState step)
{
    switch (step) {
    case SubState::championship: return "Step 1 of 4: the champion";
    case SubState::awards: return "Step 2 of 4: the season awards";
    case SubState::retiredPlayers: return "Step 3 of 4: your retiring players";
    case SubState::freeAgents: return "Step 4 of 4: re-sign your free agents, then on to the draft";
    default: return "The offseason is over";
    }
}

}  // namespace

// Borrows pointers into the league, which must outlive this component. The awards manager is the
// pointer held at this moment and may be null; WriteAwardTexts tests it.
OffseasonSceneManager::OffseasonSceneManager(Pennantry& league)
    : pny(&league),
      _bytes(&league.bytes),
      franchise(&league.franchiseManager),
      awardsManager(league.franchiseManager.awardsManager),
      playoffs(&league.playoffs)
{
}

void OffseasonSceneManager::Awake() { Instance.Publish(this); }

void OffseasonSceneManager::Start() { ShowStep(); }

void OffseasonSceneManager::ShowOnly(engine::Node* panel)
{
    // A null panel hides all five. The re-sign prompt is not in the list, because it stands over
    // the free agents' panel; its handlers switch it themselves.
    for (engine::Node* p : {playoffGO, awardsGO, retireGO, freeAgentGO, cardGo}) {
        Show(p, p == panel);
    }
    // Continue belongs to the steps: it waits while a player card is open.
    Show(continueButton, panel != cardGo);
}

void OffseasonSceneManager::ShowStep()
{
    Show(resignGo, false);
    // Outside the offseason state the substate is not consulted: draft stands in for it, and both
    // this switch and StepLine send it to their default.
    const SubState step = franchise->state == State::offSeason ? franchise->substate : SubState::draft;
    subtitle->text = StepLine(step);
    switch (step) {
    case SubState::championship: {
        const Team* champion = playoffs->champion;
        championshipText->text = champion != nullptr ? "Congratulations to " + champion->location +
                                                           " for winning the Pennantry League Championship!"
                                                     : "This season has no champion on record.";
        championBadge->Show(champion);
        ShowOnly(playoffGO);
        break;
    }
    case SubState::awards:
        WriteAwardTexts();
        ShowOnly(awardsGO);
        break;
    case SubState::retiredPlayers:
        loadRetiringPlayers->ReloadFreeAgents();
        ShowOnly(retireGO);
        break;
    case SubState::freeAgents:
        loadPendingFA->ReloadFreeAgents();
        SetPayrollText();
        ShowOnly(freeAgentGO);
        break;
    default:
        ShowOnly(nullptr);
        // Must follow ShowOnly, which has just switched Continue on because null is not the card.
        Show(continueButton, false);
        note->text = "The offseason's steps are done: go back to the hub.";
        break;
    }
}

void OffseasonSceneManager::WriteAwardTexts()
{
    // The winners were chosen, and rewarded, when the offseason began.
    HoldSeasonAwardWinners(*pny);
    if (awardsManager == nullptr) {
        return;
    }
    // Rows are placed by position: 0 to 3 fill the first league and 4 to 7 the second, so row 5
    // lands in wvrAwards[1]. With fewer than eight rows the remaining labels keep their text.
    const std::vector<AwardRow> rows = ReadAwards(*pny, *awardsManager);
    for (size_t i = 0; i < rows.size() && i < 8; ++i) {
        engine::Text* text = i < 4 ? evrAwards[i] : wvrAwards[i - 4];
        TeamBadge* badge = i < 4 ? evrTeams[i] : wvrTeams[i - 4];
        text->text = rows[i].winner != nullptr ? rows[i].name : "No winner this season";
        badge->Show(rows[i].team);
    }
}

void OffseasonSceneManager::AdvanceScene()
{
    // Cleared before the step, so that an old message does not outlive it and one written below
    // stays.
    note->text.clear();
    try {
        if (!AdvanceOffseasonStep(*franchise)) {
            return;
        }
    } catch (const std::exception& e) {
        // Only the draft's entry saves; the step has been taken all the same.
        engine::Log(std::string("offseason: the league was not saved on entering the draft: ") + e.what());
    }
    // Reached after a failed save as well, since the catch falls through; the state itself tells
    // whether the draft has begun.
    if (franchise->state == State::draft) {
        LoadSceneIfRegistered(scenes::kFranchiseHome);
        return;
    }
    ShowStep();
}

void OffseasonSceneManager::RetiringPlayerCardSelected(int index) { ShowCard(*loadRetiringPlayers, index, false); }

void OffseasonSceneManager::PendingFaPlayerCardSelected(int index) { ShowCard(*loadPendingFA, index, true); }

void OffseasonSceneManager::ShowCard(LoadOffseasonPlayers& list, int index, bool pending)
{
    // The index is the card's place in the grid, which can exceed the list: with three players, 0
    // to 2 pass and 3 is ignored.
    if (index < 0 || static_cast<size_t>(index) >= list.players.size()) {
        return;
    }
    cardPlayer_ = list.players[static_cast<size_t>(index)];
    loadPlayerCard->LoadOffseasonPlayer(pny->userTeam, index, list.players);
    // Both lists share this card, so the button is set on each opening; a retiring player leaves
    // it disabled.
    resignButton->interactable = pending;
    ShowOnly(cardGo);
}

void OffseasonSceneManager::BackFromPlayerCard()
{
    cardPlayer_ = nullptr;
    // Nothing records which list opened the card; the step decides.
    ShowOnly(franchise->substate == SubState::retiredPlayers ? retireGO : freeAgentGO);
}

void OffseasonSceneManager::ResignPlayer()
{
    if (cardPlayer_ == nullptr) {
        return;
    }
    // The list waits under the prompt, where either answer leads.
    ShowOnly(freeAgentGO);
    const bool affordable = CanAffordOffseasonResign(*pny, *cardPlayer_);
    resignText->text =
        ResignQuote(OffseasonResignCost(cardPlayer_->fv), OffseasonResignRise(cardPlayer_->fv), affordable);
    resignConfirm->interactable = affordable;
    Show(resignGo, true);
}

void OffseasonSceneManager::ConfirmResign()
{
    // Taken and cleared first, so no way out leaves a player selected and a second confirm finds
    // null.
    Player* p = cardPlayer_;
    cardPlayer_ = nullptr;
    Show(resignGo, false);
    ShowOnly(freeAgentGO);
    if (p == nullptr || !ResignPendingPlayer(*pny, *p)) {
        note->text = "This player cannot be re-signed: the Bytes or the payroll budget do not allow it.";
        return;
    }
    // SaveLeague swallows a standard exception, so the list, the counter and the payroll are
    // refreshed even when the save fails.
    SaveLeague("re-signing");
    loadPendingFA->ReloadFreeAgents();
    bytesCounter->loadBytes();
    SetPayrollText();
}

void OffseasonSceneManager::CancelResign()
{
    cardPlayer_ = nullptr;
    Show(resignGo, false);
    ShowOnly(freeAgentGO);
}

void OffseasonSceneManager::BackToHub() { LoadSceneIfRegistered(scenes::kFranchiseHome); }

void OffseasonSceneManager::SetPayrollText()
{
    Team* user = pny->userTeam;
    if (user == nullptr) {
        return;
    }
    // Recounted first, because the text reads the stored total.
    user->RecalculatePayroll();
    payroll->text = std::to_string(user->payroll) + "M / " + std::to_string(user->owner.payroll) + "M";
}

void OffseasonSceneManager::SaveLeague(const char* what)
{
    try {
        pny->SaveGame();
    } catch (const std::exception& e) {
        engine::Log(std::string("offseason: the ") + what + " was not saved: " + e.what());
        note->text = "The league could not be saved just now; the change is kept for the next save.";
    }
}

}  // namespace pennantry
