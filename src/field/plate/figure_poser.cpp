/*
 * Scans all poses each frame and lets a later match overwrite an earlier one, so a state's poses
 * must be in time order; with no match the last sprite stays.
 */
#include "field/plate/figure_poser.h"

#include "engine/anim/animator.h"
#include "engine/gfx/sprite_renderer.h"

namespace pennantry {

void FigurePoser::Update()
{
    const std::string& state = animator_.CurrentStateName();
    const float t = animator_.StateTime();
    for (const Pose& p : poses_) {
        if (p.state == state && t >= p.fromSeconds) {
            renderer_.sprite = p.sprite;
        }
    }
}

}  // namespace pennantry
