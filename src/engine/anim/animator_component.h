#pragma once

#include <memory>

#include "engine/anim/animator.h"
#include "engine/scene/component.h"

namespace engine {

class AnimatorSystem;

// An Animator on a scene node. It exists from construction, so other objects
// may set its parameters and bind its events before the node is first shown;
// it plays only while the node is shown, and restarts from its entry state
// when the node is shown again after being hidden.
class AnimatorComponent : public Component {
public:
    explicit AnimatorComponent(std::shared_ptr<const AnimatorController> controller);

    void Awake() override;
    void OnDestroy() override;

    Animator& animator() { return animator_; }
    const Animator& animator() const { return animator_; }

private:
    Animator animator_;
    AnimatorSystem* system_ = nullptr;
};

}  // namespace engine
