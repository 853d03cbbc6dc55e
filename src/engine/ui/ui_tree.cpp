/*
 * Gathers the top-level nodes of the scene and the app, splits them by whether they carry a
 * Canvas, and walks the canvas ones depth first. Hit testing relies on this order, since the node
 * visited last is the one on top.
 */
#include "engine/ui/ui_tree.h"

#include <algorithm>

#include "engine/scene/app.h"
#include "engine/gfx/canvas.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {
void Roots(const App& app, bool canvases, std::vector<Node*>& out)
{
    for (Node* root : {&app.scene().root(), &app.appRoot()}) {
        for (const auto& child : root->children()) {
            if ((child->GetComponent<Canvas>() != nullptr) == canvases) {
                out.push_back(child.get());
            }
        }
    }
}

void Visit(Node& node, Rect clip, const std::function<void(Node&, const Rect&)>& visit)
{
    if (!node.activeSelf() || node.destroyed()) {
        return;
    }
    visit(node, clip);
    // Narrowed after the visit, so a mask or list clips its descendants but not itself. Nested
    // ones leave only their overlap.
    if (node.GetComponent<Mask>() != nullptr || node.GetComponent<ScrollView>() != nullptr) {
        clip = clip.Intersect(CanvasRect(node));
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Visit(node.Child(i), clip, visit);
    }
}
}  // namespace

std::vector<Node*> CanvasRoots(const App& app)
{
    std::vector<Node*> out;
    Roots(app, true, out);
    // The sort must be stable: canvases with equal sortOrder keep the scene-first order that Roots
    // gave them.
    std::stable_sort(out.begin(), out.end(), [](Node* a, Node* b) {
        return a->GetComponent<Canvas>()->sortOrder < b->GetComponent<Canvas>()->sortOrder;
    });
    return out;
}

std::vector<Node*> WorldRoots(const App& app)
{
    std::vector<Node*> out;
    Roots(app, false, out);
    return out;
}

void ForEachUiNode(const App& app, const std::function<void(Node&, const Rect& clip)>& visit)
{
    const Rect everything{-1e9f, -1e9f, 2e9f, 2e9f};
    for (Node* root : CanvasRoots(app)) {
        Visit(*root, everything, visit);
    }
}

}  // namespace engine
