/*
 * Picks the fielder's figure afresh each frame from his state alone, using the pitcher's poses:
 * release for a throw, windup for a catch or tag, follow-through for a run, and Set for the rest.
 */
#include "field/defence/fielder_looks.h"

#include "art/field_figures.h"
#include "engine/gfx/sprite_renderer.h"
#include "field/defence/fielder_controller.h"

namespace pennantry {

void FielderLooks::Update()
{
    art::PitcherPose pose = art::PitcherPose::Set;
    switch (f_.state) {
    case FielderState::Throw: pose = art::PitcherPose::Release; break;
    case FielderState::Catching:
    case FielderState::Tag: pose = art::PitcherPose::Windup; break;
    case FielderState::RunToBall:
    case FielderState::RunToBase:
    case FielderState::RunToPosition: pose = art::PitcherPose::FollowThrough; break;
    default: break;
    }
    sprite_.sprite = art::PitcherFigure(pose);
}

}  // namespace pennantry
