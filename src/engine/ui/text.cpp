#include "engine/ui/text.h"

#include "engine/scene/node.h"
#include "engine/gfx/canvas.h"

namespace engine {

void Text::Draw(DrawList& list) const
{
    if (text.empty()) {
        return;
    }
    auto& cmd = list.Add(DrawCommand::Kind::Text);
    cmd.dest = CanvasRect(node());
    cmd.text = text;
    cmd.fontSize = fontSize;
    cmd.color = color;
    cmd.bold = bold;
    cmd.wrap = wrap;
    cmd.align = align;
    cmd.valign = valign;
}

}  // namespace engine
