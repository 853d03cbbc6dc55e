#pragma once

#include "engine/gfx/draw_list.h"
#include "engine/gfx/sprite.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"
#include "field/park/ballpark.h"

namespace pennantry {

// Everything a ballpark's picture covers, in field units: the stands, the
// walls and the lines beyond them, with a margin.
engine::Aabb BallparkBounds(const Ballpark& park);
// BallparkBounds grown to all that the park's cameras see, so that the
// stands fill their views to the screen's edges.
engine::Aabb CameraViewBounds(const Ballpark& park);

// The park seen from above, drawn from its data in flat colours: the stands,
// grass with mowing stripes, the infield dirt, the warning track, the chalk
// lines and boxes, the bases, the walls with the home-run line on top, and
// the poles, over `bounds` (BallparkBounds unless given). `pixelsPerUnit`
// sets its size; made once per park, size and bounds.
engine::SpriteRef BallparkSprite(const Ballpark& park, float pixelsPerUnit);
engine::SpriteRef BallparkSprite(const Ballpark& park, float pixelsPerUnit, const engine::Aabb& bounds);

// Draws a ballpark on the field: its picture over CameraViewBounds, and each
// fence marker's distance in feet written on the wall.
class BallparkView : public engine::Component, public engine::Drawable {
public:
    explicit BallparkView(const Ballpark& park, float pixelsPerUnit) : park_(park), pixelsPerUnit_(pixelsPerUnit) {}

    void Draw(engine::DrawList& list) const override;
    int SortingOrder() const override { return -1000; }  // under everything on the field

    const Ballpark& park() const { return park_; }

private:
    const Ballpark& park_;
    float pixelsPerUnit_;
};

}  // namespace pennantry
