#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/gfx/rect.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace pennantry {

class FreeAgentSceneManager;
class Pennantry;

// The panels over free agency's list, each a group over the whole canvas,
// built shown (the builder puts them away as the scene wakes).
void AddFreeAgentCard(engine::Node& canvas, FreeAgentSceneManager& m);
void AddCutChooser(engine::Node& canvas, Pennantry& pny, FreeAgentSceneManager& m);
void AddCheque(engine::Node& canvas, Pennantry& pny, FreeAgentSceneManager& m);

}  // namespace pennantry
