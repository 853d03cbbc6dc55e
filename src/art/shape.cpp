/*
 * Describes shapes as signed distances: a Shape pairs a function, negative inside, zero on the
 * edge and positive outside, with a box around it. The combining functions wrap the functions of
 * their inputs with min and max, so a complex drawing becomes a tree of nested calls evaluated
 * point by point. y grows downwards, so Above keeps the smaller values. Ellipses and combined
 * shapes have the right sign, but their distances can be off in size, which Ring then inherits.
 */
#include "art/shape.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace pennantry::art {
namespace {
engine::Rect Box(float l, float t, float r, float b) { return {l, t, r - l, b - t}; }
engine::Rect Join(const engine::Rect& a, const engine::Rect& b)
{
    return Box(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x + a.w, b.x + b.w), std::max(a.y + a.h, b.y + b.h));
}
engine::Rect BoundsOf(const std::vector<engine::Point2>& pts)
{
    float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
    for (auto p : pts) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
    }
    return Box(l, t, r, b);
}
}  // namespace

// Gives the vector from the nearest point of the segment to p. With a (0, 0), b (10, 0) and p (12,
// 5), k is 1.2 clamped to 1 and the result is (2, 5). A segment of zero length counts as a point,
// which avoids dividing by zero.
engine::Point2 OffsetFromSegment(engine::Point2 p, engine::Point2 a, engine::Point2 b)
{
    const float ex = b.x - a.x;
    const float ey = b.y - a.y;
    const float wx = p.x - a.x;
    const float wy = p.y - a.y;
    const float len2 = ex * ex + ey * ey;
    const float k = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
    return {wx - ex * k, wy - ey * k};
}

Shape Circle(float cx, float cy, float r)
{
    return {[=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, Box(cx - r, cy - r, cx + r, cy + r)};
}

Shape Ellipse(float cx, float cy, float rx, float ry)
{
    const float k = std::min(rx, ry);
    // Exact on the edge but short along the longer axis: with rx 10 and ry 5, a point 2 pixels
    // past the long end gives (1.2 - 1) * 5 = 1. Neither radius may be zero.
    return {[=](float x, float y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * k; },
            Box(cx - rx, cy - ry, cx + rx, cy + ry)};
}

Shape RoundRect(float x0, float y0, float w, float h, float radius)
{
    const float cx = x0 + w / 2;
    const float cy = y0 + h / 2;
    const float hx = w / 2 - radius;
    const float hy = h / 2 - radius;
    return {[=](float x, float y) {
                const float qx = std::abs(x - cx) - hx;
                const float qy = std::abs(y - cy) - hy;
                const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
                // The first term measures points outside the inner box, the second those within
                // it. For a 10 by 6 box with radius 2, the centre gives 0 - 1 - 2 = -3, the
                // distance to the nearest side.
                return outside + std::min(std::max(qx, qy), 0.0f) - radius;
            },
            Box(x0, y0, x0 + w, y0 + h)};
}

Shape Capsule(engine::Point2 a, engine::Point2 b, float radius)
{
    return {[=](float x, float y) {
                const engine::Point2 off = OffsetFromSegment({x, y}, a, b);
                return std::hypot(off.x, off.y) - radius;
            },
            Box(std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
                std::max(a.y, b.y) + radius)};
}

Shape Polygon(std::vector<engine::Point2> pts)
{
    const engine::Rect box = BoundsOf(pts);
    return {[pts = std::move(pts)](float x, float y) {
                float d = 1e9f;
                bool inside = false;
                const size_t n = pts.size();
                // j trails i by one and starts at the last point, so the closing edge is included.
                for (size_t i = 0, j = n - 1; i < n; j = i++) {
                    const auto& a = pts[i];
                    const auto& c = pts[j];
                    const engine::Point2 off = OffsetFromSegment({x, y}, a, c);
                    d = std::min(d, std::hypot(off.x, off.y));
                    // Toggles for each edge crossed to the right of the point. Edges with both
                    // ends on the same side, horizontal ones included, fail the first test, so the
                    // division is never by zero.
                    if (((a.y > y) != (c.y > y)) && (x < (c.x - a.x) * (y - a.y) / (c.y - a.y) + a.x)) {
                        inside = !inside;
                    }
                }
                return inside ? -d : d;
            },
            box};
}

// Looks up crossings and nearby edges by pixel row instead of testing each edge for each point.
// Distances are capped at 2, so a Ring around the result must be narrower than 4. Needs at least
// one point, as the bounds of an empty list give a negative row count.
Shape LargePolygon(std::vector<engine::Point2> pts)
{
    struct Edge {
        engine::Point2 a;
        engine::Point2 b;
        float minX;
        float maxX;
    };
    struct Table {
        float top = 0;
        std::vector<std::vector<float>> crossings;  // per row centre, sorted
        std::vector<std::vector<Edge>> near;        // edges within 2 of each row
    };
    constexpr float kReach = 2;
    const engine::Rect box = BoundsOf(pts);
    auto table = std::make_shared<Table>();
    table->top = std::floor(box.y) - kReach;
    // A box from y 10.3 to 15.3 starts the table at 8 and gives 18 - 8 + 1 = 11 rows.
    const int rows = static_cast<int>(std::ceil(box.y + box.h + kReach) - table->top) + 1;
    table->crossings.resize(static_cast<size_t>(rows));
    table->near.resize(static_cast<size_t>(rows));
    const size_t n = pts.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const engine::Point2 a = pts[j];
        const engine::Point2 c = pts[i];
        const Edge e{a, c, std::min(a.x, c.x), std::max(a.x, c.x)};
        const int r0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, c.y) - kReach - table->top)));
        const int r1 = std::min(rows - 1, static_cast<int>(std::ceil(std::max(a.y, c.y) + kReach - table->top)));
        for (int row = r0; row <= r1; ++row) {
            const float y = table->top + static_cast<float>(row) + 0.5f;
            table->near[static_cast<size_t>(row)].push_back(e);
            if ((a.y > y) != (c.y > y)) {
                table->crossings[static_cast<size_t>(row)].push_back(a.x + (c.x - a.x) * (y - a.y) / (c.y - a.y));
            }
        }
    }
    for (auto& row : table->crossings) {
        std::sort(row.begin(), row.end());
    }
    // The table is held by a shared pointer, so copies of the shape do not copy it.
    return {[table](float x, float y) {
                const int row = static_cast<int>(std::floor(y - table->top));
                if (row < 0 || row >= static_cast<int>(table->crossings.size())) {
                    return kReach;
                }
                const auto& xs = table->crossings[static_cast<size_t>(row)];
                // An odd number of crossings to the right means inside: with crossings 3 and 8, x
                // = 5 has one and x = 1 has two. The search relies on the sort above.
                const bool inside = (xs.end() - std::upper_bound(xs.begin(), xs.end(), x)) % 2 == 1;
                float d2 = kReach * kReach;
                for (const Edge& e : table->near[static_cast<size_t>(row)]) {
                    if (x < e.minX - kReach || x > e.maxX + kReach) {
                        continue;
                    }
                    const engine::Point2 off = OffsetFromSegment({x, y}, e.a, e.b);
                    d2 = std::min(d2, off.x * off.x + off.y * off.y);
                }
                const float d = std::sqrt(d2);
                return inside ? -d : d;
            },
            box};
}

Shape Union(Shape a, Shape b)
{
    const engine::Rect box = Join(a.bounds, b.bounds);
    return {[a = std::move(a.distance), b = std::move(b.distance)](float x, float y) { return std::min(a(x, y), b(x, y)); },
            box};
}

Shape Intersect(Shape a, Shape b)
{
    const engine::Rect box = a.bounds.Intersect(b.bounds);
    return {[a = std::move(a.distance), b = std::move(b.distance)](float x, float y) { return std::max(a(x, y), b(x, y)); },
            box};
}

Shape Subtract(Shape a, Shape b)
{
    // Cutting cannot enlarge a, so its box still fits.
    const engine::Rect box = a.bounds;
    return {[a = std::move(a.distance), b = std::move(b.distance)](float x, float y) { return std::max(a(x, y), -b(x, y)); },
            box};
}

Shape Ring(Shape a, float width)
{
    const float h = width / 2;
    engine::Rect box = a.bounds;
    // Half the width lies on either side of the old edge, so the box grows by h all round.
    box = {box.x - h, box.y - h, box.w + width, box.h + width};
    return {[a = std::move(a.distance), h](float x, float y) { return std::abs(a(x, y)) - h; }, box};
}

Shape Above(Shape a, float limitY)
{
    engine::Rect box = a.bounds;
    // A box from 10 to 30 cut at 18 keeps height 8; a limit above the box gives 0 and not a
    // negative height.
    box.h = std::max(0.0f, std::min(box.y + box.h, limitY) - box.y);
    return {[a = std::move(a.distance), limitY](float x, float y) { return std::max(a(x, y), y - limitY); }, box};
}

Shape Below(Shape a, float limitY)
{
    engine::Rect box = a.bounds;
    // The top edge moves here too: the same box and limit give y 18 and height 12.
    const float top = std::max(box.y, limitY);
    box.h = std::max(0.0f, box.y + box.h - top);
    box.y = top;
    return {[a = std::move(a.distance), limitY](float x, float y) { return std::max(a(x, y), limitY - y); }, box};
}

}  // namespace pennantry::art
