/*
 * Shows a player without a team on a card and opens or locks its button by the user team's budget.
 * loadPlayerInfo stores the player before drawing, and the pick handlers later hand that stored
 * pointer to whichever hook is bound.
 */
#include "screens/common/cards/load_fa_card.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "league/core/pennantry.h"
#include "league/player/player.h"
#include "screens/common/cards/card_layout.h"

namespace pennantry {

void loadFACard::loadPlayerInfo(Player* p)
{
    player = p;
    engine::Node& card = node();
    FillCard(card, *p, nullptr);
    FillSalary(card, *p);
    FillSigningPrice(card, p->fv);
    // Rating bars are optional: a card without the frame node is drawn without them.
    if (card.Find(card_nodes::kFrame) != nullptr) {
        FillRatingBars(card, *p);
    }
    // With no user team nothing fits, so the card is locked. With a payroll of 90 and an owner's
    // limit of 100, a salary of 9 fits and one of 10 does not.
    const Team* user = pny != nullptr ? pny->userTeam : nullptr;
    const bool fits = user != nullptr && p->salary + user->payroll < user->owner.payroll;
    if (fits) {
        SetSelectable(CardOverlay(card), CardButton(card));
    } else {
        SetUnselectable(CardOverlay(card), CardButton(card));
    }
}

void loadFACard::SetSelectable(engine::Image& buttonImg, engine::Button& button)
{
    buttonImg.color = engine::Color::From(card_colors::kUnlocked);
    button.interactable = true;
}

void loadFACard::SetUnselectable(engine::Image& buttonImg, engine::Button& button)
{
    buttonImg.color = engine::Color::From(card_colors::kLocked);
    button.interactable = false;
}

void loadFACard::freeAgentClicked()
{
    if (onFreeAgentSelected) {
        onFreeAgentSelected(player);
    }
}

void loadFACard::backToAllFreeAgents()
{
    if (onBackToAllFreeAgents) {
        onBackToAllFreeAgents();
    }
}

void loadFACard::DrafteeClicked()
{
    if (onDrafteeSelected) {
        onDrafteeSelected(player);
    }
}

}  // namespace pennantry
