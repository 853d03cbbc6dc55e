#pragma once

#include <initializer_list>

#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace pennantry {

// A two-sprite button: a toggle flips on each press, a push button shows
// `pressed` only while held. Screens make radio groups of toggles with
// SetPressed and SetUnpressed, and read `isPressed` where a toggle is a flag.
class buttonPressed : public engine::Component {
public:
    void Awake() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

    void Toggle();
    void SetPressed();
    void SetUnpressed();

    engine::Image* buttonImage = nullptr;
    engine::SpriteRef pressed;
    engine::SpriteRef unpressed;
    bool isToggle = false;
    bool isPressed = false;

private:
    void Show(const engine::SpriteRef& sprite);
};

// A radio group's choice: `chosen` pressed and every other member released,
// whatever a press on a member had already flipped.
void PressOnly(std::initializer_list<buttonPressed*> group, const buttonPressed* chosen);

}  // namespace pennantry
