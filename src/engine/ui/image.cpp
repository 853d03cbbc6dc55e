/*
 * Turns a node's rectangle into at most one draw command. The fill cuts the rectangle and the
 * sprite's source area by the same share, so a partly filled bar shows a cropped sprite, not a
 * squeezed one. Tint, aspect and mirroring are worked out afresh on each draw.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/gfx/canvas.h"

namespace engine {

void Image::SetFillAmount(float amount)
{
    // Clamp would let NaN through, since its comparisons with NaN are false, so NaN is caught
    // first and counts as empty.
    fill_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::Draw(DrawList& list) const
{
    Rect dest = CanvasRect(node());
    Rect source{0, 0, 1, 1};
    if (fillMethod == Fill::Horizontal) {
        const float w = dest.w * fill_;
        // With a width of 200 and a fill of 0.25, filling from the end starts 150 in and is 50
        // wide, showing the source from 0.75 to 1.
        if (fillFromEnd) {
            dest.x += dest.w - w;
            source.x = 1 - fill_;
        }
        dest.w = w;
        source.w = fill_;
    } else if (fillMethod == Fill::Vertical) {
        const float h = dest.h * fill_;
        if (!fillFromEnd) {
            dest.y += dest.h - h;
            source.y = 1 - fill_;
        }
        dest.h = h;
        source.h = fill_;
    }
    if (dest.w <= 0 || dest.h <= 0) {
        return;
    }
    Color c = color;
    if (const auto* button = node().GetComponent<Button>()) {
        c = button->Tint(c);
    }
    if (!sprite) {
        list.FillRect(dest, c);
        return;
    }
    if (preserveAspect && sprite->width > 0 && sprite->height > 0 && fillMethod == Fill::None) {
        // The smaller ratio fits both sides: 100 x 50 in 200 x 200 gives k = 2, so 200 x 100
        // placed 50 down.
        const float k = std::min(dest.w / static_cast<float>(sprite->width), dest.h / static_cast<float>(sprite->height));
        const float w = static_cast<float>(sprite->width) * k;
        const float h = static_cast<float>(sprite->height) * k;
        dest = {dest.x + (dest.w - w) / 2, dest.y + (dest.h - h) / 2, w, h};
    }
    auto& cmd = list.Add(DrawCommand::Kind::Sprite);
    cmd.dest = dest;
    cmd.color = c;
    cmd.sprite = sprite;
    cmd.material = material;
    cmd.source = source;
    const Point2 s = node().WorldScale();
    cmd.flipX = s.x < 0;
    cmd.flipY = s.y < 0;
}

}  // namespace engine
