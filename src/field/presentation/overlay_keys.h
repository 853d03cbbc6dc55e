#pragma once

namespace engine {
class UiSystem;
}

namespace pennantry {

class MenuManager;

// The desktop's keys for the batting controls, each working its on-screen
// button under the same rules (a hidden or switched-off button's key does
// nothing, so the paused game takes none): space swings, or asks for the
// pitch while that is the only thing to do; the right or up arrow held is
// Advance, the left or down arrow held is Return.
void AddOverlayKeys(engine::UiSystem& ui, const MenuManager& menu);

}  // namespace pennantry
