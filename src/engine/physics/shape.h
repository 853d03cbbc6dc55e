#pragma once

#include <array>

#include "engine/core/vec2.h"

namespace engine {

// An axis-aligned box in world units: a shape's bounds. Edges are inside.
struct Aabb {
    Vec2 min;
    Vec2 max;

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Aabb& o) const
    {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
};

// A trigger's geometry placed in the world: an oriented box or a circle.
// Closed shapes: a point on the edge is inside, and shapes that only touch
// overlap.
class Shape {
public:
    enum class Kind { Box, Circle };

    // An empty box at the origin.
    Shape() = default;

    // A box of full `size` centred on `center`, turned counter-clockwise by
    // `angleRadians`. Negative sizes are taken by magnitude.
    static Shape Box(Vec2 center, Vec2 size, float angleRadians = 0);
    static Shape Circle(Vec2 center, float radius);

    Kind GetKind() const { return kind_; }
    Vec2 Center() const { return center_; }
    // Box: half the width and height along its own axes.
    Vec2 HalfExtents() const { return half_; }
    float AngleRadians() const { return angle_; }
    float Radius() const { return radius_; }
    // The box's own unit axes in world space (x axis, y axis).
    Vec2 AxisX() const { return {cos_, sin_}; }
    Vec2 AxisY() const { return {-sin_, cos_}; }
    // Box corners counter-clockwise from the local (-x, -y) corner.
    std::array<Vec2, 4> Corners() const;

    Aabb Bounds() const { return bounds_; }
    bool Contains(Vec2 p) const;
    bool Overlaps(const Shape& other) const;
    // The shortest extent across the shape (box: its smaller side, circle:
    // its diameter); what a moving ball must not cross within one step.
    float Thickness() const;

private:
    void ComputeBounds();

    Kind kind_ = Kind::Box;
    Vec2 center_;
    Vec2 half_;
    float angle_ = 0;
    float cos_ = 1;
    float sin_ = 0;
    float radius_ = 0;
    Aabb bounds_;
};

}  // namespace engine
