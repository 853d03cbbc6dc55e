#pragma once

#include "engine/core/color.h"
#include "engine/core/material.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"

namespace engine {

// Draws a sprite on the field, centred on its node's world position, sized by
// the sprite's pixels per unit and the node's scale (negative mirrors). A
// material tints the sprite's mask layers (uniform colours, skin tone).
class SpriteRenderer : public Component, public Drawable {
public:
    SpriteRef sprite;
    Color color{1, 1, 1, 1};
    const Material* material = nullptr;
    int sortingOrder = 0;
    bool flipX = false;

    void Draw(DrawList& list) const override;
    int SortingOrder() const override { return sortingOrder; }
};

// A polyline through a growing list of points (the signing pad). Points are
// relative to the node: canvas pixels under a canvas, world units on the field.
class LineRenderer : public Component, public Drawable {
public:
    Color color{0.1f, 0.1f, 0.15f, 1};
    float width = 4;
    int sortingOrder = 0;

    void AddPoint(Point2 p) { points_.push_back(p); }
    void Clear() { points_.clear(); }
    size_t positionCount() const { return points_.size(); }
    const std::vector<Point2>& points() const { return points_; }

    void Draw(DrawList& list) const override;
    int SortingOrder() const override { return sortingOrder; }

private:
    std::vector<Point2> points_;
};

}  // namespace engine
