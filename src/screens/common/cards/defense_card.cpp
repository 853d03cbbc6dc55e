/*
 * Builds the card of one fielding position and switches its marks, its button and its `selected`
 * flag. A tap changes nothing on the card by itself: it is passed to onDefenderSelected, and the
 * state moves only when Selected, Unselected, NotSelectable or Reset is called.
 */
#include "screens/common/cards/defense_card.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "league/player/player.h"
#include "screens/common/cards/card_layout.h"
#include "screens/common/screen_style.h"

namespace pennantry {

namespace {
// A null image is skipped, so the state methods also work on a card whose marks were not set.
void Show(engine::Image* image, bool shown)
{
    if (image != nullptr) {
        image->node().SetActive(shown);
    }
}
void SetInteractable(engine::Button* b, bool on)
{
    if (b != nullptr) {
        b->interactable = on;
    }
}
// Only the size of `rect` is used, as the mark starts at the card's own corner.
engine::Image* AddMark(engine::Node& card, const char* name, engine::Rect rect, engine::Color32 color)
{
    engine::Image* mark = engine::ui::AddImage(card, name, {0, 0, rect.w, rect.h}, engine::Color::From(color));
    mark->raycastTarget = false;
    mark->node().SetActive(false);
    return mark;
}
}  // namespace

DefenseCard* AddDefenseCard(engine::Node& parent, const std::string& position, engine::Rect rect)
{
    engine::Node* node = AddCardBase(parent, position, rect);
    auto* card = node->AddComponent<DefenseCard>();
    AddCardText(*node, card_nodes::kPosition, {14, 8, 56, 36}, style::kPanelTitleSize, true)->text = position;
    card->name = AddCardText(*node, card_nodes::kName, {70, 8, rect.w - 78, 36}, style::kBodySize, true);
    engine::Node* frame = engine::ui::AddGroup(*node, card_nodes::kFrame, {14, 48, rect.w - 24, rect.h - 54});
    // The two bars split the height left by 48 above and 6 below: a card 114 high gives rows of
    // 30.
    const float row = (rect.h - 54) / 2;
    card->defenseFill = AddLabelledBar(*frame, "def_bar", "Def", {0, 0, rect.w - 24, row});
    card->speedFill = AddLabelledBar(*frame, "spd_bar", "Spd", {0, row, rect.w - 24, row});
    card->selectedImage = AddMark(*node, "selected", rect, card_colors::kChosenCard);
    card->notSelectableImage = AddMark(*node, "notSelectable", rect, card_colors::kLocked);
    AddCardButton(*node, rect, [card] { card->DefenderSelected(); });
    // CardButton throws when the button is absent, so this has to come after AddCardButton.
    card->b = &CardButton(*node);
    return card;
}

void DefenseCard::DefenderSelected()
{
    if (onDefenderSelected) {
        onDefenderSelected(*this);
    }
}

void DefenseCard::Selected()
{
    selected = true;
    Show(selectedImage, true);
}

// Leaves the locked mark alone; Reset is what hides it.
void DefenseCard::Unselected()
{
    Show(selectedImage, false);
    SetInteractable(b, true);
    selected = false;
}

void DefenseCard::NotSelectable()
{
    Show(notSelectableImage, true);
    SetInteractable(b, false);
    selected = false;
}

void DefenseCard::Reset()
{
    // Returns before anything changes, so a replacement keeps its flag and button state as well as
    // its marks. A card without a player is reset as usual.
    if (p != nullptr && p->isReplacement) {
        return;
    }
    Show(selectedImage, false);
    Show(notSelectableImage, false);
    selected = false;
    SetInteractable(b, true);
}

}  // namespace pennantry
