/*
 * Builds placed boxes and circles and answers containment and overlap queries on them. The
 * factories store half extents or a radius and compute the bounds once, and Overlaps uses those
 * bounds to reject distant shapes before it picks the exact test for the two kinds. Edges count as
 * inside throughout, so shapes that just touch overlap.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

Shape Shape::Box(Vec2 center, Vec2 size, float angleRadians)
{
    Shape s;
    s.kind_ = Kind::Box;
    s.center_ = center;
    // A negative size, as from a mirrored scale, gives the same box: (-4, 2) becomes half extents
    // (2, 1).
    s.half_ = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    s.angle_ = angleRadians;
    s.cos_ = std::cos(angleRadians);
    s.sin_ = std::sin(angleRadians);
    s.ComputeBounds();
    return s;
}

Shape Shape::Circle(Vec2 center, float radius)
{
    Shape s;
    s.kind_ = Kind::Circle;
    s.center_ = center;
    s.radius_ = std::fabs(radius);
    s.ComputeBounds();
    return s;
}

void Shape::ComputeBounds()
{
    if (kind_ == Kind::Circle) {
        bounds_ = {{center_.x - radius_, center_.y - radius_}, {center_.x + radius_, center_.y + radius_}};
        return;
    }
    // The extents of the turned box along the world axes: half extents (2, 1) at a quarter turn
    // give about (1, 2).
    const float ex = std::fabs(cos_) * half_.x + std::fabs(sin_) * half_.y;
    const float ey = std::fabs(sin_) * half_.x + std::fabs(cos_) * half_.y;
    bounds_ = {{center_.x - ex, center_.y - ey}, {center_.x + ex, center_.y + ey}};
}

std::array<Vec2, 4> Shape::Corners() const
{
    const Vec2 ax = AxisX() * half_.x;
    const Vec2 ay = AxisY() * half_.y;
    // Goes round the box from the corner at minus both axes, so neighbouring entries share an
    // edge.
    return {center_ - ax - ay, center_ + ax - ay, center_ + ax + ay, center_ - ax + ay};
}

bool Shape::Contains(Vec2 p) const
{
    const Vec2 d = p - center_;
    if (kind_ == Kind::Circle) {
        // Compares squares to avoid a square root.
        return d.LengthSquared() <= radius_ * radius_;
    }
    // Projecting on the box's own axes undoes its rotation, leaving a plain range check.
    return std::fabs(d.Dot(AxisX())) <= half_.x && std::fabs(d.Dot(AxisY())) <= half_.y;
}

float Shape::Thickness() const
{
    return kind_ == Kind::Circle ? 2.0f * radius_ : 2.0f * std::min(half_.x, half_.y);
}

namespace {

// Half the extent of a box projected on a unit axis.
float ProjectedRadius(const Shape& box, Vec2 axis)
{
    return box.HalfExtents().x * std::fabs(box.AxisX().Dot(axis)) +
           box.HalfExtents().y * std::fabs(box.AxisY().Dot(axis));
}

bool BoxesOverlap(const Shape& a, const Shape& b)
{
    // Separating axes: the two axes of each box.
    const Vec2 d = b.Center() - a.Center();
    for (Vec2 axis : {a.AxisX(), a.AxisY(), b.AxisX(), b.AxisY()}) {
        // One axis with a gap proves the boxes apart. Strictly greater lets touching count:
        // centres 2 apart with radii 1 and 1 overlap.
        if (std::fabs(d.Dot(axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis)) {
            return false;
        }
    }
    return true;
}

bool CircleOverlapsBox(const Shape& circle, const Shape& box)
{
    // The circle's centre in the box's frame, clamped to the box: the nearest point.
    const Vec2 d = circle.Center() - box.Center();
    const float lx = std::clamp(d.Dot(box.AxisX()), -box.HalfExtents().x, box.HalfExtents().x);
    const float ly = std::clamp(d.Dot(box.AxisY()), -box.HalfExtents().y, box.HalfExtents().y);
    // With the centre inside the box the clamp changes nothing, so the distance is about 0 and the
    // shapes overlap.
    const Vec2 nearest = box.Center() + box.AxisX() * lx + box.AxisY() * ly;
    return (circle.Center() - nearest).LengthSquared() <= circle.Radius() * circle.Radius();
}

}  // namespace

bool Shape::Overlaps(const Shape& other) const
{
    if (!bounds_.Overlaps(other.bounds_)) {
        return false;
    }
    if (kind_ == Kind::Circle && other.kind_ == Kind::Circle) {
        const float r = radius_ + other.radius_;
        return (other.center_ - center_).LengthSquared() <= r * r;
    }
    if (kind_ == Kind::Circle) {
        return CircleOverlapsBox(*this, other);
    }
    if (other.kind_ == Kind::Circle) {
        // Arguments are swapped because the helper wants the circle first; the answer is the same
        // either way.
        return CircleOverlapsBox(other, *this);
    }
    return BoxesOverlap(*this, other);
}

}  // namespace engine
