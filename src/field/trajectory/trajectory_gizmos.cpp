/*
 * Collects the spheres and lines for three kinds of control point layout, with CurveGizmos serving
 * both that show a curve. Each call reads the nodes again and returns a fresh list.
 */
#include "field/trajectory/trajectory_gizmos.h"

namespace pennantry {

namespace {
constexpr float kCurveSphere = 0.03f;
constexpr float kLineSphere = 0.01f;

PathGizmos CurveGizmos(const std::array<engine::Node*, 3>& points)
{
    const engine::Vec2 p0 = PointOf(points[0]);
    const engine::Vec2 p1 = PointOf(points[1]);
    const engine::Vec2 p2 = PointOf(points[2]);
    PathGizmos g;
    AddCurveSpheres(g, p0, p1, p2, kCurveSphere);
    // These lines join the control points; the curve itself only bends towards p1.
    g.lines.push_back({p0, p1});
    g.lines.push_back({p1, p2});
    return g;
}
}  // namespace

PathGizmos CurvedTrajectory::Gizmos() const { return CurveGizmos(controlPoints); }

PathGizmos StraightTrajectory::Gizmos() const
{
    const engine::Vec2 p0 = PointOf(controlPoints[0]);
    const engine::Vec2 p1 = PointOf(controlPoints[1]);
    PathGizmos g;
    AddLineSpheres(g, p0, p1, kLineSphere);
    g.lines.push_back({p0, p1});
    return g;
}

PathGizmos Trajectory::Gizmos() const
{
    PathGizmos g = CurveGizmos(controlPoints);
    // Uses the curve's sphere size, not kLineSphere; with the curve's 11 spheres this makes 22.
    AddLineSpheres(g, PointOf(shadowPoints[0]), PointOf(shadowPoints[1]), kCurveSphere);
    g.lines.push_back({PointOf(controlPoints[0]), PointOf(controlPoints[2])});
    return g;
}

}  // namespace pennantry
