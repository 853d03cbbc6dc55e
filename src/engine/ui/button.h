#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A pressable widget. A click (pointer down and up on it) calls `onClick`;
// other components on the same node hear OnPointerDown and OnPointerUp too.
// A button that is not interactable takes no pointer events and draws dimmed.
class Button : public Component {
public:
    bool interactable = true;
    UiEvent<> onClick;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

    bool held() const { return held_; }
    // The colour an image of this button draws with.
    Color Tint(Color c) const;

private:
    bool held_ = false;
};

}  // namespace engine
