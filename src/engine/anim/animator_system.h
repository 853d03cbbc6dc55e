#pragma once

#include <vector>

#include "engine/scene/system.h"

namespace engine {

class AnimatorComponent;

// Runs every scene animator once a frame in the app's animator phase (after
// Update and the due continuations), in creation order. Added to an app on
// first use: app.system<AnimatorSystem>().
class AnimatorSystem : public System {
public:
    void Animate() override;

private:
    friend class AnimatorComponent;

    void Add(AnimatorComponent* a) { animators_.push_back(a); }
    void Remove(AnimatorComponent* a);

    std::vector<AnimatorComponent*> animators_;
    bool hasRemoved_ = false;
};

}  // namespace engine
