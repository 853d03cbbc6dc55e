#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/gfx/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

// A text label drawn in DejaVu Sans inside its node's rectangle. "\n" breaks
// a line; with `wrap`, long lines also break at the rectangle's width.
class Text : public Component, public Drawable {
public:
    std::string text;
    int fontSize = 24;
    Color color{0.1f, 0.1f, 0.12f, 1};
    bool bold = false;
    bool wrap = true;
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Middle;
    bool raycastTarget = false;

    void Draw(DrawList& list) const override;
};

}  // namespace engine
