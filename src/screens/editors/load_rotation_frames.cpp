#include "screens/editors/load_rotation_frames.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "league/core/pennantry.h"
#include "league/team/lineup_edits.h"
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
        const size_t k = i % 3;
        RotationCard& c = pCards[i];
        c.p = k < row.size() ? row[k] : nullptr;
        c.selected = false;
        DrawEditorCard(c.card, EditorCardKind::Pitcher, c.p, team);
        const bool replacement = c.p != nullptr && c.p->isReplacement;
        SetOverlay(c.card, replacement ? card_colors::kReplacement : card_colors::kClear);
        c.card.button->interactable = c.p != nullptr && !replacement && !locked;
    }
    selected1 = nullptr;
    selected2 = nullptr;
    numSelected = 0;
}

void LoadRotationFrames::Mark(RotationCard& c, bool chosen)
{
    c.selected = chosen;
    SetOverlay(c.card, chosen ? card_colors::kChosenPitcher : card_colors::kClear);
}

void LoadRotationFrames::CardSelected(size_t card)
{
    if (card >= pCards.size() || pCards[card].p == nullptr) {
        return;
    }
    RotationCard& c = pCards[card];
    if (numSelected == 0) {
        selected1 = &c;
        Mark(c, true);
        numSelected = 1;
        return;
    }
    if (&c == selected1) {
        Mark(c, false);
        selected1 = nullptr;
        numSelected = 0;
        return;
    }
    selected2 = &c;
    Mark(c, true);
    // Two of one role change nothing: the rebuilt lists follow the roster order.
    ExchangePitcherRoles(*pny->userTeam, *selected1->p, *selected2->p);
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
