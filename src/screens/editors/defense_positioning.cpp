/*
 * Runs the fielding-position editor: cards are filled from the team's hitters, and two taps swap
 * two players' positions. The first tap locks the cards that can't swap with it; the second swaps,
 * redraws everything and saves. LoadCards also ends each selection by clearing both choices and
 * the count.
 */
#include "screens/editors/defense_positioning.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "league/core/pennantry.h"
#include "league/team/lineup_edits.h"
#include "screens/common/cards/defense_card.h"
#include "screens/editors/editor_page.h"

namespace pennantry {

void DefensePositioning::Awake() { Instance.Publish(this); }

void DefensePositioning::Start() { LoadCards(); }

void DefensePositioning::LoadCards()
{
    Team& team = *pny->userTeam;
    for (size_t i = 0; i < cards.size(); ++i) {
        DefenseCard& c = *cards[i];
        c.p = nullptr;
        // The search runs to the end, so if two hitters held one position the later would show.
        // With none, the card gets a dash and empty bars.
        for (const PlayerPtr& h : team.hitters) {
            if (h->position == kPositions[i]) {
                c.p = h.get();
            }
        }
        c.name->text = c.p != nullptr ? c.p->lname : "—";
        c.defenseFill->SetFillAmount(c.p != nullptr ? static_cast<float>(c.p->defense) * 0.1f : 0);
        c.speedFill->SetFillAmount(c.p != nullptr ? static_cast<float>(c.p->speed) * 0.1f : 0);
    }
    // Must follow the loop, since the locks depend on each card's player.
    LiftLocks();
    selected1 = nullptr;
    selected2 = nullptr;
    numSelected = 0;
}

void DefensePositioning::LiftLocks()
{
    const bool locked = EditsLocked(*pny);
    for (DefenseCard* c : cards) {
        c->Reset();
        if (c->p != nullptr && c->p->isReplacement) {
            c->NotSelectable();
        } else if (c->p == nullptr || c->p->position == "C" || locked) {
            // The catcher has nobody to swap with, so his card is shown but never chosen.
            c->b->interactable = false;
        }
    }
}

void DefensePositioning::DefenderSelected(DefenseCard& d)
{
    if (d.p == nullptr) {
        return;
    }
    // A second choice reloads the cards at once, so a card still selected here is the only choice.
    if (d.selected) {
        // Un-choosing the only choice lifts the locks, so another group can be chosen.
        d.Unselected();
        selected1 = nullptr;
        numSelected = 0;
        LiftLocks();
        return;
    }
    d.Selected();
    ++numSelected;
    if (numSelected == 1) {
        selected1 = &d;
        for (DefenseCard* c : cards) {
            if (c != &d && c->p != nullptr && !CanSwapFieldingPositions(*d.p, *c->p)) {
                c->NotSelectable();
            }
        }
        return;
    }
    selected2 = &d;
    // Swap before reloading: cards find players by position, and LoadCards clears selected1 and
    // selected2.
    SwapFieldingPositions(*selected1->p, *selected2->p);
    LoadCards();
    SaveEdit(*pny, *note);
}

}  // namespace pennantry
