/*
 * Converts collider shapes between an owner's own units and the world.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Shape PlaceShape(const ColliderShape& local, const Pose& pose)
{
    const float c = std::cos(pose.rotationRadians);
    const float s = std::sin(pose.rotationRadians);
    // Scaling comes before turning, so a mirrored offset flips along the owner's own axes.
    const Vec2 center = pose.position + local.offset.Scaled(pose.scale).Rotated(c, s);
    if (local.kind == Shape::Kind::Circle) {
        const float scale = std::max(std::fabs(pose.scale.x), std::fabs(pose.scale.y));
        return Shape::Circle(center, local.radius * scale);
    }
    // Mirroring one axis reverses the sense of a turn: scale (-3, 3) makes a box's own 0.2 into
    // -0.2. Mirroring both axes keeps it.
    const bool mirrored = (pose.scale.x < 0) != (pose.scale.y < 0);
    const float angle = pose.rotationRadians + (mirrored ? -local.angleRadians : local.angleRadians);
    return Shape::Box(center, local.size.Scaled(pose.scale), angle);
}

ColliderShape LocalShapeOf(const Shape& placed)
{
    if (placed.GetKind() == Shape::Kind::Circle) {
        return ColliderShape::Circle(placed.Radius());
    }
    return ColliderShape::Box(placed.HalfExtents() * 2.0f, {}, placed.AngleRadians());
}

}  // namespace engine
