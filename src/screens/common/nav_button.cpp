/*
 * Creates a button that loads a scene by name, disabled at build time if the app lacks that scene.
 */
#include "screens/common/nav_button.h"

#include "art/ui_sprites.h"
#include "engine/scene/app.h"
#include "engine/ui/widgets.h"
#include "flow/load_scene.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"

namespace pennantry {

engine::Button* AddNavButton(engine::Node& parent, std::string name, engine::Rect rect, std::string label,
                             const char* scene)
{
    // The lambda keeps only the pointer, so `scene` must outlive the button, as a string literal
    // does.
    engine::Button* button = engine::ui::AddButton(
        parent, std::move(name), rect, std::move(label), [scene] { LoadSceneIfRegistered(scene); },
        art::ButtonSprite(), style::kPanel);
    button->interactable = parent.app().HasScene(scene);
    ButtonCaption(button)->fontSize = style::kBodySize;
    return button;
}

}  // namespace pennantry
