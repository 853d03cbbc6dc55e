#pragma once

#include <string>

#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace pennantry {

// What a runner or a fielder is doing, read from his animator's parameters:
// a runner's "idle", "run" and "slide"; a fielder's "catching_fly",
// "catching", the three "throw_*", "idle", and a run by "horizontal" or
// "vertical" with "speed_x" or "speed_y". A parameter the animator lacks
// reads as off.
enum class FigureAction { Stand, Run, Slide, CatchHigh, CatchLow, Throw };
enum class FigureRole { Runner, Fielder };

FigureAction ReadFigureAction(FigureRole role, const engine::Animator& animator);

// The drawing for an action `frames` frames after it began: a run strides
// through its cycle, a throw draws the arm back and then lets go.
engine::SpriteRef FigureDrawing(FigureRole role, FigureAction action, int frames);

// Shows a runner's or fielder's drawing each frame from his animator, so
// the logic that moves him sets only the animator's parameters.
class FigureLook : public engine::Component {
public:
    FigureLook(FigureRole role, const engine::Animator& animator, engine::SpriteRenderer& renderer)
        : role_(role), animator_(animator), renderer_(renderer)
    {
    }

    void Update() override;
    FigureAction action() const { return action_; }

private:
    FigureRole role_;
    const engine::Animator& animator_;
    engine::SpriteRenderer& renderer_;
    FigureAction action_ = FigureAction::Stand;
    int frames_ = 0;
};

}  // namespace pennantry
