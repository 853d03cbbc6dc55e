/*
 * Moves the roster screen between its grid and the panels over it, and carries out re-signing and
 * training. ShowPlayerCard sets selectedPlayer and readOnly_, and SelectedIsOwnPlayer decides from
 * them what the later steps may do. Re-signing runs from ResignPlayer to ConfirmResign; training
 * runs from TrainPlayer through SetAttributeToIncrement and IncrementAttribute to
 * TrainingConfirmed. Both spend Bytes, change the player in memory and end in SaveAndReopen.
 * ResetView is the common way back to the grid.
 */
#include "screens/roster/roster_scene_manager.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/load_scene.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "league/economy/roster_prices.h"
#include "league/player/player.h"
#include "league/team/team.h"
#include "league/views/player_card_view.h"
#include "league/views/view_text.h"
#include "screens/common/cards/load_player_card.h"
#include "screens/common/load_bytes.h"
#include "screens/common/team_editor/edit_team_manager.h"
#include "screens/roster/display_roster.h"
#include "screens/roster/edit_player_manager.h"
#include "screens/roster/team_view_manager.h"
#include "screens/roster/trade_manager.h"

namespace pennantry {

namespace {
void Show(engine::Node* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}
}  // namespace

void RosterSceneManager::Awake() { Instance.Publish(this); }

void RosterSceneManager::Start()
{
    // Comes first because ResetView fills the grid from currentTeam and leaves the ordinary grid
    // unloaded when it is null.
    currentTeam = pny->userTeam;
    injuries->interactable = currentTeam != nullptr && !currentTeam->injuredPlayers.empty();
    ResetView();
    if (!gSettings->tutorialComplete && gSettings->tutorialState == TutorialState::roster) {
        HidePlayers();
    } else {
        UnhidePlayers();
    }
    bytesCounter->loadBytes();
}

void RosterSceneManager::ResetView()
{
    for (engine::Node* panel : {playerCard, resignConfirmation, training, trade, editTeamGO}) {
        Show(panel, false);
    }
    // The editor is the card's other face: the card shows first next time.
    pCard->ResetView();
    bytesCounter->loadBytes();
    DisplayRoster& grid = *DisplayRoster::Instance;
    if (grid.viewInjured) {
        // Back from an injured player's card: the injured list as it was.
        grid.viewInjured = false;
        // Called with the flag clear, the same state in which ToggleInjuredView opens the list.
        grid.LoadInjuredPlayers();
    } else if (currentTeam != nullptr) {
        grid.LoadPlayerFrames(*currentTeam);
    }
    Show(roster, true);
    Show(rosterSub, true);
    Show(baseballCard, true);
    UpdateBrowsing();
}

void RosterSceneManager::ShowPlayerCard(int pIndex)
{
    DisplayRoster& grid = *DisplayRoster::Instance;
    // The injured view shows the user team's players, whatever team was browsed before.
    Team* team = grid.viewInjured ? pny->userTeam : currentTeam;
    if (team == nullptr) {
        return;
    }
    Player* player = grid.PlayerOnCard(*team, pIndex);
    if (player == nullptr) {
        return;
    }
    // Holds until the next card opens, so the ownership checks in the confirm steps still know
    // that the card came from the injured list.
    readOnly_ = grid.viewInjured;
    Show(playerCard, true);
    Show(baseballCard, true);
    Show(roster, false);
    selectedPlayer = player;
    pCard->SetTeam(team);
    if (readOnly_) {
        pCard->LoadGivenPlayer(*player);
    } else {
        pCard->LoadPlayer(pIndex);
    }
    ShowSelectedCard();
}

// Bound to the card's onPlayerSelected, so the editor and the re-sign button follow when the card
// changes its player. The pointer is borrowed: the player must stay alive while he is selected.
void RosterSceneManager::SetSelectedPlayer(Player& p)
{
    selectedPlayer = &p;
    editor->SetPlayer(p);
    resignButton->interactable = SelectedIsOwnPlayer() && p.CanResign();
}

bool RosterSceneManager::SelectedIsOwnPlayer() const
{
    const Team* user = pny->userTeam;
    if (readOnly_ || user == nullptr || selectedPlayer == nullptr) {
        return false;
    }
    // Compares addresses, not names or ratings, so a player who has left the team's list no longer
    // counts as owned although the card still points at him.
    for (const PlayerPtr& p : user->players) {
        if (p.get() == selectedPlayer) {
            return true;
        }
    }
    return false;
}

void RosterSceneManager::ShowSelectedCard()
{
    const bool own = SelectedIsOwnPlayer();
    trainButton->interactable = own;
    // own is false for a null selectedPlayer, so the short circuit also guards this dereference.
    resignButton->interactable = own && selectedPlayer->CanResign();
    // Any team's player may be edited, but not from the read-only injured list.
    editButton->interactable = !readOnly_;
}

void RosterSceneManager::ToggleInjuredView()
{
    DisplayRoster& grid = *DisplayRoster::Instance;
    // Only entering needs an injured player; leaving works even if the list has become empty
    // meanwhile.
    if (!grid.viewInjured && (pny->userTeam == nullptr || pny->userTeam->injuredPlayers.empty())) {
        return;
    }
    // Either way the screen comes back to the user's own team.
    currentTeam = pny->userTeam;
    // Also sets the browser's index back to the user's team, so the next step through the teams
    // starts there.
    TeamViewManager::Instance->DisplayUserTeamName();
    grid.LoadInjuredPlayers();
    UpdateBrowsing();
}

void RosterSceneManager::UpdateBrowsing()
{
    const bool browsing = !DisplayRoster::Instance->viewInjured;
    for (engine::Button* b : {previousTeamButton, nextTeamButton, uniformButton}) {
        if (b != nullptr) {
            b->interactable = browsing;
        }
    }
    if (engine::Node* caption = injuries->node().Find("Text")) {
        caption->GetComponent<engine::Text>()->text = browsing ? "Injured list" : "Back to roster";
    }
}

/* re-signing */

int RosterSceneManager::getBytesForFV() const { return selectedPlayer != nullptr ? TrainingPrice(selectedPlayer->fv) : 0; }

int RosterSceneManager::GetSalaryIncrease() const
{
    return selectedPlayer != nullptr ? ResignSalaryRise(selectedPlayer->fv) : 0;
}

bool RosterSceneManager::CanAffordToResignPlayer() const
{
    const Team* user = pny->userTeam;
    return user != nullptr &&
           CanAffordResign(_bytes->bytes, getBytesForFV(), user->payroll, GetSalaryIncrease(), user->owner.payroll);
}

void RosterSceneManager::ResignPlayer()
{
    if (!SelectedIsOwnPlayer() || !selectedPlayer->CanResign()) {
        return;
    }
    Show(playerCard, false);
    const bool affordable = CanAffordToResignPlayer();
    resignText->text = ResignQuote(getBytesForFV(), GetSalaryIncrease(), affordable);
    resignConfirmButton->interactable = affordable;
    Show(resignConfirmation, true);
}

void RosterSceneManager::ConfirmResign()
{
    // Tests everything again instead of relying on the button's state, so a refused call spends
    // nothing and changes nothing.
    if (!SelectedIsOwnPlayer() || !selectedPlayer->CanResign() || !CanAffordToResignPlayer()) {
        return;
    }
    // Paid before RecalculateFV, because the price is read from fv at the moment of the call: a
    // grade moved first could change the sum charged.
    _bytes->SpendBytes(getBytesForFV());
    selectedPlayer->Resigned();
    selectedPlayer->RecalculateFV();
    // The raise counts against the budget at once, so the next re-signing
    // is measured against the payroll as it now is.
    pny->userTeam->UpdateSalary();
    bytesCounter->loadBytes();
    SaveAndReopen("re-signing");
}

void RosterSceneManager::CancelResign()
{
    Show(resignConfirmation, false);
    Show(playerCard, true);
}

/* training */

void RosterSceneManager::TrainPlayer()
{
    if (!SelectedIsOwnPlayer()) {
        return;
    }
    LoadPlayerTraningCard();
    Show(playerCard, false);
    Show(training, true);
    Show(trainingCard, true);
    Show(trainingConfirmation, false);
    bytesCounter->loadBytes();
}

void RosterSceneManager::LoadPlayerTraningCard()
{
    const PlayerCardView view = ReadPlayerCard(*selectedPlayer);
    posName->text = view.posName;
    age->text = view.age;
    batThrow->text = view.batThrow;
    fv->text = view.fv;
    contract->text = view.contract;
    bytes->text = std::to_string(TrainingPrice(selectedPlayer->fv));
    // The view may hold at most four ratings, the size of the widget arrays that share this index.
    for (size_t i = 0; i < view.ratings.size(); ++i) {
        const CardRatingRow& row = view.ratings[i];
        attr_text[i]->text = row.caption;
        attrFill[i]->SetFillAmount(row.fill);
        attrPotFill[i]->SetFillAmount(row.potentialFill);
        attr[i]->interactable = row.canRise;
    }
}

// i counts from 1, as the buttons pass it; IncrementAttribute turns 3 into element 2 of the
// ratings.
void RosterSceneManager::SetAttributeToIncrement(int i)
{
    attrToIncr = i;
    TrainingConfirmation();
}

void RosterSceneManager::TrainingConfirmation()
{
    Show(trainingCard, false);
    // Fixed here for the whole purchase: IncrementAttribute tests this sum and TrainingConfirmed
    // spends it. Having exactly the price is enough: with a price of 50, a balance of 50 passes
    // and 49 does not.
    bytesNeeded = TrainingPrice(selectedPlayer->fv);
    const bool affordable = _bytes->bytes >= bytesNeeded;
    trainingConfirmText->text = "Training will cost " + std::to_string(bytesNeeded) +
                                (affordable ? " Bytes. Do you want to continue?"
                                            : " Bytes. Unfortunately you do not have enough Bytes to purchase this "
                                              "upgrade.");
    trainingConfirmButton->interactable = affordable;
    Show(trainingConfirmation, true);
}

void RosterSceneManager::IncrementAttribute()
{
    if (!SelectedIsOwnPlayer() || attrToIncr < 1 || attrToIncr > 4 || _bytes->bytes < bytesNeeded) {
        return;
    }
    const CardRating& row = CardRatings(*selectedPlayer)[static_cast<size_t>(attrToIncr - 1)];
    // The table holds member pointers, so this reference is the player's own field and the
    // increment below writes straight into him.
    int& rating = selectedPlayer->*row.rating;
    // The potential is the ceiling; training never lifts it.
    if (rating >= selectedPlayer->*row.potential) {
        return;
    }
    // With rating 6 and potential 7 this gives 7, and a further try stops at the test above.
    ++rating;
    LoadPlayerTraningCard();
    selectedPlayer->RecalculateFV();
    TrainingConfirmed();
}

void RosterSceneManager::TrainingConfirmed()
{
    // The price fixed before the point was added, whatever grade it led to.
    _bytes->SpendBytes(bytesNeeded);
    SaveAndReopen("training");
}

void RosterSceneManager::CancelTraining()
{
    Show(training, false);
    Show(playerCard, true);
}

void RosterSceneManager::CancelTrainingConfirmation()
{
    Show(trainingConfirmation, false);
    Show(trainingCard, true);
}

// The change is already made in memory, and a failed save does not roll it back: the grid returns
// with a note. The argument is only the subject of the log line: "training" gives "Roster: the
// training was not saved: " and then the exception's text.
void RosterSceneManager::SaveAndReopen(const char* what)
{
    try {
        pny->SaveGame();
    } catch (const std::exception& e) {
        engine::Log(std::string("Roster: the ") + what + " was not saved: " + e.what());
        ResetView();
        note->text = "The league could not be saved just now; the change is kept for the next save.";
        return;
    }
    bytesCounter->loadBytes();
    ResetView();
    LoadSceneIfRegistered(scenes::kRoster);
}

/* the other panels */

void RosterSceneManager::EditorClosed(bool saved)
{
    ResetView();
    if (!saved) {
        note->text = "The league could not be saved just now; the change is kept for the next save.";
    }
}

void RosterSceneManager::ShowTrade()
{
    if (currentTeam == nullptr || currentTeam == pny->userTeam || selectedPlayer == nullptr || readOnly_) {
        return;
    }
    // Finds the PlayerPtr behind the raw selectedPlayer, since that is what the trade manager
    // takes; a player no longer on the team opens nothing.
    for (const PlayerPtr& p : currentTeam->players) {
        if (p.get() == selectedPlayer) {
            Show(playerCard, false);
            Show(trade, true);
            tradeManager->SetPlayerToTradeFor(*currentTeam, p);
            return;
        }
    }
}

void RosterSceneManager::ShowTeamEditor()
{
    if (teamEditor == nullptr || currentTeam == nullptr) {
        return;
    }
    teamEditor->LoadTeam(*currentTeam);
    // ResetView, which the editor runs through its callback, shows rosterSub again.
    Show(rosterSub, false);
}

void RosterSceneManager::HidePlayers()
{
    // Starts at 1, so the first card stays for the tutorial step: with 15 cards, 1 to 14 are
    // hidden.
    for (size_t i = 1; i < PlayerCards.size(); ++i) {
        PlayerCards[i]->SetActive(false);
    }
}

void RosterSceneManager::UnhidePlayers()
{
    for (engine::Node* card : PlayerCards) {
        card->SetActive(true);
    }
}

}  // namespace pennantry
