/*
 * Advances the ball's frame on every update for a spin and every second one for a slider, and
 * otherwise holds it.
 */
#include "field/ball/ball_spin.h"

#include "art/field_figures.h"
#include "engine/gfx/sprite_renderer.h"
#include "field/ball/ball_controller.h"

namespace pennantry {

void BallSpin::Update()
{
    const int every = ball_.spin ? 1 : ball_.slider ? 2 : 0;
    if (every > 0 && ++ticks_ >= every) {
        ticks_ = 0;
        frame_ = (frame_ + 1) % art::kBallSpinFrames;
    }
    renderer_.sprite = art::BallSprite(frame_);
}

}  // namespace pennantry
