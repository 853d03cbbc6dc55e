/*
 * Runs the trade panel: the user offers one of his own players for a player of another team, with
 * draft picks added from either side. SetPlayerToTradeFor starts a fresh offer, the Add methods
 * change it, and UpdateInterestFill redraws its worth after a change. OfferTrade then asks the
 * other team, swaps, saves and shows the result. The offer, selectedPlayerIndex, the pick flags
 * and the look of the buttons describe one state and must change together.
 */
#include "screens/roster/trade_manager.h"

#include <algorithm>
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
#include "league/team/team.h"
#include "league/views/player_card_view.h"
#include "screens/common/button_pressed.h"
#include "screens/common/cards/card_layout.h"

namespace pennantry {
namespace {

void Show(engine::Node* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

// A trade card: the small card with the current and future bars ("cv", "fv")
// of the sums of the player's four ratings and potentials over 40.
void FillTradeCard(engine::Node& card, Player& p, Team* team)
{
    FillCard(card, p, team);
    int now = 0;
    int future = 0;
    for (const CardRating& row : CardRatings(p)) {
        now += p.*row.rating;
        future += p.*row.potential;
    }
    // Both sums are divided by 40: ratings of 6, 7, 8 and 7 add up to 28 and fill 0.7 of the bar.
    card.Require("cv/Fill").GetComponent<engine::Image>()->SetFillAmount(static_cast<float>(now) / 40.0f);
    card.Require("fv/Fill").GetComponent<engine::Image>()->SetFillAmount(static_cast<float>(future) / 40.0f);
}

engine::Button& ButtonOf(buttonPressed* toggle) { return *toggle->node().GetComponent<engine::Button>(); }

// Switches the buttons off as well; SetupScene turns on those of the other team, and the user's
// wait until a player is chosen.
void Release(std::array<buttonPressed*, TradeManager::kPicks>& buttons, std::array<bool, TradeManager::kPicks>& flags)
{
    for (int i = 0; i < TradeManager::kPicks; ++i) {
        flags[i] = false;
        buttons[i]->SetUnpressed();
        ButtonOf(buttons[i]).interactable = false;
    }
}

}  // namespace

void TradeManager::Awake() { Instance.Publish(this); }

bool TradeManager::TradesOpen() const { return pny->settings.tradesAllowed; }

void TradeManager::SetPlayerToTradeFor(Team& t, const PlayerPtr& p)
{
    // Kept as a plain pointer, so the team must outlive the panel's use of it.
    cpuTeam = &t;
    offer = TradeOffer{p, nullptr, {}, {}};
    SetupScene();
}

void TradeManager::SetupScene()
{
    // What follows clears the offer except for asked, so the player asked for survives a new
    // setup.
    playersToTrade.clear();
    offer.offered = nullptr;
    offer.userPicks.clear();
    offer.cpuPicks.clear();
    selectedPlayerIndex = -1;
    Release(userPickButtons, userPicksSelected);
    Release(cpuPickButtons, cpuPicksSelected);
    // Cards beyond the new number of candidates would otherwise keep showing players of an earlier
    // offer.
    for (engine::Node* card : userCards) {
        SetOverlay(*card, card_colors::kClear);
        card->SetActive(false);
    }
    Show(tradeView, true);
    Show(rejectionView, false);
    Team* user = pny->userTeam;
    myTeamLoc->text = user != nullptr ? user->location : "";
    cpuTeamLoc->text = cpuTeam != nullptr ? cpuTeam->location : "";
    if (!TradesOpen() || user == nullptr || cpuTeam == nullptr || offer.asked == nullptr) {
        // Returning from here leaves playersToTrade empty, so AddPlayerToTrade refuses any index.
        Show(offerGroup, false);
        note->text = "The trade deadline has passed: trades open again in the offseason.";
        return;
    }
    Show(offerGroup, true);
    FillTradeCard(*cpuCard, *offer.asked, cpuTeam);
    playersToTrade = TradeCandidates(*user, *offer.asked);
    // Candidate i lies on card i, the match AddPlayerToTrade relies on; userCards must hold at
    // least as many cards as there are candidates.
    for (size_t i = 0; i < playersToTrade.size(); ++i) {
        FillTradeCard(*userCards[i], *playersToTrade[i], user);
    }
    note->text = playersToTrade.empty() ? "You have no " + offer.asked->position +
                                              " or player of that group to offer for him."
                                        : "Choose the player you offer, and any picks.";
    // Rounds count from 1 and the arrays from 0. A round for which the other team holds no pick
    // stays off.
    for (int round = 1; round <= kPicks; ++round) {
        ButtonOf(cpuPickButtons[round - 1]).interactable = cpuTeam->GetPickForRound(round) != nullptr;
    }
    UpdateInterestFill();
}

void TradeManager::EnableUserPicks(bool enabled)
{
    for (int round = 1; round <= kPicks; ++round) {
        ButtonOf(userPickButtons[round - 1]).interactable =
            enabled && pny->userTeam->GetPickForRound(round) != nullptr;
    }
}

void TradeManager::AddPlayerToTrade(int i)
{
    if (!TradesOpen() || i < 0 || i >= static_cast<int>(playersToTrade.size())) {
        return;
    }
    // A second tap on the chosen card takes him back: with 2 chosen, tapping 4 moves the choice to
    // 4, and tapping 4 again leaves -1 and no offered player.
    if (PlayerIsSelected() && selectedPlayerIndex == i) {
        offer.offered = nullptr;
        selectedPlayerIndex = -1;
        SetOverlay(*userCards[i], card_colors::kClear);
        EnableUserPicks(false);
        UpdateInterestFill();
        return;
    }
    selectedPlayerIndex = i;
    offer.offered = playersToTrade[static_cast<size_t>(i)];
    for (size_t k = 0; k < userCards.size(); ++k) {
        SetOverlay(*userCards[k], static_cast<int>(k) == i ? card_colors::kChosenPitcher : card_colors::kClear);
    }
    EnableUserPicks(true);
    UpdateInterestFill();
}

void TradeManager::TogglePick(int round, Team& owner, std::array<bool, kPicks>& flags,
                              std::array<buttonPressed*, kPicks>& buttons, std::vector<DraftPickPtr>& list)
{
    if (!TradesOpen() || round < 1 || round > kPicks) {
        return;
    }
    const size_t k = static_cast<size_t>(round - 1);
    const DraftPickPtr pick = owner.GetPickForRound(round);
    if (!flags[k]) {
        if (pick == nullptr) {
            return;
        }
        flags[k] = true;
        buttons[k]->SetPressed();
        list.push_back(pick);
    } else {
        flags[k] = false;
        buttons[k]->SetUnpressed();
        // The pick of this round that was put in, not whatever the round's first is now.
        std::erase_if(list, [round](const DraftPickPtr& p) { return p->Round == round; });
    }
    UpdateInterestFill();
}

void TradeManager::AddUserPickToTrade(int round)
{
    // The user's picks can only go with a player, while the other team's can be toggled before one
    // is chosen.
    if (PlayerIsSelected()) {
        TogglePick(round, *pny->userTeam, userPicksSelected, userPickButtons, offer.userPicks);
    }
}

void TradeManager::AddCpuPickToTrade(int round)
{
    if (cpuTeam != nullptr) {
        TogglePick(round, *cpuTeam, cpuPicksSelected, cpuPickButtons, offer.cpuPicks);
    }
}

void TradeManager::UpdateInterestFill()
{
    interestSlider->SetFillAmount(TradeInterest(offer));
    values->text = "Offer " + std::to_string(OfferValue(offer)) + " / asking " + std::to_string(AskingValue(offer));
    offerButton->interactable = TradesOpen() && PlayerIsSelected();
}

void TradeManager::OfferTrade()
{
    if (!TradesOpen() || !PlayerIsSelected() || cpuTeam == nullptr) {
        return;
    }
    // A refusal returns before PerformTrade, so no player or pick moves and the offer can be
    // changed and made again.
    const TradeAnswer answer = AnswerTrade(*cpuTeam, offer);
    if (!answer.accepted) {
        ShowResult("Rejected!", answer.message, false);
        return;
    }
    try {
        // An exception here ends the deal before SaveGame and is shown as a rejection.
        PerformTrade(*pny->userTeam, *cpuTeam, offer);
    } catch (const std::exception& e) {
        engine::Log(std::string("Roster: the trade was not made: ") + e.what());
        ShowResult("Rejected!", "The trade could not be made: the players or picks have moved.", false);
        return;
    }
    std::string text = answer.message;
    // The swap stands even if saving fails, so this has its own try and the result is still shown
    // as accepted.
    try {
        pny->SaveGame();
    } catch (const std::exception& e) {
        engine::Log(std::string("Roster: the trade was not saved: ") + e.what());
        text += " The league could not be saved just now; the trade is kept for the next save.";
    }
    ShowResult("Accepted!", text, true);
}

void TradeManager::ShowResult(const char* header, const std::string& text, bool accepted)
{
    // The rejection view serves both outcomes; the header and text tell them apart.
    rejectionHeaderText->text = header;
    rejectionText->text = text;
    // After a swap the offer's players have changed teams: it cannot be offered again.
    Show(&backToOfferButton->node(), !accepted);
    Show(tradeView, false);
    Show(rejectionView, true);
}

void TradeManager::ResetView()
{
    // The offer is not touched, so the chosen player and picks are still there.
    Show(rejectionView, false);
    Show(tradeView, true);
}

// Asks for the whole roster scene again instead of only hiding this panel.
void TradeManager::BackToRosterView() { LoadSceneIfRegistered(scenes::kRoster); }

}  // namespace pennantry
