/*
 * Turns sprite and line components into draw commands in canvas pixels. Sprites go through the
 * current world view, while lines do so only outside a canvas, so the view must be set before the
 * field is drawn. Materials are passed on as plain pointers and must outlive the use of the draw
 * list.
 */
#include "engine/gfx/sprite_renderer.h"

#include "engine/gfx/canvas.h"
#include "engine/gfx/world_view.h"
#include "engine/scene/node.h"

namespace engine {
namespace {
// Whether the node sits under a screen canvas (its points are canvas pixels).
bool OnCanvas(const Node& node)
{
    // Climbs to the node just below the root, since a Canvas counts only on a top-level node.
    const Node* top = &node;
    while (top->parent() != nullptr && top->parent()->parent() != nullptr) {
        top = top->parent();
    }
    return top->GetComponent<Canvas>() != nullptr;
}
}  // namespace

void SpriteRenderer::SetSharedMaterial(const Material* shared)
{
    shared_ = shared;
    // Destroys the own copy, so references obtained earlier from material() end here.
    own_.reset();
}

Material& SpriteRenderer::material()
{
    if (!own_) {
        own_ = shared_ != nullptr ? std::make_unique<Material>(*shared_) : std::make_unique<Material>();
    }
    return *own_;
}

void SpriteRenderer::Draw(DrawList& list) const
{
    if (!sprite || sprite->pixelsPerUnit <= 0) {
        return;
    }
    const WorldView& view = CurrentWorldView();
    const Point2 s = node().WorldScale();
    float grow = view.pixelsPerUnit * view.spriteScale;
    const float unscaledW = static_cast<float>(sprite->width) / sprite->pixelsPerUnit * grow;
    if (unscaledW > 0 && unscaledW < minPixels) {
        // Raises width and height together, keeping proportions: a sprite 10 pixels wide with
        // minPixels 16 grows 1.6 times, and node scale 2 then makes it 32.
        grow *= minPixels / unscaledW;
    }
    const float w = static_cast<float>(sprite->width) / sprite->pixelsPerUnit * (s.x < 0 ? -s.x : s.x) * grow;
    const float h = static_cast<float>(sprite->height) / sprite->pixelsPerUnit * (s.y < 0 ? -s.y : s.y) * grow;
    const Point2 c = view.ToCanvas(node().WorldPosition());
    // The reference lasts only until the next Add, which may move the list's storage.
    auto& cmd = list.Add(DrawCommand::Kind::Sprite);
    cmd.dest = {c.x - w / 2, c.y - h / 2, w, h};
    cmd.sprite = sprite;
    cmd.color = color;
    cmd.material = drawnMaterial();
    // A mirrored node and flipX cancel each other; the size above uses magnitudes, so mirroring
    // travels only in these flags.
    cmd.flipX = (s.x < 0) != flipX;
    cmd.flipY = s.y < 0;
}

void LineRenderer::Draw(DrawList& list) const
{
    if (points_.size() < 2) {
        return;
    }
    auto& cmd = list.Add(DrawCommand::Kind::Line);
    cmd.color = color;
    cmd.width = width;
    const Point2 origin = node().WorldPosition();
    const bool canvas = OnCanvas(node());
    const WorldView& view = CurrentWorldView();
    cmd.points.reserve(points_.size());
    for (Point2 p : points_) {
        // Only the node's position is applied to the points, not its scale.
        cmd.points.push_back(canvas ? origin + p : view.ToCanvas(origin + p));
    }
    if (!canvas) {
        // On the field the width is in world units, like the points: 0.1 at 72 pixels per unit
        // draws 7.2 pixels.
        cmd.width = width * view.pixelsPerUnit;
    }
}

}  // namespace engine
