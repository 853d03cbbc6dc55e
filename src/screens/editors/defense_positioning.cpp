#include "screens/editors/defense_positioning.h"

#include <string_view>

#include "engine/ui/button.h"
#include "league/core/pennantry.h"
#include "league/team/lineup_edits.h"
#include "screens/editors/editor_page.h"

namespace pennantry {

void DefensePositioning::Awake() { Instance.Publish(this); }

void DefensePositioning::Start() { LoadCards(); }

void DefensePositioning::LoadCards()
{
    Team& team = *pny->userTeam;
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i].p = nullptr;
        for (const PlayerPtr& h : team.hitters) {
            if (h->position == kPositions[i]) {
                cards[i].p = h.get();
            }
        }
    }
    for (FieldingCard& c : cards) {
        c.selected = false;
        DrawEditorCard(c.card, EditorCardKind::Fielder, c.p, team);
        const bool replacement = c.p != nullptr && c.p->isReplacement;
        SetOverlay(c.card, replacement ? card_colors::kReplacement : card_colors::kClear);
        // The catcher has nobody to swap with, so his tile is shown but never chosen.
        c.card.button->interactable =
            c.p != nullptr && !replacement && c.p->position != "C" && !EditsLocked(*pny);
    }
    selected1 = nullptr;
    selected2 = nullptr;
    numSelected = 0;
}

void DefensePositioning::SetChoosable(FieldingCard& c, bool choosable)
{
    if (c.p == nullptr || c.p->isReplacement || c.p->position == "C") {
        return;
    }
    c.card.button->interactable = choosable;
    SetOverlay(c.card, choosable ? card_colors::kClear : card_colors::kLocked);
}

void DefensePositioning::DefenderSelected(size_t tile)
{
    if (tile >= cards.size() || cards[tile].p == nullptr) {
        return;
    }
    FieldingCard& d = cards[tile];
    if (d.selected) {
        // Un-choosing the only choice lifts the locks, so another group can be chosen.
        d.selected = false;
        selected1 = nullptr;
        numSelected = 0;
        for (FieldingCard& c : cards) {
            SetChoosable(c, true);
        }
        return;
    }
    d.selected = true;
    ++numSelected;
    if (numSelected == 1) {
        selected1 = &d;
        for (FieldingCard& c : cards) {
            if (&c != &d && c.p != nullptr) {
                SetChoosable(c, CanSwapFieldingPositions(*d.p, *c.p));
            }
        }
        SetOverlay(d.card, card_colors::kChosenCard);
        return;
    }
    selected2 = &d;
    SwapFieldingPositions(*selected1->p, *selected2->p);
    LoadCards();
    SaveEdit(*pny, *note);
}

}  // namespace pennantry
