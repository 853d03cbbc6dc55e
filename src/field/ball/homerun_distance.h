#pragma once

#include "engine/core/vec2.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"

namespace pennantry {

struct Ballpark;

// The distance in feet shown for a home run: the landing point's distance
// from home plate, scaled by the nearest fence marker's feet per unit.
class HomerunDistance : public engine::Component {
public:
    static inline engine::InstanceSlot<HomerunDistance> Instance;

    explicit HomerunDistance(const Ballpark& park) : park_(park) {}
    void Awake() override { Instance.Publish(this); }

    // Of the markers LF, LCF, CF, RCF, RF the one nearest the landing point
    // (a later one wins only when strictly nearer) gives the scale; the
    // result is truncated and kept in `projectedDist`.
    int CalculateHomerunDistance(engine::Vec2 landingPosition);

    float refHRDist = 0;
    int projectedDist = 0;

private:
    const Ballpark& park_;
};

}  // namespace pennantry
