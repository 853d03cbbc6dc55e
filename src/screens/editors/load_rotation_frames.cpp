/*
 * Shows the pitchers in two rows and lets a starter and a reliever trade roles. LoadFrames sorts
 * the team's pitchers into sp and rp, gives each card its player and clears the choice;
 * CardSelected gathers two taps, changes the roles in the team and calls LoadFrames again.
 */
#include "screens/editors/load_rotation_frames.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "league/core/pennantry.h"
#include "league/team/lineup_edits.h"
#include "screens/common/cards/card_layout.h"
#include "screens/common/cards/pitcher_card.h"
#include "screens/editors/editor_page.h"

namespace pennantry {

void LoadRotationFrames::Start() { LoadFrames(); }

void LoadRotationFrames::LoadFrames()
{
    Team& team = *pny->userTeam;
    sp.clear();
    rp.clear();
    for (const PlayerPtr& p : team.pitchers) {
        (p->position == "SP" ? sp : rp).push_back(p.get());
    }
    const bool locked = EditsLocked(*pny);
    for (size_t i = 0; i < pCards.size(); ++i) {
        const std::vector<Player*>& row = i < 3 ? sp : rp;
        // Card 4 gives k = 1, the second reliever. Pitchers past the third of a role get no card.
        const size_t k = i % 3;
        PitcherCard& c = *pCards[i];
        c.p = k < row.size() ? row[k] : nullptr;
        if (c.p == nullptr) {
            c.node().SetActive(false);
            continue;
        }
        FillCard(c.node(), *c.p, &team);
        FillRatingBars(c.node(), *c.p);
        c.Unselected();
        if (c.p->isReplacement) {
            c.ShowReplacement();
        } else {
            c.SetSelectable();
        }
        // Comes last so that the lock overrides the state set on the card above.
        if (locked) {
            c.b->interactable = false;
        }
    }
    selected1 = nullptr;
    selected2 = nullptr;
    numSelected = 0;
}

void LoadRotationFrames::CardSelected(PitcherCard& p)
{
    if (p.p == nullptr) {
        return;
    }
    if (numSelected == 0) {
        selected1 = &p;
        p.Selected();
        numSelected = 1;
        return;
    }
    // A second tap on the chosen card takes the choice back, and nothing is saved.
    if (&p == selected1) {
        p.Unselected();
        selected1 = nullptr;
        numSelected = 0;
        return;
    }
    selected2 = &p;
    p.Selected();
    // Two of one role change nothing: the rebuilt lists follow the roster order.
    ExchangePitcherRoles(*pny->userTeam, *selected1->p, *selected2->p);
    // Also ends the choice: numSelected is still 1 until this call sets it to 0.
    LoadFrames();
    SaveEdit(*pny, *note);
}

void LoadRotationFrames::ShowInfo()
{
    Pitchers->SetActive(false);
    Info->SetActive(true);
}

void LoadRotationFrames::ResetView()
{
    Info->SetActive(false);
    Pitchers->SetActive(true);
}

}  // namespace pennantry
