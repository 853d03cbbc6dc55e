#pragma once

#include <cmath>

namespace engine {

// A 2D position or size: canvas pixels for widgets (y down), world units for
// field objects (the camera maps them to the canvas).
struct Point2 {
    float x = 0;
    float y = 0;

    Point2 operator+(Point2 o) const { return {x + o.x, y + o.y}; }
    Point2 operator-(Point2 o) const { return {x - o.x, y - o.y}; }
    Point2 operator*(float k) const { return {x * k, y * k}; }
    Point2& operator+=(Point2 o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    float Length() const { return std::sqrt(x * x + y * y); }
    friend bool operator==(const Point2&, const Point2&) = default;
};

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
