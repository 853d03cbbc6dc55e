#pragma once

#include <array>

#include "engine/core/vec2.h"
#include "engine/scene/component.h"
#include "field/trajectory/path_points.h"

namespace engine {
class Node;
}

namespace pennantry {

// Aids for laying out ball paths while a scene is edited; the game never
// draws them. Gizmos() is what each one shows, from its control points'
// nodes as they stand now.

// The quadratic curve of three control points: spheres of 0.03 along it and
// the lines p0-p1 and p1-p2.
class CurvedTrajectory : public engine::Component {
public:
    PathGizmos Gizmos() const;

    std::array<engine::Node*, 3> controlPoints{};
    engine::Vec2 gizmosPosition;
};

// The straight line of two control points: spheres of 0.01 along it and the line.
class StraightTrajectory : public engine::Component {
public:
    PathGizmos Gizmos() const;

    std::array<engine::Node*, 2> controlPoints{};
    engine::Vec2 gizmosPosition;
};

// A ball's curve and its shadow's line: the curve as CurvedTrajectory shows
// it, spheres of 0.03 on the line between the two shadow points, and the line
// from control point 0 to control point 2.
class Trajectory : public engine::Component {
public:
    PathGizmos Gizmos() const;

    std::array<engine::Node*, 3> controlPoints{};
    std::array<engine::Node*, 2> shadowPoints{};
    engine::Vec2 gizmosPosition;
};

}  // namespace pennantry
