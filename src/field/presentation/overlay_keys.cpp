#include "field/presentation/overlay_keys.h"

#include "engine/ui/ui_system.h"
#include "field/presentation/menu_manager.h"

namespace pennantry {

void AddOverlayKeys(engine::UiSystem& ui, const MenuManager& menu)
{
    using engine::ControlKey;
    // Swing before Pitch: the overlay never offers both, but should it, the
    // key swings.
    ui.AddKeyShortcut(ControlKey::Space, menu.swingButton);
    ui.AddKeyShortcut(ControlKey::Space, menu.pitchButton);
    ui.AddKeyShortcut(ControlKey::Right, menu.runForwardButton);
    ui.AddKeyShortcut(ControlKey::Up, menu.runForwardButton);
    ui.AddKeyShortcut(ControlKey::Left, menu.runBackwardsButton);
    ui.AddKeyShortcut(ControlKey::Down, menu.runBackwardsButton);
}

}  // namespace pennantry
