#include "screens/common/cards/defense_card.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "league/player/player.h"

namespace pennantry {

namespace {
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
}  // namespace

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
    if (p != nullptr && p->isReplacement) {
        return;
    }
    Show(selectedImage, false);
    Show(notSelectableImage, false);
    selected = false;
    SetInteractable(b, true);
}

}  // namespace pennantry
