#pragma once

#include <vector>

#include "engine/core/vec2.h"

namespace engine {
class Node;
}

namespace pennantry {

// Points on a ball path of control points: the quadratic curve
// (1 - t)^2 p0 + 2t(1 - t) p1 + t^2 p2 and the straight line (1 - t) p0 + t p1.
engine::Vec2 CurvePoint(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, float t);
engine::Vec2 LinePoint(engine::Vec2 p0, engine::Vec2 p1, float t);

// The path's sample parameters, 0 to 1 in steps of 0.1, both ends included
// (counted in whole steps, so that rounding never drops the end point).
std::vector<float> PathSampleTimes();

// What a path shows while a scene is edited: small spheres along it and the
// lines between its control points. Nothing draws it in the game.
struct PathSphere {
    engine::Vec2 center;
    float radius = 0;
};
struct PathLine {
    engine::Vec2 from;
    engine::Vec2 to;
};
struct PathGizmos {
    std::vector<PathSphere> spheres;
    std::vector<PathLine> lines;
};
void AddCurveSpheres(PathGizmos& g, engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, float radius);
void AddLineSpheres(PathGizmos& g, engine::Vec2 p0, engine::Vec2 p1, float radius);

// The world position of a path's point node; a missing node stands at the origin.
engine::Vec2 PointOf(const engine::Node* point);

}  // namespace pennantry
