/*
 * Draws one of the user team's two offseason lists onto a fixed set of cards, rebuilding
 * everything on each call. The card nodes have to be in place before it starts.
 */
#include "screens/offseason/load_offseason_players.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "league/core/pennantry.h"
#include "league/franchise/offseason_steps.h"
#include "screens/common/cards/card_layout.h"

namespace pennantry {

void LoadOffseasonPlayers::Start() { ReloadFreeAgents(); }

void LoadOffseasonPlayers::ReloadFreeAgents()
{
    players.clear();
    Team* user = pny->userTeam;
    if (user != nullptr) {
        for (const PlayerPtr& p : which == Which::retiring ? user->retiringPlayers : user->freeAgents) {
            // Empty entries are skipped, so a card's index can differ from the place in the team's
            // list. With 15 cards, a sixteenth player would be left out.
            if (p != nullptr && players.size() < Cards.size()) {
                players.push_back(p.get());
            }
        }
    }
    for (size_t k = 0; k < Cards.size(); ++k) {
        engine::Node& card = *Cards[k];
        if (k >= players.size()) {
            card.SetActive(false);
            continue;
        }
        // The user team cannot be null here, since players would then be empty.
        FillCard(card, *players[k], user);
        // A retiree's card only opens his card; a pending player's opens
        // while he can be re-signed.
        const bool open = which == Which::retiring || CanAffordOffseasonResign(*pny, *players[k]);
        SetOverlay(card, open ? card_colors::kUnlocked : card_colors::kLocked);
        CardButton(card).interactable = open;
    }
    if (empty != nullptr) {
        empty->node().SetActive(players.empty());
    }
}

}  // namespace pennantry
