#pragma once

#include "engine/scene/point.h"

namespace engine {

// How field (world) positions map onto the 1280 x 720 canvas: `center` is
// the world point shown in the middle, y grows upward in the world and
// downward on the canvas. The active camera sets it every frame.
struct WorldView {
    Point2 center;
    float pixelsPerUnit = 1;
    float spriteScale = 1;  // the camera's: how much larger sprites are drawn

    Point2 ToCanvas(Point2 world) const
    {
        return {640.0f + (world.x - center.x) * pixelsPerUnit, 360.0f - (world.y - center.y) * pixelsPerUnit};
    }
    Point2 ToWorld(Point2 canvas) const
    {
        return {center.x + (canvas.x - 640.0f) / pixelsPerUnit, center.y - (canvas.y - 360.0f) / pixelsPerUnit};
    }
};

// The view the field is drawn with this frame.
WorldView& CurrentWorldView();

}  // namespace engine
