/*
 * Turns a label into one text draw command; an empty label adds none. The "<br>" tag is replaced
 * only in the command's copy, so the stored text stays as it was set.
 */
#include "engine/ui/text.h"

#include "engine/scene/node.h"
#include "engine/gfx/canvas.h"

namespace engine {

std::string DisplayedText(std::string_view text)
{
    constexpr std::string_view kBreak = "<br>";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // Near the end substr returns fewer characters, which cannot equal the tag.
        if (text.substr(i, kBreak.size()) == kBreak) {
            out += '\n';
            i += kBreak.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

void Text::Draw(DrawList& list) const
{
    if (text.empty()) {
        return;
    }
    auto& cmd = list.Add(DrawCommand::Kind::Text);
    cmd.dest = CanvasRect(node());
    cmd.text = DisplayedText(text);
    cmd.fontSize = fontSize;
    cmd.color = color;
    cmd.bold = bold;
    cmd.wrap = wrap;
    cmd.align = align;
    cmd.valign = valign;
}

}  // namespace engine
