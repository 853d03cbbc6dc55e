#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/material.h"
#include "engine/gfx/rect.h"
#include "engine/gfx/sprite.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// What a frame draws, in canvas pixels, built by walking the scene tree. The
// backend executes it with SDL; tests and benchmarks can read it without one.
struct DrawCommand {
    enum class Kind { Sprite, Rect, Text, Line, PushClip, PopClip };
    Kind kind = Kind::Rect;
    Rect dest;
    Color color{1, 1, 1, 1};
    // Sprite: the part of the sprite drawn, as fractions of its size (fills).
    SpriteRef sprite;
    const Material* material = nullptr;
    Rect source{0, 0, 1, 1};
    bool flipX = false;
    bool flipY = false;
    // Text
    std::string text;
    int fontSize = 24;
    bool bold = false;
    bool wrap = true;
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    // Line: a polyline through the points.
    std::vector<Point2> points;
    float width = 1;
};

class DrawList {
public:
    void Clear() { commands_.clear(); }
    DrawCommand& Add(DrawCommand::Kind kind)
    {
        commands_.emplace_back();
        commands_.back().kind = kind;
        return commands_.back();
    }
    void FillRect(const Rect& r, Color c)
    {
        auto& cmd = Add(DrawCommand::Kind::Rect);
        cmd.dest = r;
        cmd.color = c;
    }
    const std::vector<DrawCommand>& commands() const { return commands_; }

private:
    std::vector<DrawCommand> commands_;
};

// Implemented by components that draw (images, texts, sprites, lines).
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(DrawList& list) const = 0;
    // Order among the field's drawings (lower first); widgets draw in tree order.
    virtual int SortingOrder() const { return 0; }
};

}  // namespace engine
