#pragma once

#include <cmath>

namespace engine {

// A 2D point or direction in world units (the field's ground plane, a node's
// position). Plain value; float like the rest of the game's geometry.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float xIn, float yIn) : x(xIn), y(yIn) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
    friend constexpr bool operator==(Vec2, Vec2) = default;

    constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
    // z of the 3D cross product: > 0 when o is counter-clockwise of this.
    constexpr float Cross(Vec2 o) const { return x * o.y - y * o.x; }
    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    // Unit vector; zero when the length is at most `epsilon` (the game's
    // "zero when the distance is 1e-5 or less").
    Vec2 Normalized(float epsilon = 1e-5f) const
    {
        const float len = Length();
        return len <= epsilon ? Vec2{} : Vec2{x / len, y / len};
    }
    // Component-wise product (scaling by a node's scale).
    constexpr Vec2 Scaled(Vec2 s) const { return {x * s.x, y * s.y}; }
    // Rotated counter-clockwise by an angle given as its cosine and sine.
    constexpr Vec2 Rotated(float cosA, float sinA) const { return {x * cosA - y * sinA, x * sinA + y * cosA}; }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

}  // namespace engine
