#pragma once

#include <cstdint>

#include "engine/physics/tags.h"
#include "engine/scene/app.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace pennantry::plate_test {

// Notes when its trigger first hears the ball: the steps done before that
// overlap pass, and the tick.
class BallProbe : public engine::Component {
public:
    void OnTriggerEnter(engine::Node& other) override
    {
        if (other.tag == engine::kTagBall && firstStep < 0) {
            firstStep = node().app().clock().steps();
            firstTick = node().app().clock().ticks();
        }
    }
    void Clear() { firstStep = firstTick = -1; }
    int64_t firstStep = -1;
    int64_t firstTick = -1;
};

}  // namespace pennantry::plate_test
