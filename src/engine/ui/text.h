#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/gfx/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

// A text label drawn in DejaVu Sans inside its node's rectangle. "\n" and the
// rich-text "<br>" of the game's texts break a line (the stored text keeps
// "<br>", so reading a label gives what the screen set); with `wrap`, long
// lines also break at the rectangle's width.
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

// The text as drawn: every "<br>" a line break.
std::string DisplayedText(std::string_view text);

}  // namespace engine
