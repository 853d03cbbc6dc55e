#pragma once

#include <memory>

#include "engine/anim/animator_controller.h"
#include "field/park/ballpark.h"

namespace pennantry {

// The pitcher's delivery: "Idle" until "Pitch", whose clip calls
// AllowRunnersToStealI, StartPitch (the release) and Idle at the park's
// moments; it holds the follow-through ("AfterPitch") once "IsAfterPitch" is
// set, and stands idle again when "Pitch" is cleared.
std::shared_ptr<const engine::AnimatorController> PitcherAnimation(const PitchClip& clip);

// The batter's swing: "Idle" until "Swing", whose clip calls activateHitbox,
// WentAround, SwingAndMiss and Idle at the park's moments; back to "Idle"
// when "Swing" is cleared.
std::shared_ptr<const engine::AnimatorController> BatterAnimation(const SwingClip& clip);

}  // namespace pennantry
