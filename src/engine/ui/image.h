#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/material.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"

namespace engine {

// A widget that draws a sprite (or, without one, a flat rectangle) over its
// node's rectangle, tinted by `color`, with an optional fill amount (bars).
// With a material, the sprite's mask layers take the material's colours.
class Image : public Component, public Drawable {
public:
    enum class Fill { None, Horizontal, Vertical };

    SpriteRef sprite;
    Color color{1, 1, 1, 1};
    const Material* material = nullptr;
    Fill fillMethod = Fill::None;
    // Horizontal fills grow from the left, vertical ones from the bottom; set
    // to grow from the other end.
    bool fillFromEnd = false;
    // Takes the pointer (blocks widgets below it).
    bool raycastTarget = true;
    // Keeps the sprite's aspect, centred in the rectangle.
    bool preserveAspect = false;

    // The fill amount is clamped to 0..1.
    void SetFillAmount(float amount);
    float fillAmount() const { return fill_; }
    // The id of the sprite shown, empty without one.
    std::string spriteId() const { return sprite ? sprite->id : std::string(); }

    void Draw(DrawList& list) const override;

private:
    float fill_ = 1;
};

}  // namespace engine
