#pragma once

#include "screens/common/ballpark_showcases.h"

namespace pennantry {

// The 13 ballparks of the ballpark files, as the screens show them: their
// names, notes and pictures from above (drawn once per park and size).
class FieldBallparkShowcases : public BallparkShowcases {
public:
    int Count() const override;
    BallparkShowcase Park(int number) const override;
    engine::SpriteRef Picture(int number, float width, float height) const override;
};

}  // namespace pennantry
