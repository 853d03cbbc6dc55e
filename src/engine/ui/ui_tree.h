#pragma once

#include <functional>
#include <vector>

#include "engine/gfx/rect.h"

namespace engine {

class App;
class Node;

// The top-level nodes that are canvases, in drawing order (sortOrder, then
// scene objects before app-level ones), and the rest (the field).
std::vector<Node*> CanvasRoots(const App& app);
std::vector<Node*> WorldRoots(const App& app);

// Visits every shown node under the canvases that is not being destroyed,
// in drawing order (parents before children), with the clip its masks give it.
void ForEachUiNode(const App& app, const std::function<void(Node&, const Rect& clip)>& visit);

}  // namespace engine
