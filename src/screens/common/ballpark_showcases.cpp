/*
 * Fetches the app's installed ballpark reader and throws when there is none, so callers get a
 * reference without checking.
 */
#include "screens/common/ballpark_showcases.h"

#include <stdexcept>

#include "engine/scene/app.h"

namespace pennantry {

const BallparkShowcases& InstalledBallparks(const engine::App& app)
{
    const auto* parks = app.FindSystem<BallparkShowcases>();
    if (parks == nullptr) {
        throw std::logic_error("no ballparks are installed in the app");
    }
    return *parks;
}

}  // namespace pennantry
