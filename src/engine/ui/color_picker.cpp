/*
 * Turns pointer positions into hue, saturation and value, and draws the square and strip they are
 * picked from. Presses and drags both go through PickAt, which uses the same rectangles as Draw,
 * so what is seen and what is hit stay in step. hsv_ is the state behind both. The gradient
 * bitmaps are built on first use and kept in function statics, so later frames reuse them.
 */
#include "engine/ui/color_picker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/scene/node.h"
#include "engine/gfx/canvas.h"

namespace engine {
namespace {
constexpr float kGap = 12;
constexpr int kHueSteps = 120;
constexpr float kHueWidth = 40;

Rgba ToRgba(Color c)
{
    return {ChannelToByte(c.r), ChannelToByte(c.g), ChannelToByte(c.b), 255};
}
}  // namespace

SpriteRef HueStripSprite()
{
    static SpriteRef sprite = [] {
        auto s = std::make_shared<Sprite>();
        s->id = "ui/hue_strip";
        s->width = 1;
        s->height = 256;
        for (int y = 0; y < s->height; ++y) {
            s->under.push_back(ToRgba(HsvToColor({static_cast<float>(y) / 256.0f, 1, 1})));
        }
        return SpriteRef(s);
    }();
    return sprite;
}

SpriteRef SaturationValueSprite(float hue)
{
    static std::map<int, SpriteRef> cache;
    // The fraction of the hue picks the step, so 1.25 and 0.25 share a sprite: 0.25 * 120 = 30. A
    // tiny negative hue can round up to a full 1.0 here, giving 120, which the modulo brings back
    // to 0.
    const int step = static_cast<int>(std::floor((hue - std::floor(hue)) * kHueSteps)) % kHueSteps;
    auto& slot = cache[step];
    if (!slot) {
        auto s = std::make_shared<Sprite>();
        s->id = "ui/sv_square/" + std::to_string(step);
        s->width = 64;
        s->height = 64;
        const float h = static_cast<float>(step) / kHueSteps;
        for (int y = 0; y < s->height; ++y) {
            for (int x = 0; x < s->width; ++x) {
                s->under.push_back(ToRgba(HsvToColor({h, x / 63.0f, 1 - y / 63.0f})));
            }
        }
        slot = s;
    }
    return slot;
}

Rect ColorPicker::SquareRect() const
{
    const Rect r = CanvasRect(node());
    const float side = std::min(r.h, r.w);
    return {r.x, r.y, side, side};
}

Rect ColorPicker::HueRect() const
{
    const Rect r = CanvasRect(node());
    const Rect sq = SquareRect();
    const float x = sq.x + sq.w + kGap;
    // A node of 300 x 200 has its strip at x 212, 40 wide; at 230 wide just 18 remain, and a still
    // narrower node gets 0 rather than a negative width.
    return {x, r.y, std::clamp(r.x + r.w - x, 0.0f, kHueWidth), r.h};
}

void ColorPicker::SetColor(Color c)
{
    hsv_ = ColorToHsv(c);
    onColorChanged.Invoke(color());
}

void ColorPicker::PickAt(Point2 p)
{
    const Rect sq = SquareRect();
    const Rect hue = HueRect();
    // A part already held keeps the drag even when the pointer leaves it, and the clamps below
    // then pin the value to its edge. With none held, the position decides.
    Part part = dragging_;
    if (part == Part::None) {
        part = sq.Contains(p) ? Part::Square : hue.Contains(p) ? Part::Hue : Part::None;
    }
    if (part == Part::Square && sq.w > 0) {
        hsv_.s = std::clamp((p.x - sq.x) / sq.w, 0.0f, 1.0f);
        hsv_.v = std::clamp(1 - (p.y - sq.y) / sq.h, 0.0f, 1.0f);
    } else if (part == Part::Hue && hue.h > 0) {
        // Kept below a full turn so the bottom stays distinct from the top.
        hsv_.h = std::clamp((p.y - hue.y) / hue.h, 0.0f, 0.9999f);
    } else {
        return;
    }
    dragging_ = part;
    onColorChanged.Invoke(color());
}

void ColorPicker::OnPointerDown(const PointerEvent& e)
{
    dragging_ = Part::None;
    PickAt(e.position);
}

void ColorPicker::OnDrag(const PointerEvent& e) { PickAt(e.position); }

void ColorPicker::Draw(DrawList& list) const
{
    const Rect sq = SquareRect();
    auto& square = list.Add(DrawCommand::Kind::Sprite);
    square.dest = sq;
    square.sprite = SaturationValueSprite(hsv_.h);
    const Rect hue = HueRect();
    auto& strip = list.Add(DrawCommand::Kind::Sprite);
    strip.dest = hue;
    strip.sprite = HueStripSprite();
    // Markers: a ring on the square, a bar on the strip.
    const Point2 at{sq.x + hsv_.s * sq.w, sq.y + (1 - hsv_.v) * sq.h};
    list.FillRect({at.x - 6, at.y - 6, 12, 12}, Color{1, 1, 1, 1});
    list.FillRect({at.x - 4, at.y - 4, 8, 8}, color());
    const float y = hue.y + hsv_.h * hue.h;
    list.FillRect({hue.x - 3, y - 3, hue.w + 6, 6}, Color{1, 1, 1, 1});
}

}  // namespace engine
