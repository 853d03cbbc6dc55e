/*
 * Puts the user's relievers on the bullpen cards, keeps at most one card chosen and swaps the
 * chosen man in. SetupCards has to run first, because it fills `rp`, where PerformPitchingChange
 * looks up the PlayerPtr behind a card's plain pointer. `selected` and `numSelected` change
 * together, null with 0 and a card with 1, and ShowConfirm then sets the button from the count. A
 * change goes to the matchup and the panel before the choice is cleared and the simulation view
 * comes back.
 */
#include "field/sim_panel/pitching_change_manager.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "field/game/game_cues.h"
#include "field/sim_panel/player_names.h"
#include "field/sim_panel/simulation_panel.h"
#include "league/game/matchup.h"
#include "league/team/team.h"
#include "screens/common/cards/card_layout.h"
#include "screens/common/cards/pitcher_card.h"

namespace pennantry {

PitchingChangeManager::PitchingChangeManager(Matchup& matchup, SimulationPanel& panel)
    : matchup_(matchup), panel_(panel)
{
}

void PitchingChangeManager::Awake() { Instance.Publish(this); }

void PitchingChangeManager::SetupCards(Team& user)
{
    selected = nullptr;
    rp.clear();
    for (size_t k = 0; k < pCards.size(); ++k) {
        // A card beyond the end of the bullpen gets a null player: with two relievers the third
        // card holds none, and CardSelected turns its taps away.
        const PlayerPtr p = k < user.bullpen.size() ? user.bullpen[k] : nullptr;
        if (p != nullptr) {
            rp.push_back(p);
        }
        pCards[k]->p = p.get();
        pCards[k]->selected = false;
    }
    LoadFrames(user);
    numSelected = 0;
    ShowConfirm();
}

void PitchingChangeManager::LoadFrames(Team& user)
{
    for (size_t k = 0; k < RPCards.size(); ++k) {
        engine::Node& card = *RPCards[k];
        if (k >= rp.size()) {
            card.SetActive(false);
            continue;
        }
        FillCard(card, *rp[k], &user);
        FillRatingBars(card, *rp[k]);
    }
}

void PitchingChangeManager::CardSelected(PitcherCard& p)
{
    if (p.p == nullptr || p.alreadyUsed || p.p->isReplacement) {
        return;
    }
    if (numSelected == 0) {
        selected = &p;
        p.Selected();
        numSelected = 1;
    } else if (&p == selected) {
        p.Unselected();
        selected = nullptr;
        numSelected = 0;
    } else {
        // Here `numSelected` is 1, so `selected` is not null and the earlier card can be released
        // before the new one is marked.
        selected->Unselected();
        selected = &p;
        p.Selected();
    }
    ShowConfirm();
}

void PitchingChangeManager::PerformPitchingChange()
{
    if (selected == nullptr) {
        return;
    }
    PitcherCard& card = *selected;
    // The card holds a plain pointer, while the matchup and the panel take a PlayerPtr, so the
    // matching one is fetched from `rp`. If none matches, nothing is changed.
    PlayerPtr reliever;
    for (const PlayerPtr& p : rp) {
        if (p.get() == card.p) {
            reliever = p;
        }
    }
    if (reliever == nullptr) {
        return;
    }
    RaiseCue(CueKind::Record, "AddInitRpStats user");
    matchup_.AddInitRpStats(reliever);
    panel_.UpdatePitcher(reliever);
    panel_.UserUsedPitchers().push_back(reliever);
    panel_.SetCardsSelectable();
    panel_.InitTodayStats();
    card.Unselected();
    for (PitcherCard* c : pCards) {
        c->selected = false;
    }
    selected = nullptr;
    numSelected = 0;
    ShowConfirm();
    BackToSimView();
}

void PitchingChangeManager::BackToSimView()
{
    // Either view may be unset, in which case only the other is switched.
    if (PitcherChange != nullptr) {
        PitcherChange->SetActive(false);
    }
    if (Sim != nullptr) {
        Sim->SetActive(true);
    }
}

void PitchingChangeManager::ShowNowPitching()
{
    if (nowPitching == nullptr || panel_.pitcher == nullptr) {
        return;
    }
    const TodayLine& line = panel_.todayStats;
    nowPitching->text = "Now pitching: " + panel_.pitcher->position + " " + InitialAndLastName(*panel_.pitcher) +
                        ", " + line.IP + " IP, " + line.ER + " ER today";
}

void PitchingChangeManager::ShowConfirm()
{
    if (confirm != nullptr) {
        confirm->interactable = numSelected == 1;
    }
}

}  // namespace pennantry
