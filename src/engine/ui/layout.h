#pragma once

#include "engine/scene/component.h"

namespace engine {

class Node;

// Stacks the shown children of its node top to bottom (or left to right),
// each at its own size, once per frame in the layout pass. With `fitContent`
// the node's own size follows (the content of a scroll list).
class LayoutGroup : public Component {
public:
    enum class Direction { Vertical, Horizontal };
    Direction direction = Direction::Vertical;
    float spacing = 8;
    float padding = 0;
    bool fitContent = false;

    void Apply();
    bool LaysOut() const override { return true; }
};

// Clips the drawing and the pointer to its node's rectangle.
class Mask : public Component {};

// A vertical scroll list: the node's first child is the content, moved by
// dragging or the wheel inside the node's rectangle (which also clips it).
class ScrollView : public Component {
public:
    bool HandlesPointer() const override { return true; }
    bool LaysOut() const override { return true; }
    void OnDrag(const PointerEvent& e) override { ScrollBy(e.delta.y); }
    // Moves the content by `dy` canvas pixels, kept within its bounds.
    void ScrollBy(float dy);
    void Clamp();
    Node* content() const;
};

// The first shown scroll list at or above `node`, or null.
ScrollView* ScrollViewAround(Node* node);

}  // namespace engine
