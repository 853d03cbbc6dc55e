#pragma once

#include "engine/gfx/rect.h"

namespace engine {
class Node;
}

namespace pennantry {

class EditPlayerManager;
class Pennantry;

// The player editor's panel "Edit" at `rect` under `parent` (the player
// card's edit canvas), its buttons bound to the returned editor.
EditPlayerManager* AddPlayerEditPanel(engine::Node& parent, engine::Rect rect, Pennantry& pny);

}  // namespace pennantry
