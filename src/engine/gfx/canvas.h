#pragma once

#include "engine/gfx/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

// The virtual landscape canvas every screen is laid out on; the window
// scales it to fit and letterboxes the rest.
constexpr int kCanvasWidth = 1280;
constexpr int kCanvasHeight = 720;

// Marks a top-level node as a screen-space UI root. Canvases draw over the
// field, lower sortOrder first; widgets under it are placed in canvas pixels.
class Canvas : public Component {
public:
    int sortOrder = 0;
};

// The canvas rectangle of a widget: its world position and its size scaled
// (a mirrored scale keeps the same rectangle).
inline Rect CanvasRect(const Node& node)
{
    const Point2 p = node.WorldPosition();
    const Point2 s = node.WorldScale();
    return {p.x, p.y, node.size.x * (s.x < 0 ? -s.x : s.x), node.size.y * (s.y < 0 ? -s.y : s.y)};
}

}  // namespace engine
