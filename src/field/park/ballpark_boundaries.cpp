#include "field/park/ballpark_boundaries.h"

#include <algorithm>
#include <cmath>

namespace pennantry {

using engine::Shape;
using engine::Vec2;

namespace {

float AngleOfVector(Vec2 d) { return std::atan2(d.y, d.x); }

// A band of `thickness` on one side of the segment a-b (the side of `side`,
// a unit normal), stretched by half the thickness at both ends so that the
// bands of a bent line overlap at its joints.
Shape Band(Vec2 a, Vec2 b, Vec2 side, float thickness)
{
    const Vec2 along = b - a;
    const float length = along.Length();
    const Vec2 center = (a + b) * 0.5f + side * (thickness * 0.5f);
    return Shape::Box(center, {length + thickness, thickness}, AngleOfVector(along));
}

// The unit normal of a-b pointing away from `from`.
Vec2 OutwardNormal(Vec2 a, Vec2 b, Vec2 from)
{
    const Vec2 d = (b - a).Normalized();
    Vec2 n{d.y, -d.x};
    if (n.Dot((a + b) * 0.5f - from) < 0) {
        n = -n;
    }
    return n;
}

// The polyline moved outward by `distance` (mitred joints), the same number of points.
std::vector<Vec2> Offset(const std::vector<Vec2>& line, Vec2 home, float distance)
{
    std::vector<Vec2> out;
    const size_t n = line.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 before = i > 0 ? OutwardNormal(line[i - 1], line[i], home) : OutwardNormal(line[i], line[i + 1], home);
        const Vec2 after = i + 1 < n ? OutwardNormal(line[i], line[i + 1], home) : before;
        Vec2 miter = (before + after).Normalized();
        const float c = miter.Dot(after);
        out.push_back(line[i] + miter * (distance / std::max(c, 0.5f)));
    }
    return out;
}

// Bands along a polyline, outward from home; thickness per segment.
template <typename ThicknessOf>
std::vector<Shape> Bands(const std::vector<Vec2>& line, Vec2 home, ThicknessOf thicknessOf)
{
    std::vector<Shape> out;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        out.push_back(Band(line[i], line[i + 1], OutwardNormal(line[i], line[i + 1], home), thicknessOf(i)));
    }
    return out;
}

float WallThicknessAt(const BoundarySettings& s, float angleDegrees)
{
    float t = s.wallThickness;
    for (const WallSection& w : s.wallSections) {
        if (angleDegrees >= w.fromDegrees && angleDegrees <= w.toDegrees) {
            t = w.thickness;
        }
    }
    return t;
}

// The point where two lines (point and direction each) cross.
Vec2 Intersect(Vec2 p, Vec2 dp, Vec2 q, Vec2 dq)
{
    const float t = (q - p).Cross(dq) / dp.Cross(dq);
    return p + dp * t;
}

void BuildFence(Ballpark& park, const BoundarySettings& s)
{
    // Sample every few degrees and at every vertex, so corners stay sharp.
    std::vector<float> angles;
    for (float a = -45; a < 45; a += s.sampleDegrees) {
        angles.push_back(a);
    }
    for (const FenceMark& m : park.fence) {
        angles.push_back(m.angleDegrees);
    }
    angles.push_back(45);
    std::sort(angles.begin(), angles.end());
    angles.erase(std::unique(angles.begin(), angles.end(), [](float x, float y) { return std::fabs(x - y) < 0.01f; }),
                 angles.end());
    park.fenceLine.clear();
    for (float a : angles) {
        park.fenceLine.push_back(park.homePlate + FieldDirection(a) * (park.FenceFeetAt(a) / kFeetPerUnit));
    }
    for (FenceMark& m : park.fence) {
        m.point = park.homePlate + FieldDirection(m.angleDegrees) * (m.feet / kFeetPerUnit);
    }
}

void BuildFoulSide(Ballpark& park, const BoundarySettings& s)
{
    const Vec2 home = park.homePlate;
    for (int side = 0; side < 2; ++side) {
        const float angle = side == 0 ? -45.0f : 45.0f;
        const Vec2 dir = FieldDirection(angle);
        const Vec2 out = side == 0 ? Vec2{-dir.y, dir.x} : Vec2{dir.y, -dir.x};  // into foul territory
        const Vec2 pole = side == 0 ? park.fenceLine.front() : park.fenceLine.back();
        park.poles[side] = Shape::Circle(pole, s.poleRadius);
        const float end = (pole - home).Length();
        const Vec2 a = home + dir * s.foulLineStart;
        const Vec2 b = home + dir * end;
        const float length = end - s.foulLineStart;
        park.foulLines[side] = Shape::Box((a + b) * 0.5f + out * (s.lineThickness * 0.5f), {length, s.lineThickness},
                                          AngleOfVector(dir));
    }
    // The stands: parallel to each foul line and behind the plate.
    const float foul = s.foulTerritoryFeet / kFeetPerUnit;
    const float back = s.backstopFeet / kFeetPerUnit;
    const Vec2 leftDir = FieldDirection(-45);
    const Vec2 rightDir = FieldDirection(45);
    const float reach = (park.fenceLine.front() - home).Length() + 2.0f;
    const float reachRight = (park.fenceLine.back() - home).Length() + 2.0f;
    const Vec2 leftOut{-leftDir.y, leftDir.x};
    const Vec2 rightOut{rightDir.y, -rightDir.x};
    const Vec2 leftBase = home + leftOut * foul;
    const Vec2 rightBase = home + rightOut * foul;
    const Vec2 backPoint = home + Vec2{0, -back};
    const Vec2 leftCorner = Intersect(leftBase, leftDir, backPoint, {1, 0});
    const Vec2 rightCorner = Intersect(rightBase, rightDir, backPoint, {1, 0});
    park.standsLine = {leftBase + leftDir * reach, leftCorner, rightCorner, rightBase + rightDir * reachRight};
    park.outOfBounds = Bands(park.standsLine, home, [&](size_t) { return s.lineThickness; });
}

}  // namespace

void BuildBoundaries(Ballpark& park, const BoundarySettings& s)
{
    BuildFence(park, s);
    const Vec2 home = park.homePlate;
    const std::vector<Vec2>& fence = park.fenceLine;
    park.walls = Bands(fence, home, [&](size_t i) {
        const float mid = (park.AngleOf(fence[i]) + park.AngleOf(fence[i + 1])) * 0.5f;
        return WallThicknessAt(s, mid);
    });
    float thickest = s.wallThickness;
    for (const WallSection& w : s.wallSections) {
        thickest = std::max(thickest, w.thickness);
    }
    // A straight stretch at each end carries the lines past the poles into
    // foul territory, so a ball just fair at a pole still meets them.
    auto extended = [&](float distance) {
        std::vector<Vec2> line = Offset(fence, home, distance);
        const Vec2 leftAlong = (line[0] - line[1]).Normalized();
        const Vec2 rightAlong = (line[line.size() - 1] - line[line.size() - 2]).Normalized();
        const float past = s.poleRadius + s.lineThickness;
        line.insert(line.begin(), line.front() + leftAlong * past);
        line.push_back(line.back() + rightAlong * past);
        return line;
    };
    const float hrOffset = thickest + s.lineGap;
    park.homeRunLine = Bands(extended(hrOffset), home, [&](size_t) { return s.lineThickness; });
    park.outfieldLine =
        Bands(extended(hrOffset + s.lineThickness + s.lineGap), home, [&](size_t) { return s.lineThickness; });
    BuildFoulSide(park, s);
}

}  // namespace pennantry
