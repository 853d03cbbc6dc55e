#pragma once

#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace pennantry {

class BallController;

// Turns the ball's seams by its spin: every frame while it spins, every
// other frame for a slider's, and not at all without spin.
class BallSpin : public engine::Component {
public:
    BallSpin(const BallController& ball, engine::SpriteRenderer& renderer) : ball_(ball), renderer_(renderer) {}

    void Update() override;
    int frame() const { return frame_; }

private:
    const BallController& ball_;
    engine::SpriteRenderer& renderer_;
    int frame_ = 0;
    int ticks_ = 0;
};

}  // namespace pennantry
