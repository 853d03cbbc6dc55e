#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/rect.h"

namespace engine {
class Node;
}

namespace pennantry {

class buttonPressed;

// One tab: its node name, caption and what pressing it does.
struct Tab {
    std::string name;
    std::string caption;
    std::function<void()> onClick;
};

// A row of tab toggles "name/<tab name>" side by side in `rect`, each with
// its caption "Text"; the screen shows which is chosen with SetPressed and
// SetUnpressed. Returned in the order given.
std::vector<buttonPressed*> AddTabStrip(engine::Node& parent, std::string name, engine::Rect rect,
                                        std::vector<Tab> tabs);

}  // namespace pennantry
