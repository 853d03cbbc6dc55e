#pragma once

#include <cmath>

#include "engine/core/vec2.h"

namespace engine {

// A 2D position or size: canvas pixels for widgets (y down), world units for
// field objects (the camera maps them to the canvas). One type with the
// physics and the cameras.
using Point2 = Vec2;

// A 3D position, used where the field keeps a height beside the ground point.
struct Point3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Point3 operator+(Point3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Point3 operator-(Point3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Point3 operator*(float k) const { return {x * k, y * k, z * k}; }
    friend bool operator==(const Point3&, const Point3&) = default;
};

}  // namespace engine
