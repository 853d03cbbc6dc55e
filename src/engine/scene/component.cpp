/*
 * Puts a component's delayed work on the app's scheduler under its life token, so that work still
 * waiting when the component goes is dropped.
 */
#include "engine/scene/component.h"

#include "engine/scene/app.h"
#include "engine/scene/coroutine.h"
#include "engine/scene/node.h"

namespace engine {

bool Component::ActiveAndEnabled() const { return enabled && !dead_ && node_->ActiveInHierarchy(); }

void Component::Invoke(double seconds, std::function<void()> fn)
{
    node_->app().scheduler().After(seconds, life_, true, std::move(fn));
}

void Component::NextFrame(std::function<void()> fn)
{
    auto& scheduler = node_->app().scheduler();
    scheduler.At(scheduler.now(), life_, true, std::move(fn));
}

void Component::StartCoroutine(Coroutine routine)
{
    auto handle = routine.Release();
    auto& scheduler = node_->app().scheduler();
    // The promise needs its scheduler and id before the first resume, because a wait reached there
    // reads both.
    handle.promise().scheduler = &scheduler;
    const uint64_t id = scheduler.Adopt(handle, life_, true);
    handle.promise().id = id;
    scheduler.Resume(id);
}

}  // namespace engine
