#include "art/shape.h"

#include <algorithm>
#include <cmath>

namespace pennantry::art {
namespace {
engine::Rect Box(float l, float t, float r, float b) { return {l, t, r - l, b - t}; }
engine::Rect Join(const engine::Rect& a, const engine::Rect& b)
{
    return Box(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x + a.w, b.x + b.w), std::max(a.y + a.h, b.y + b.h));
}
}  // namespace

Shape Circle(float cx, float cy, float r)
{
    return {[=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, Box(cx - r, cy - r, cx + r, cy + r)};
}

Shape Ellipse(float cx, float cy, float rx, float ry)
{
    const float k = std::min(rx, ry);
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
                return outside + std::min(std::max(qx, qy), 0.0f) - radius;
            },
            Box(x0, y0, x0 + w, y0 + h)};
}

Shape Capsule(engine::Point2 a, engine::Point2 b, float radius)
{
    return {[=](float x, float y) {
                const float px = x - a.x;
                const float py = y - a.y;
                const float bx = b.x - a.x;
                const float by = b.y - a.y;
                const float len2 = bx * bx + by * by;
                const float t = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.0f, 1.0f) : 0.0f;
                return std::hypot(px - bx * t, py - by * t) - radius;
            },
            Box(std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
                std::max(a.y, b.y) + radius)};
}

Shape Polygon(std::vector<engine::Point2> pts)
{
    float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
    for (auto p : pts) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
    }
    return {[pts = std::move(pts)](float x, float y) {
                float d = 1e9f;
                bool inside = false;
                const size_t n = pts.size();
                for (size_t i = 0, j = n - 1; i < n; j = i++) {
                    const auto& a = pts[i];
                    const auto& c = pts[j];
                    const float ex = c.x - a.x;
                    const float ey = c.y - a.y;
                    const float wx = x - a.x;
                    const float wy = y - a.y;
                    const float len2 = ex * ex + ey * ey;
                    const float k = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
                    d = std::min(d, std::hypot(wx - ex * k, wy - ey * k));
                    if (((a.y > y) != (c.y > y)) && (x < (c.x - a.x) * (y - a.y) / (c.y - a.y) + a.x)) {
                        inside = !inside;
                    }
                }
                return inside ? -d : d;
            },
            Box(l, t, r, b)};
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
    const engine::Rect box = a.bounds;
    return {[a = std::move(a.distance), b = std::move(b.distance)](float x, float y) { return std::max(a(x, y), -b(x, y)); },
            box};
}

Shape Ring(Shape a, float width)
{
    const float h = width / 2;
    engine::Rect box = a.bounds;
    box = {box.x - h, box.y - h, box.w + width, box.h + width};
    return {[a = std::move(a.distance), h](float x, float y) { return std::abs(a(x, y)) - h; }, box};
}

Shape Above(Shape a, float limitY)
{
    engine::Rect box = a.bounds;
    box.h = std::max(0.0f, std::min(box.y + box.h, limitY) - box.y);
    return {[a = std::move(a.distance), limitY](float x, float y) { return std::max(a(x, y), y - limitY); }, box};
}

Shape Below(Shape a, float limitY)
{
    engine::Rect box = a.bounds;
    const float top = std::max(box.y, limitY);
    box.h = std::max(0.0f, box.y + box.h - top);
    box.y = top;
    return {[a = std::move(a.distance), limitY](float x, float y) { return std::max(a(x, y), limitY - y); }, box};
}

}  // namespace pennantry::art
