/*
 * Tracks whether the button is held, for its tint, and passes clicks to onClick while
 * interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerDown(const PointerEvent&) { held_ = true; }

void Button::OnPointerUp(const PointerEvent&) { held_ = false; }

void Button::OnPointerClick(const PointerEvent&)
{
    if (interactable) {
        onClick.Invoke();
    }
}

Color Button::Tint(Color c) const
{
    // Disabled wins over held, and alone fades the alpha too.
    if (!interactable) {
        return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a * 0.6f};
    }
    if (held_) {
        return {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, c.a};
    }
    return c;
}

}  // namespace engine
