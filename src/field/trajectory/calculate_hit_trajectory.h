#pragma once

#include <optional>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/scene/component.h"

namespace engine {
class Collider2D;
class Node;
}  // namespace engine

namespace pennantry {

// Picks a batted ball's path: its landing point (the path's child 2) at a
// random point of one of the candidate landing areas, and its middle point
// (child 1) at a random point of one of that area's first three child areas.
class CalculateHitTrajectory : public engine::Component {
public:
    // How many points RandomPoint draws before it gives up: an area with no
    // inside (a box of no width) would otherwise be tried for ever.
    static constexpr int kMaxDraws = 1000;

    // False, with the path left as it was, when there is no path, no area,
    // or an area in which no point was found.
    bool CalculateBallTrajectory();
    // A point inside `col`, drawn uniformly within its bounds (kept in
    // minBound and maxBound) until one lies inside; none after kMaxDraws.
    std::optional<engine::Vec2> RandomPoint();

    engine::Node* trajectory = nullptr;
    std::vector<engine::Collider2D*> colliders;
    engine::Collider2D* col = nullptr;
    engine::Vec2 minBound;
    engine::Vec2 maxBound;
};

}  // namespace pennantry
