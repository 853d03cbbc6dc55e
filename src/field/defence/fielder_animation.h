#pragma once

#include <memory>

#include "engine/anim/animator_controller.h"
#include "field/park/ballpark.h"

namespace pennantry {

// A fielder's clips: standing ("idle"), running ("horizontal" or
// "vertical"), waiting for the ball ("catching", "catching_fly") and the
// three throws ("throw_horizontal", "throw_down", "throw_up"), whose clips
// call ThrowBallHorizontal, ThrowBallDown or ThrowBallUp at the release and
// CompleteThrow at their end.
std::shared_ptr<const engine::AnimatorController> FielderAnimation(const ThrowClip& clip);

}  // namespace pennantry
