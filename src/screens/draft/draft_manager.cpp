/*
 * Runs the draft room by turning the board's progress into panels and the user's taps into calls
 * on the board. ContinueDraft drives it: the CPU teams pick, then the draft either ends or stops
 * and saves at the user's turn. A user's pick goes through DrafteeSelected, PlayerChoseToDraft, a
 * cut if one is needed, and CompleteUserPick, which leads back to ContinueDraft.
 * currentlySelectedDraftee and playerToCut carry the choice between these calls and are cleared
 * once the pick is made, skipped or dropped.
 */
#include "screens/draft/draft_manager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "flow/load_scene.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "league/franchise/draft_board.h"
#include "league/team/roster_categories.h"
#include "screens/common/cards/card_layout.h"
#include "screens/common/cards/load_fa_card.h"
#include "screens/common/cards/load_fa_roster_cuts.h"
#include "screens/common/load_bytes.h"

namespace pennantry {

namespace {

using State = FranchiseManager::FranchiseState;

// A null node is ignored, so a panel that was not set is simply left out.
void Show(engine::Node* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

// "SS - J. Smith", as the results list a draftee.
std::string ResultName(const Player& p)
{
    return p.position + " - " + (p.fname.empty() ? std::string() : p.fname.substr(0, 1) + ". ") + p.lname;
}

}  // namespace

void DraftManager::Awake()
{
    Instance.Publish(this);
    pages.currentPage = 0;
    // Counts from 1 for display, while the slots' own round counts from 0.
    roundDisplayed = 1;
}

void DraftManager::Start()
{
    // The room belongs to the draft state; anywhere else it is not the time to draft.
    if (franchise->state != State::draft) {
        LoadSceneIfRegistered(scenes::kFranchiseHome);
        return;
    }
    HideDraftResults();
    HidePlayerCard();
    HideRoster();
    ShowDraftees();
    try {
        // A failure here is logged and the draft still starts, working from the board in memory.
        board->Open(*pny);
    } catch (const std::exception& e) {
        engine::Log(std::string("DRAFT: the class was not stored: ") + e.what());
    }
    bytesCounter->loadBytes();
    ContinueDraft();
}

/* the draft */

void DraftManager::SetDraftState(DraftState d)
{
    // On return the state can differ from `d`: cpuPick runs ContinueDraft, which leaves it at
    // userPick or completed.
    state = d;
    switch (d) {
    case DraftState::userPick:
        LoadFrames();
        break;
    case DraftState::cpuPick:
        ContinueDraft();
        break;
    case DraftState::completed:
        EndDraft();
        break;
    }
}

void DraftManager::ContinueDraft()
{
    // While the CPU teams pick, the state is not userPick, so DrafteeSelected and ShowSkipConfirm
    // ignore input.
    state = DraftState::cpuPick;
    board->RunCpuPicks(*pny);
    if (board->Done()) {
        state = DraftState::completed;
        EndDraft();
        return;
    }
    state = DraftState::userPick;
    RefreshTexts();
    LoadFrames();
    // Comes after the CPU picks, so the save includes them.
    SaveAtTheClock();
}

void DraftManager::SaveAtTheClock()
{
    try {
        pny->SaveGame();
    } catch (const std::exception& e) {
        engine::Log(std::string("DRAFT: not saved at the user's pick: ") + e.what());
        note->text = "The league could not be saved just now; the draft goes on.";
    }
}

void DraftManager::RefreshTexts()
{
    // The board counts from 0 and the texts from 1: round 0, selection 4 and pick index 4 read
    // "Round 1" and "Pick 5 (5 overall)".
    roundText->text = "Round " + std::to_string(board->Round() + 1);
    pickText->text = "Pick " + std::to_string(board->Selection() + 1) + " (" + std::to_string(board->PickIndex() + 1) +
                     " overall)";
    // Without a user team, the payroll and breakdown texts keep what they had.
    if (const Team* user = pny->userTeam) {
        salary->text = "Payroll $" + std::to_string(user->payroll) + "M of the owner's $" +
                       std::to_string(user->owner.payroll) + "M";
        // `breakdown` needs a text for each entry of kBreakdownPositions. Players are counted by
        // exact position, so two shortstops give "SS: 2".
        for (size_t i = 0; i < kBreakdownPositions.size(); ++i) {
            const auto n = std::count_if(user->players.begin(), user->players.end(),
                                         [&](const PlayerPtr& p) { return p->position == kBreakdownPositions[i]; });
            breakdown[i]->text = std::string(kBreakdownPositions[i]) + ": " + std::to_string(n);
        }
    }
}

void DraftManager::EndDraft()
{
    HideDraftees();
    HidePlayerCard();
    HideRoster();
    Show(skipConfirm, false);
    Show(Info, false);
    try {
        // If this throws, the results are shown all the same and the note tells the user about the
        // save.
        board->Finish(*pny);
    } catch (const std::exception& e) {
        engine::Log(std::string("DRAFT: the league was not saved at the end: ") + e.what());
        note->text = "The league could not be saved just now; the draft is kept for the next save.";
    }
    roundDisplayed = 1;
    ShowDraftResults();
}

/* the user's pick */

void DraftManager::DrafteeSelected(Player* p)
{
    if (p == nullptr || state != DraftState::userPick) {
        return;
    }
    currentlySelectedDraftee = p;
    detail.Fill(*p);
    // The button uses the same budget test that LoadFrames applies to the cards.
    draftButton->interactable = CanAffordDraftee(*pny, *p);
    note->text.clear();
    HideDraftees();
    ShowPlayerCard();
}

void DraftManager::PlayerChoseToDraft()
{
    if (currentlySelectedDraftee == nullptr) {
        return;
    }
    HidePlayerCard();
    // When the draftee's category has no room, the pick waits on the roster panel for a cut.
    // Otherwise any earlier cut choice is cleared first, so nobody is released by mistake.
    if (pny->userTeam != nullptr && NeedToCutPlayer(*pny->userTeam, currentlySelectedDraftee->posCat)) {
        ShowRoster();
    } else {
        playerToCut = nullptr;
        CompleteUserPick();
    }
}

void DraftManager::SetPlayerToCut(int index)
{
    const auto& players = PlayersElligibleToCut->players;
    if (index < 0 || static_cast<size_t>(index) >= players.size()) {
        return;
    }
    // The card's own tap ran first: a second tap on the chosen card un-chose it.
    playerToCut = PlayersElligibleToCut->buttonSelected[static_cast<size_t>(index)] ? players[static_cast<size_t>(index)]
                                                                                     : nullptr;
}

void DraftManager::CompleteUserPick()
{
    // The selection is taken and cleared before anything else, so a second call for the same pick
    // finds null and returns.
    Player* p = currentlySelectedDraftee;
    currentlySelectedDraftee = nullptr;
    if (p == nullptr) {
        return;
    }
    try {
        // Only a refusal by the board, thrown as invalid_argument, is handled. The state is still
        // userPick afterwards, so the user can choose someone else; other exceptions pass through.
        board->DraftForUser(*pny, *p, playerToCut);
    } catch (const std::invalid_argument& e) {
        engine::Log(std::string("DRAFT: ") + e.what());
        playerToCut = nullptr;
        HideRoster();
        ShowDraftees();
        note->text = "This pick cannot go ahead: it does not fit the budget or the roster.";
        return;
    }
    playerToCut = nullptr;
    HideRoster();
    ShowDraftees();
    ContinueDraft();
}

void DraftManager::ShowSkipConfirm()
{
    if (state == DraftState::userPick) {
        Show(skipConfirm, true);
    }
}

void DraftManager::HideSkipConfirm() { Show(skipConfirm, false); }

void DraftManager::PlayerConfirmedSkip()
{
    Show(skipConfirm, false);
    // Asks the board itself rather than `state`, so a confirmation that comes too late skips
    // nothing.
    if (!board->UserOnTheClock(*pny)) {
        return;
    }
    board->SkipForUser(*pny);
    // Read again after the skip, so that the counter shows the balance as the skip left it.
    bytesCounter->loadBytes();
    currentlySelectedDraftee = nullptr;
    playerToCut = nullptr;
    HideRoster();
    ShowDraftees();
    ContinueDraft();
}

void DraftManager::BackToDraftees()
{
    currentlySelectedDraftee = nullptr;
    playerToCut = nullptr;
    HidePlayerCard();
    HideRoster();
    ShowDraftees();
}

/* the list */

void DraftManager::LoadFrames()
{
    // The callback decides for each card whether it can be chosen, so LoadFrames must run again
    // whenever the payroll or the list of draftees has changed.
    pages.Load(DraftFreeAgents->players, [this](Player& p, engine::Node& card) {
        if (CanAffordDraftee(*pny, p)) {
            loadFACard::SetSelectable(CardOverlay(card), CardButton(card));
        } else {
            loadFACard::SetUnselectable(CardOverlay(card), CardButton(card));
        }
    });
}

void DraftManager::LoadNextPage()
{
    // This only moves the page number; the cards change when LoadFrames runs.
    pages.Next();
    LoadFrames();
}

void DraftManager::LoadPreviousPage()
{
    pages.Previous();
    LoadFrames();
}

/* results and the rest */

void DraftManager::LoadNewDraftResultsPage(int x)
{
    // Only the sign of `x` counts: a negative value goes back one round, zero or more goes forward
    // one. The clamp holds the ends, so going back from round 1 stays at 1.
    roundDisplayed = std::clamp(roundDisplayed + (x < 0 ? -1 : 1), 1, DraftBoard::kRounds);
    LoadResultsRound();
}

void DraftManager::LoadResultsRound()
{
    resultsTitle->text = "Draft results: round " + std::to_string(roundDisplayed);
    // `line` counts the rows filled on the page, while `i` runs over the slots of the whole draft.
    size_t line = 0;
    const auto& slots = board->Slots();
    for (size_t i = 0; i < slots.size() && line < draftResultEntries.size(); ++i) {
        const DraftSlot& s = slots[i];
        if (s.round != roundDisplayed - 1) {
            continue;
        }
        auto& texts = draftResultEntries[line];
        // The slot's own team comes first, then the current owner of its pick; with neither, the
        // team code stays blank.
        const Team* team = s.team != nullptr ? s.team : (s.pick != nullptr ? s.pick->currentTeamOwner : nullptr);
        // This is the overall pick number and does not restart each round: slot 30 reads "31."
        // even if it is first on the page.
        texts[0]->text = std::to_string(i + 1) + ". " + (team != nullptr ? team->location_code : "");
        // `known` is tested before `player`, because an unknown slot without a player would
        // otherwise read as skipped.
        if (!s.known) {
            texts[1]->text = "Made earlier";
            texts[2]->text.clear();
        } else if (s.player == nullptr) {
            texts[1]->text = "Pick Skipped";
            texts[2]->text.clear();
        } else {
            texts[1]->text = ResultName(*s.player);
            texts[2]->text = "FV: " + std::to_string(s.player->fv);
        }
        Show(draftResultLines[line], true);
        ++line;
    }
    // Hides the rows left over, so a round with fewer picks does not show entries from the round
    // before it.
    for (; line < draftResultLines.size(); ++line) {
        Show(draftResultLines[line], false);
    }
    Show(&prevRoundButton->node(), roundDisplayed > 1);
    Show(&nextRoundButton->node(), roundDisplayed < DraftBoard::kRounds);
}

void DraftManager::ShowInfo()
{
    HideDraftees();
    Show(Info, true);
}

void DraftManager::HideInfo()
{
    Show(Info, false);
    ShowDraftees();
}

void DraftManager::LeaveDraft()
{
    // Falls back to the franchise home when the roster scene is not registered.
    if (!LoadSceneIfRegistered(scenes::kRoster)) {
        LoadSceneIfRegistered(scenes::kFranchiseHome);
    }
}

/* panels */

void DraftManager::ShowDraftees()
{
    // Outside the user's turn the panel appears with the cards it already has.
    if (state == DraftState::userPick) {
        LoadFrames();
    }
    Show(Draftees, true);
}

void DraftManager::HideDraftees() { Show(Draftees, false); }

void DraftManager::ShowPlayerCard() { Show(FACard, true); }

void DraftManager::HidePlayerCard() { Show(FACard, false); }

void DraftManager::ShowRoster()
{
    // Needs both a selected draftee and a user team; PlayerChoseToDraft has checked the two before
    // it calls this.
    Player& p = *currentlySelectedDraftee;
    PlayersElligibleToCut->pos = p.position;
    cutPrompt->text = CutPromptText(p);
    Show(roster, true);
    PlayersElligibleToCut->LoadPlayerFrames(*pny->userTeam, p.posCat);
}

void DraftManager::HideRoster() { Show(roster, false); }

void DraftManager::ShowDraftResults()
{
    // The rows are filled before the panel appears, so it never opens on old results.
    LoadResultsRound();
    Show(draft, true);
}

void DraftManager::HideDraftResults() { Show(draft, false); }

}  // namespace pennantry
