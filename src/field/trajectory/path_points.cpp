/*
 * Computes points on curves and lines and turns them into spheres at the shared sample times. The
 * Add functions only append, so one PathGizmos can collect several paths.
 */
#include "field/trajectory/path_points.h"

#include "engine/scene/node.h"

namespace pennantry {

namespace {
constexpr int kSampleSteps = 10;
}  // namespace

engine::Vec2 CurvePoint(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, float t)
{
    const float u = 1 - t;
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25. `t` isn't clamped, so above 1 the point lies
    // past p2.
    return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

engine::Vec2 LinePoint(engine::Vec2 p0, engine::Vec2 p1, float t) { return p0 * (1 - t) + p1 * t; }

std::vector<float> PathSampleTimes()
{
    std::vector<float> times;
    for (int i = 0; i <= kSampleSteps; ++i) {
        // The cast comes before the division, as whole-number division would give 0 for steps 0 to
        // 9.
        times.push_back(static_cast<float>(i) / kSampleSteps);
    }
    return times;
}

void AddCurveSpheres(PathGizmos& g, engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, float radius)
{
    for (float t : PathSampleTimes()) {
        g.spheres.push_back({CurvePoint(p0, p1, p2, t), radius});
    }
}

void AddLineSpheres(PathGizmos& g, engine::Vec2 p0, engine::Vec2 p1, float radius)
{
    for (float t : PathSampleTimes()) {
        g.spheres.push_back({LinePoint(p0, p1, t), radius});
    }
}

engine::Vec2 PointOf(const engine::Node* point) { return point != nullptr ? point->WorldPosition() : engine::Vec2{}; }

}  // namespace pennantry
