/*
 * Walks the node trees and lets the enabled Drawables append their commands to the list. The field
 * is first flattened into one array and sorted, since its order can cut across the tree, while
 * canvas widgets draw straight from the recursion, so a parent lands before its children. An
 * inactive node ends the walk for its whole subtree.
 */
#include "engine/ui/draw_tree.h"

#include <algorithm>

#include "engine/gfx/camera.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/world_view.h"
#include "engine/scene/app.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_tree.h"

namespace engine {
namespace {
void DrawComponents(const Node& node, DrawList& list)
{
    for (const auto& c : node.components()) {
        if (c->destroyed() || !c->enabled) {
            continue;
        }
        if (const auto* d = dynamic_cast<const Drawable*>(c.get())) {
            d->Draw(list);
        }
    }
}

void DrawWidget(const Node& node, DrawList& list)
{
    if (!node.activeSelf()) {
        return;
    }
    DrawComponents(node, list);
    // The node's own components are already in the list, so the clip bears on its children alone.
    // Each push needs the pop after the loop, or the clip would spill over to later widgets.
    const bool clips = node.GetComponent<Mask>() != nullptr || node.GetComponent<ScrollView>() != nullptr;
    if (clips) {
        list.Add(DrawCommand::Kind::PushClip).dest = CanvasRect(node);
    }
    for (const auto& child : node.children()) {
        DrawWidget(*child, list);
    }
    if (clips) {
        list.Add(DrawCommand::Kind::PopClip);
    }
}

void CollectField(const Node& node, std::vector<const Drawable*>& out)
{
    if (!node.activeSelf()) {
        return;
    }
    for (const auto& c : node.components()) {
        if (c->destroyed() || !c->enabled) {
            continue;
        }
        if (const auto* d = dynamic_cast<const Drawable*>(c.get())) {
            out.push_back(d);
        }
    }
    for (const auto& child : node.children()) {
        CollectField(*child, out);
    }
}
}  // namespace

void BuildDrawList(App& app, DrawList& list)
{
    // The field is seen through the camera that draws this frame (without
    // one, world units are canvas pixels around the canvas centre).
    const Camera* camera = Camera::Current(app);
    // Written before any Draw runs, and reset to the default without a camera, so that no view
    // from an earlier frame lingers.
    CurrentWorldView() = camera != nullptr ? WorldView{camera->Center(), camera->PixelsPerUnit(), camera->spriteScale}
                                           : WorldView{};
    std::vector<const Drawable*> field;
    for (Node* root : WorldRoots(app)) {
        CollectField(*root, field);
    }
    // Stable, so that drawables of equal order keep the tree order they were collected in.
    std::stable_sort(field.begin(), field.end(),
                     [](const Drawable* a, const Drawable* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (const Drawable* d : field) {
        d->Draw(list);
    }
    for (Node* root : CanvasRoots(app)) {
        DrawWidget(*root, list);
    }
}

}  // namespace engine
