/*
 * Shows the batting order and swaps two places in it. Start draws the cards through
 * loadLineupFrames; each tap adds an index to selectedIndexes, and the second one swaps the places
 * in the team, redraws and saves. The order itself lives in the team's lineup, and the cards are
 * only drawn from it.
 */
#include "screens/editors/lineup_manager.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "league/core/pennantry.h"
#include "league/team/lineup_edits.h"
#include "screens/common/cards/card_layout.h"
#include "screens/editors/editor_page.h"

namespace pennantry {

void loadLineupFrames::LoadLineupFrames()
{
    Team& team = *pny->userTeam;
    for (size_t i = 0; i < Cards->size(); ++i) {
        engine::Node& card = *(*Cards)[i];
        if (i < team.lineup.size()) {
            FillCard(card, *team.lineup[i], &team);
            FillRatingBars(card, *team.lineup[i]);
        } else {
            // A lineup of seven hides cards 7 and 8.
            card.SetActive(false);
        }
    }
}

void LineupManager::Awake() { Instance.Publish(this); }

void LineupManager::Start()
{
    selectedIndexes.clear();
    loadLineup->LoadLineupFrames();
    // Once is enough: without taps there is no swap, and so no later redraw.
    if (EditsLocked(*pny)) {
        for (engine::Node* card : Cards) {
            CardButton(*card).interactable = false;
        }
    }
}

void LineupManager::updateButtonSpritesWhenSelected(engine::Image* buttonImg)
{
    for (size_t i = 0; i < Cards.size(); ++i) {
        // The image's address identifies the card. Taps on cards 2 and 5 leave {2, 5}, and those
        // two places change over.
        if (&CardOverlay(*Cards[i]) == buttonImg) {
            selectedIndexes.push_back(static_cast<int>(i));
            SetOverlay(*Cards[i], card_colors::kChosenCard);
        }
    }
    if (selectedIndexes.size() < 2) {
        return;
    }
    // The same card twice swaps it with itself: nothing moves, and the league is saved all the same.
    SwapLineupPlaces(*pny->userTeam, static_cast<size_t>(selectedIndexes[0]), static_cast<size_t>(selectedIndexes[1]));
    resetAllButtons();
    loadLineup->LoadLineupFrames();
    selectedIndexes.clear();
    SaveEdit(*pny, *note);
}

void LineupManager::resetAllButtons()
{
    for (engine::Node* card : Cards) {
        SetOverlay(*card, card_colors::kClear);
    }
}

}  // namespace pennantry
