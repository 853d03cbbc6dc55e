#pragma once

#include <string>

#include "engine/gfx/sprite.h"
#include "engine/scene/system.h"

namespace engine {
class App;
}

namespace pennantry {

// What a screen shows of one ballpark.
struct BallparkShowcase {
    std::string name;        // as the pre-game screen shows it first
    std::string cycledName;  // as it shows it when reached by cycling
    std::string note;        // empty for none
};

// The ballparks as screens may show them. The parks live with the played game,
// which screens do not reach: the app installs the one reader of the parks as a
// system of the app, and a screen finds it there (InstalledBallparks).
class BallparkShowcases : public engine::System {
public:
    virtual int Count() const = 0;
    // Ballpark 1..Count(); std::out_of_range for another number.
    virtual BallparkShowcase Park(int number) const = 0;
    // The park seen from above, drawn to fit `width` x `height` canvas pixels.
    virtual engine::SpriteRef Picture(int number, float width, float height) const = 0;
};

// The ballparks installed in `app`; std::logic_error when none are.
const BallparkShowcases& InstalledBallparks(const engine::App& app);

}  // namespace pennantry
