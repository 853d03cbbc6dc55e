#pragma once

#include "engine/anim/curve.h"
#include "engine/core/vec2.h"

namespace pennantry {

class FielderController;

// A fielder's run toward his target: he gets going along the curve (its
// share of the top speed by how far he has got going), chases a rolling
// ball's shadow when he is after the ball, faces his way, and completes
// the run within reach of the target.
class fielderRun {
public:
    fielderRun(FielderController& f, float speedIn, engine::Curve curveIn);

    // One frame of a run in progress.
    void Run(float dt);
    void Reset() { current = 0; }

    float speed = 0;
    engine::Curve curve;
    float current = 0;
    engine::Vec2 dirNormalized;

private:
    FielderController& f_;
};

}  // namespace pennantry
