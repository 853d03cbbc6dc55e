/*
 * Measures a landing against the nearest fence marker and converts it to feet by proportion.
 */
#include "field/ball/homerun_distance.h"

#include "field/park/ballpark.h"

namespace pennantry {

int HomerunDistance::CalculateHomerunDistance(engine::Vec2 landingPosition)
{
    const FenceMark* nearest = nullptr;
    float best = 0;
    for (const FenceMark* m : park_.Markers()) {
        const float d = (m->point - landingPosition).Length();
        if (nearest == nullptr || d < best) {
            nearest = m;
            best = d;
        }
    }
    if (nearest == nullptr) {
        return projectedDist = 0;
    }
    refHRDist = nearest->feet;
    const float markerUnits = (nearest->point - park_.homePlate).Length();
    const float landingUnits = (landingPosition - park_.homePlate).Length();
    // A 400-foot marker 100 units out and a landing 110 units out give 440; a marker on home plate
    // gives 0 instead of dividing by zero.
    projectedDist = markerUnits > 0 ? static_cast<int>(landingUnits * refHRDist / markerUnits) : 0;
    return projectedDist;
}

}  // namespace pennantry
