#include "field/park/field_ballpark_showcases.h"

#include <algorithm>

#include "field/park/ballpark_drawing.h"
#include "field/park/ballpark_loader.h"

namespace pennantry {

namespace {
// Drawn at twice the canvas size, so that the picture stays sharp in a large window.
constexpr float kSharpness = 2;
}  // namespace

int FieldBallparkShowcases::Count() const { return kBallparkCount; }

BallparkShowcase FieldBallparkShowcases::Park(int number) const
{
    const Ballpark& park = GetBallpark(number);
    return {park.name, park.cycledName, park.note};
}

engine::SpriteRef FieldBallparkShowcases::Picture(int number, float width, float height) const
{
    const Ballpark& park = GetBallpark(number);
    const engine::Vec2 size = BallparkBounds(park).Size();
    const float pixelsPerUnit = std::min(width / size.x, height / size.y) * kSharpness;
    return BallparkSprite(park, pixelsPerUnit);
}

}  // namespace pennantry
