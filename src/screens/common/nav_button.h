#pragma once

#include <string>

#include "engine/gfx/rect.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace pennantry {

// A navigation button that opens `scene` by name. It is interactable only
// when the app has that scene, so a screen that is not built yet shows as a
// dimmed button and is never loaded.
engine::Button* AddNavButton(engine::Node& parent, std::string name, engine::Rect rect, std::string label,
                             const char* scene);

}  // namespace pennantry
