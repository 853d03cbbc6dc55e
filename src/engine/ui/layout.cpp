/*
 * Places children one after another by their sizes, and slides a scroll list's content by writing
 * its y, which is 0 at the top and negative once scrolled.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

void LayoutGroup::Apply()
{
    float at = padding;
    float cross = 0;
    bool any = false;
    for (const auto& child : node().children()) {
        if (!child->activeSelf() || child->destroyed()) {
            continue;
        }
        // Spacing goes between shown children, so hidden ones leave no gap. With padding 4,
        // spacing 8 and heights 20 and 30, they start at 4 and 32, and a fitted node is 66 tall.
        if (any) {
            at += spacing;
        }
        any = true;
        if (direction == Direction::Vertical) {
            child->position = {padding, at};
            at += child->size.y;
            cross = std::max(cross, child->size.x);
        } else {
            child->position = {at, padding};
            at += child->size.x;
            cross = std::max(cross, child->size.y);
        }
    }
    if (fitContent) {
        at += padding;
        if (direction == Direction::Vertical) {
            node().size.y = at;
        } else {
            node().size.x = at;
        }
    }
    (void)cross;
}

ScrollView* ScrollViewAround(Node* node)
{
    for (; node != nullptr; node = node->parent()) {
        if (auto* s = node->GetComponent<ScrollView>(); s != nullptr && s->ActiveAndEnabled()) {
            return s;
        }
    }
    return nullptr;
}

Node* ScrollView::content() const { return node().ChildCount() > 0 ? &node().Child(0) : nullptr; }

void ScrollView::Clamp()
{
    Node* c = content();
    if (c == nullptr) {
        return;
    }
    // Content 500 tall in a view of 200 may go to -300. Shorter content gives 0, which pins it to
    // the top and keeps the clamp's bounds in order.
    const float lowest = std::min(0.0f, node().size.y - c->size.y);
    c->position.y = std::clamp(c->position.y, lowest, 0.0f);
}

void ScrollView::ScrollBy(float dy)
{
    if (Node* c = content()) {
        c->position.y += dy;
        Clamp();
    }
}

}  // namespace engine
