/*
 * Hides the popup node it was given, then passes the matching close on to the menu manager; either
 * step is skipped when its object is absent.
 */
#include "field/presentation/ui_popup.h"

#include "engine/scene/node.h"
#include "field/presentation/menu_manager.h"

namespace pennantry {

void uiPopup::ClosePitchSpeed()
{
    if (go != nullptr) {
        go->SetActive(false);
    }
    if (MenuManager::Instance) {
        MenuManager::Instance->ClosePitchSpeed();
    }
}

void uiPopup::CloseExitVelo()
{
    if (go != nullptr) {
        go->SetActive(false);
    }
    if (MenuManager::Instance) {
        MenuManager::Instance->CloseExitVelo();
    }
}

}  // namespace pennantry
