#pragma once

#include <functional>
#include <vector>

#include "engine/gfx/rect.h"
#include "engine/scene/point.h"

namespace pennantry::art {

// A filled region for code-drawn sprites: a signed distance in pixels
// (negative inside) and the box outside which it is surely empty, so that
// painting only visits the pixels near the shape. Edges are anti-aliased
// from the distance.
struct Shape {
    std::function<float(float x, float y)> distance;
    engine::Rect bounds;
};

Shape Circle(float cx, float cy, float r);
Shape Ellipse(float cx, float cy, float rx, float ry);
Shape RoundRect(float x, float y, float w, float h, float radius);
// A thick line with round ends.
Shape Capsule(engine::Point2 a, engine::Point2 b, float radius);
Shape Polygon(std::vector<engine::Point2> points);
// The same fill for polygons as big as a whole ballpark: inside comes from the
// crossings of the pixel's row, and the distance is measured only to edges
// near that row, so pixels farther than 2 from every edge get 2 (painted the
// same). Not for outlines (Ring) wider than that.
Shape LargePolygon(std::vector<engine::Point2> points);

// From the nearest point of the segment a-b to p.
engine::Point2 OffsetFromSegment(engine::Point2 p, engine::Point2 a, engine::Point2 b);

Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
// A band of `width` along the outline.
Shape Ring(Shape a, float width);
// Only the part above (y < limit) or below the line.
Shape Above(Shape a, float limitY);
Shape Below(Shape a, float limitY);

}  // namespace pennantry::art
