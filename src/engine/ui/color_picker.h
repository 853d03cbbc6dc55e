#pragma once

#include "engine/core/color.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/hsv.h"
#include "engine/gfx/rect.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_event.h"

namespace engine {

// An HSV colour picker: a saturation/value square on the left (as tall as
// the node) and a hue strip on the right. Pressing or dragging on either
// changes the colour and reports it through `onColorChanged`.
class ColorPicker : public Component, public Drawable {
public:
    UiEvent<Color> onColorChanged;

    Color color() const { return HsvToColor(hsv_); }
    Hsv hsv() const { return hsv_; }
    // Shows a colour without reporting it (a screen loading a team's colour).
    void SetColorWithoutNotify(Color c) { hsv_ = ColorToHsv(c); }
    void SetColor(Color c);

    // The two parts, in canvas pixels.
    Rect SquareRect() const;
    Rect HueRect() const;
    // Picks at a canvas position (what a press does).
    void PickAt(Point2 canvasPosition);

    bool HandlesPointer() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent&) override { dragging_ = Part::None; }
    void Draw(DrawList& list) const override;

private:
    enum class Part { None, Square, Hue };
    Part dragging_ = Part::None;
    Hsv hsv_{0, 1, 1};
};

// The gradient sprites the picker draws, made once (the square per hue step).
SpriteRef HueStripSprite();
SpriteRef SaturationValueSprite(float hue);

}  // namespace engine
