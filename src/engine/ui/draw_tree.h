#pragma once

#include "engine/gfx/draw_list.h"

namespace engine {

class App;

// Fills `list` with one frame: the field's drawings (by sorting order, then
// tree order), then every canvas in order with its widgets in tree order.
// Hidden nodes draw nothing; masks clip their children.
void BuildDrawList(App& app, DrawList& list);

}  // namespace engine
