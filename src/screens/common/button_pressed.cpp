/*
 * Swaps a button's image between two sprites and keeps the flag that screens read. Pointer events
 * go to Toggle for a toggle, or straight to Show for a push button, whose isPressed a press leaves
 * alone.
 */
#include "screens/common/button_pressed.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace pennantry {

void buttonPressed::Show(const engine::SpriteRef& sprite)
{
    if (buttonImage == nullptr) {
        throw std::runtime_error("buttonPressed on '" + node().Path() + "' has no buttonImage");
    }
    buttonImage->sprite = sprite;
}

// Waking starts the button released, so an isPressed set before this is lost.
void buttonPressed::Awake()
{
    isPressed = false;
    Show(unpressed);
}

void buttonPressed::OnPointerDown(const engine::PointerEvent&)
{
    if (isToggle) {
        Toggle();
    } else {
        Show(pressed);
    }
}

void buttonPressed::OnPointerUp(const engine::PointerEvent&)
{
    if (!isToggle) {
        Show(unpressed);
    }
}

void buttonPressed::Toggle()
{
    if (!isPressed) {
        isPressed = true;
        Show(pressed);
    } else {
        Show(unpressed);
        isPressed = false;
    }
}

void buttonPressed::SetPressed()
{
    isPressed = true;
    Show(pressed);
}

void buttonPressed::SetUnpressed()
{
    Show(unpressed);
    isPressed = false;
}

// When `chosen` is null or not in the group, every member ends released.
void PressOnly(std::initializer_list<buttonPressed*> group, const buttonPressed* chosen)
{
    for (buttonPressed* member : group) {
        if (member == chosen) {
            member->SetPressed();
        } else {
            member->SetUnpressed();
        }
    }
}

}  // namespace pennantry
