#pragma once

#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}

namespace pennantry {

class FielderController;

// A fielder's figure by what he does: set, ready for the ball, throwing.
class FielderLooks : public engine::Component {
public:
    FielderLooks(const FielderController& f, engine::SpriteRenderer& sprite) : f_(f), sprite_(sprite) {}
    void Update() override;

private:
    const FielderController& f_;
    engine::SpriteRenderer& sprite_;
};

}  // namespace pennantry
