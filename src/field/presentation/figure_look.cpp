/*
 * Picks the sprite for a runner or fielder from his animator's parameters. Each frame Update reads
 * the action, counts the frames since it began and turns both into a drawing, so the count is what
 * moves a stride or a throw along. The animator and renderer are held by reference and must
 * outlive the component.
 */
#include "field/presentation/figure_look.h"

#include "art/field_figures.h"
#include "engine/anim/animator.h"
#include "engine/gfx/sprite_renderer.h"

namespace pennantry {
namespace {

// A stride lasts this many frames (twelve a second, three times round the
// cycle of four); the arm is back this long before a throw lets go.
constexpr int kStrideFrames = 5;
constexpr int kWindUpFrames = 6;

// The name and type are checked before GetBool, so a parameter that is absent or of another type
// reads as false.
bool On(const engine::Animator& a, const char* name)
{
    const int i = a.Controller().FindParameter(name);
    return i >= 0 && a.Controller().parameters[static_cast<size_t>(i)].type == engine::ParameterType::Bool &&
           a.GetBool(name);
}

float Amount(const engine::Animator& a, const char* name)
{
    const int i = a.Controller().FindParameter(name);
    return i >= 0 && a.Controller().parameters[static_cast<size_t>(i)].type == engine::ParameterType::Float
               ? a.GetFloat(name)
               : 0.0f;
}

}  // namespace

FigureAction ReadFigureAction(FigureRole role, const engine::Animator& a)
{
    if (role == FigureRole::Runner) {
        // Slide is asked first and wins even while "run" is still on.
        if (On(a, "slide")) {
            return FigureAction::Slide;
        }
        return On(a, "run") && !On(a, "idle") ? FigureAction::Run : FigureAction::Stand;
    }
    // Several parameters may be on together, so the order decides: a catch beats a throw, and both
    // beat "idle" and running.
    if (On(a, "catching_fly")) {
        return FigureAction::CatchHigh;
    }
    if (On(a, "catching")) {
        return FigureAction::CatchLow;
    }
    if (On(a, "throw_horizontal") || On(a, "throw_down") || On(a, "throw_up")) {
        return FigureAction::Throw;
    }
    if (On(a, "idle")) {
        return FigureAction::Stand;
    }
    // The direction flag alone is not a run; its speed must also differ from zero, and a negative
    // speed counts.
    const bool sideways = On(a, "horizontal") && Amount(a, "speed_x") != 0;
    const bool upOrDown = On(a, "vertical") && Amount(a, "speed_y") != 0;
    return sideways || upOrDown ? FigureAction::Run : FigureAction::Stand;
}

engine::SpriteRef FigureDrawing(FigureRole role, FigureAction action, int frames)
{
    // Whole division: frames 0 to 4 are stride 0, frames 5 to 9 stride 1. The number keeps growing
    // and is passed on without being wrapped here.
    const int stride = frames / kStrideFrames;
    const bool fielder = role == FigureRole::Fielder;
    switch (action) {
        case FigureAction::Run: return fielder ? art::FielderStrideFigure(stride) : art::RunnerStrideFigure(stride);
        case FigureAction::Slide: return art::RunnerFigure(art::RunnerPose::Slide);
        case FigureAction::CatchHigh: return art::FielderFigure(art::FielderPose::CatchHigh);
        case FigureAction::CatchLow: return art::FielderFigure(art::FielderPose::CatchLow);
        case FigureAction::Throw:
            // Frames 0 to 5 show the arm back, frame 6 and later the release.
            return art::FielderFigure(frames < kWindUpFrames ? art::FielderPose::ThrowBack
                                                             : art::FielderPose::ThrowRelease);
        case FigureAction::Stand: break;
    }
    return fielder ? art::FielderFigure(art::FielderPose::Ready) : art::RunnerFigure(art::RunnerPose::Lead);
}

void FigureLook::Update()
{
    const FigureAction now = ReadFigureAction(role_, animator_);
    // A new action starts again at frame 0, so a throw begins with the arm back. The three throw
    // parameters read as one action, so passing straight from one to another doesn't restart it.
    if (now != action_) {
        action_ = now;
        frames_ = 0;
    } else {
        ++frames_;
    }
    renderer_.sprite = FigureDrawing(role_, action_, frames_);
}

}  // namespace pennantry
