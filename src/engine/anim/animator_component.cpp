/*
 * Ties an Animator to its scene node and to the system that steps the registered animators. Awake
 * registers the component and OnDestroy takes it out again, leaving an empty slot that the next
 * Animate clears before stepping.
 */
#include "engine/anim/animator_component.h"

#include <algorithm>

#include "engine/anim/animator_system.h"
#include "engine/scene/app.h"

namespace engine {

AnimatorComponent::AnimatorComponent(std::shared_ptr<const AnimatorController> controller)
    : animator_(std::move(controller))
{
    // The query keeps this pointer, so the component must stay at its address.
    animator_.SetActiveQuery([this] { return ActiveAndEnabled(); });
}

void AnimatorComponent::Awake()
{
    system_ = &node().app().system<AnimatorSystem>();
    system_->Add(this);
}

void AnimatorComponent::OnDestroy()
{
    if (system_ != nullptr) {
        system_->Remove(this);
        system_ = nullptr;
    }
}

void AnimatorSystem::Remove(AnimatorComponent* a)
{
    // An event can destroy a component while Animate is looping; blanking the slot keeps its
    // indices and count valid, where erasing would shift them.
    std::replace(animators_.begin(), animators_.end(), a, static_cast<AnimatorComponent*>(nullptr));
    hasRemoved_ = true;
}

void AnimatorSystem::Animate()
{
    if (hasRemoved_) {
        std::erase(animators_, nullptr);
        hasRemoved_ = false;
    }
    // Animators made by an event join the next frame.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        if (AnimatorComponent* a = animators_[i]) {
            a->animator().Update(static_cast<float>(kFrameSeconds));
        }
    }
}

}  // namespace engine
