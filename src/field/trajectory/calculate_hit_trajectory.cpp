/*
 * Draws a random landing point and, when the chosen area has child colliders, a random middle
 * point, then moves the path's nodes there. `col` carries the current area from
 * CalculateBallTrajectory into RandomPoint, so it must be set before each draw, and it is left on
 * the inner area when there is one. Values are taken from RulesRandom in a fixed order: area,
 * landing point, inner area, middle point.
 */
#include "field/trajectory/calculate_hit_trajectory.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/node.h"

namespace pennantry {

namespace {
// The colliders of an area's first three children that have one.
std::vector<engine::Collider2D*> InnerAreas(const engine::Node& area)
{
    std::vector<engine::Collider2D*> inner;
    // Counts children, not colliders: with colliders on children 0, 2 and 3, the result holds
    // those of 0 and 2.
    for (size_t i = 0; i < std::min<size_t>(3, area.ChildCount()); ++i) {
        if (auto* c = area.Child(i).GetComponent<engine::Collider2D>()) {
            inner.push_back(c);
        }
    }
    return inner;
}

bool NoPoint(const engine::Collider2D& area)
{
    engine::Log("hit trajectory: no point found inside " + area.node().Path());
    return false;
}
}  // namespace

bool CalculateHitTrajectory::CalculateBallTrajectory()
{
    if (trajectory == nullptr || trajectory->ChildCount() < 3 || colliders.empty()) {
        return false;
    }
    engine::Random& rules = engine::RulesRandom();
    col = colliders[static_cast<size_t>(rules.Range(0, static_cast<int>(colliders.size()), "hit.area"))];
    if (col == nullptr) {
        return false;
    }
    const std::optional<engine::Vec2> landing = RandomPoint();
    if (!landing) {
        return NoPoint(*col);
    }
    const std::vector<engine::Collider2D*> inner = InnerAreas(col->node());
    if (inner.empty()) {
        // Without an inner area the middle point, child 1, keeps its earlier position.
        trajectory->Child(2).SetWorldPosition(*landing);
        return true;
    }
    col = inner[static_cast<size_t>(rules.Range(0, static_cast<int>(inner.size()), "hit.innerArea"))];
    const std::optional<engine::Vec2> middle = RandomPoint();
    if (!middle) {
        return NoPoint(*col);
    }
    // Both points found before either moves, so a failure changes nothing.
    trajectory->Child(2).SetWorldPosition(*landing);
    trajectory->Child(1).SetWorldPosition(*middle);
    return true;
}

std::optional<engine::Vec2> CalculateHitTrajectory::RandomPoint()
{
    if (col == nullptr) {
        return std::nullopt;
    }
    const engine::Aabb bounds = col->Bounds();
    minBound = bounds.min;
    maxBound = bounds.max;
    engine::Random& rules = engine::RulesRandom();
    for (int i = 0; i < kMaxDraws; ++i) {
        const float x = rules.RealF(minBound.x, maxBound.x, "hit.pointX");
        const float y = rules.RealF(minBound.y, maxBound.y, "hit.pointY");
        // The bounds are a box, so a shape that doesn't fill it rejects some draws, and the count
        // of random values used varies.
        if (col->OverlapPoint({x, y})) {
            return engine::Vec2{x, y};
        }
    }
    return std::nullopt;
}

}  // namespace pennantry
