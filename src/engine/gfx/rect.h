/*
 * Provides a rectangle value with a point test, a centre, an overlap and exact comparison.
 */
#pragma once

#include "engine/scene/point.h"

namespace engine {

// An axis-aligned rectangle: top-left corner and size.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // belongs to one of them.
    bool Contains(Point2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Point2 Center() const { return {x + w / 2, y + h / 2}; }
    Rect Intersect(const Rect& o) const
    {
        const float l = x > o.x ? x : o.x;
        const float t = y > o.y ? y : o.y;
        const float r = (x + w) < (o.x + o.w) ? (x + w) : (o.x + o.w);
        const float b = (y + h) < (o.y + o.h) ? (y + h) : (o.y + o.h);
        // Each axis is cut to 0 on its own: {0, 0, 10, 10} and {20, 0, 10, 10} give {20, 0, 0,
        // 10}, so test both sizes for emptiness.
        return {l, t, r > l ? r - l : 0, b > t ? b - t : 0};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
