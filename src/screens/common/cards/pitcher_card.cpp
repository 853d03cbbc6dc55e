/*
 * Keeps the selection and lock state of a pitcher's card and paints its overlay to match. Selected
 * and Unselected change the choice only until SetUnselectable sets alreadyUsed. The owning screen
 * supplies the player in `p`, which SetSelectable checks for an injury replacement.
 */
#include "screens/common/cards/pitcher_card.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "league/core/pennantry.h"
#include "league/player/player.h"
#include "screens/common/cards/card_layout.h"

namespace pennantry {

namespace {
void Paint(engine::Image* image, engine::Color32 color)
{
    if (image != nullptr) {
        image->color = engine::Color::From(color);
    }
}
}  // namespace

PitcherCard* AddPitcherCard(engine::Node& card, Pennantry& pny)
{
    auto* pc = card.AddComponent<PitcherCard>();
    pc->pny = &pny;
    pc->selectedImage = &CardOverlay(card);
    pc->b = &CardButton(card);
    return pc;
}

void PitcherCard::Start()
{
    // Gives the card a known state before its button is set. On a card locked before Start this
    // call does nothing, and the branch below applies the lock again.
    Unselected();
    if (alreadyUsed) {
        SetUnselectable();
    } else {
        SetSelectable();
    }
}

void PitcherCard::Selected()
{
    if (alreadyUsed) {
        return;
    }
    selected = true;
    Paint(selectedImage, card_colors::kChosenPitcher);
}

void PitcherCard::Unselected()
{
    if (alreadyUsed) {
        return;
    }
    selected = false;
    Paint(selectedImage, card_colors::kClear);
}

void PitcherCard::SetUnselectable()
{
    if (b != nullptr) {
        b->interactable = false;
    }
    Paint(selectedImage, card_colors::kLocked);
    // From here on Selected and Unselected return before painting, so a later tap cannot cover the
    // locked colour.
    alreadyUsed = true;
}

void PitcherCard::SetSelectable()
{
    // Leaves button and overlay exactly as they are in this state.
    if (pny != nullptr && pny->franchiseManager.state == FranchiseManager::FranchiseState::rosterFill) {
        return;
    }
    // An injury replacement is never chosen, also when the card's Start comes late.
    if (p != nullptr && p->isReplacement) {
        ShowReplacement();
        return;
    }
    if (b != nullptr) {
        b->interactable = true;
    }
    Paint(selectedImage, card_colors::kClear);
}

void PitcherCard::ShowReplacement()
{
    if (b != nullptr) {
        b->interactable = false;
    }
    Paint(selectedImage, card_colors::kReplacement);
}

}  // namespace pennantry
