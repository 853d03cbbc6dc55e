/*
 * Plays the states of a shared controller for one object. Update restarts a previously hidden
 * animator, tries the transitions, and then lets Advance move the clip time while FireEvents calls
 * the bound handlers. Enter resets the state and both times together and marks time 0 as still to
 * be fired. Handlers run in the middle of Advance and may hide the animator, which ends that step.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace engine {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller))
{
    if (!controller_) {
        throw std::invalid_argument("animator: no controller");
    }
    controller_->Validate();
    for (const AnimatorState& s : controller_->states) {
        // The controller is shared and const, so the sorted order is kept here as indices. Events
        // at equal times stay in written order: times 0.9, 0, 0.9 give 1, 0, 2.
        std::vector<size_t> order(s.clip.events.size());
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::stable_sort(order.begin(), order.end(), [&s](size_t a, size_t b) {
            return s.clip.events[a].timeSeconds < s.clip.events[b].timeSeconds;
        });
        eventOrder_.push_back(std::move(order));
    }
    for (const AnimatorParameter& p : controller_->parameters) {
        // values_ runs parallel to the controller's parameters, so one index serves both.
        values_.push_back(p.type == ParameterType::Bool ? (p.defaultValue != 0 ? 1.0f : 0.0f) : p.defaultValue);
    }
    // Events at time 0 wait for the first Update, which leaves the owner time to bind handlers
    // after construction.
    Enter(controller_->FindState(controller_->entryState));
}

/* Parameters */

int Animator::ParameterIndex(std::string_view name, ParameterType type) const
{
    const int i = controller_->FindParameter(name);
    if (i < 0 || controller_->parameters[i].type != type) {
        Log("animator '" + controller_->name + "': no " + (type == ParameterType::Bool ? "bool" : "float") +
            " parameter '" + std::string(name) + "'");
        return -1;
    }
    return i;
}

void Animator::SetBool(std::string_view name, bool value)
{
    if (const int i = ParameterIndex(name, ParameterType::Bool); i >= 0) {
        values_[i] = value ? 1.0f : 0.0f;
    }
}

bool Animator::GetBool(std::string_view name) const
{
    const int i = ParameterIndex(name, ParameterType::Bool);
    return i >= 0 && values_[i] != 0;
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (const int i = ParameterIndex(name, ParameterType::Float); i >= 0) {
        values_[i] = value;
    }
}

float Animator::GetFloat(std::string_view name) const
{
    const int i = ParameterIndex(name, ParameterType::Float);
    return i >= 0 ? values_[i] : 0.0f;
}

/* Events and visibility */

void Animator::BindEvent(std::string function, std::function<void()> call)
{
    bindings_[std::move(function)] = std::move(call);
}

void Animator::SetActive(bool active)
{
    if (!active) {
        // Only Update clears this flag, so hiding and showing between two frames still causes a
        // restart.
        restartWhenShown_ = true;
    }
    enabled_ = active;
}

/* The frame */

void Animator::Update(float dt)
{
    if (!Active()) {
        // The activity query can turn false without any SetActive call, and this is where that is
        // noticed.
        restartWhenShown_ = true;
        return;
    }
    if (restartWhenShown_) {
        restartWhenShown_ = false;
        Enter(controller_->FindState(controller_->entryState));
    }
    TryTransitions();
    Advance(dt);
}

bool Animator::Holds(const AnimatorTransition& t) const
{
    for (const AnimatorCondition& c : t.conditions) {
        const float v = values_[controller_->FindParameter(c.parameter)];
        bool ok = false;
        switch (c.mode) {
        case AnimatorCondition::Mode::IsTrue: ok = v != 0; break;
        case AnimatorCondition::Mode::IsFalse: ok = v == 0; break;
        case AnimatorCondition::Mode::Greater: ok = v > c.threshold; break;
        case AnimatorCondition::Mode::Less: ok = v < c.threshold; break;
        }
        if (!ok) {
            return false;
        }
    }
    // The time is not wrapped by loops, so an exit time of 0.75 on a 2 second clip is met from 1.5
    // seconds on, in later cycles too.
    return !t.hasExitTime || NormalizedTime() >= t.exitTime;
}

bool Animator::TryTransitions()
{
    const std::string& current = CurrentStateName();
    // Any-state transitions first, then the playing state's, each in the order written.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : controller_->transitions) {
            // An any-state transition into the playing state is skipped, since it would otherwise
            // restart that state on each frame its conditions hold. A state's own transition back
            // to itself is allowed.
            const bool fromHere = pass == 0 ? (t.from == kAnyState && t.to != current) : t.from == current;
            if (fromHere && Holds(t)) {
                Enter(controller_->FindState(t.to));
                return true;
            }
        }
    }
    return false;
}

void Animator::Enter(int state)
{
    state_ = state;
    stateTime_ = 0;
    clipTime_ = 0;
    justEntered_ = true;
}

bool Animator::FireEvents(double from, double to, bool includeFrom)
{
    const AnimationClip& clip = controller_->states[state_].clip;
    const int playing = state_;
    for (size_t index : eventOrder_[playing]) {
        const ClipEvent& e = clip.events[index];
        // Leaving out the start makes adjoining steps fire a shared moment once: with steps 0.8 to
        // 0.9 and 0.9 to 1.0, an event at 0.9 belongs to the first.
        const bool after = includeFrom ? e.timeSeconds >= from : e.timeSeconds > from;
        if (!after || e.timeSeconds > to) {
            continue;
        }
        auto it = bindings_.find(e.function);
        if (it == bindings_.end() || !it->second) {
            if (reportedUnbound_.insert(e.function).second) {
                Log("animator '" + controller_->name + "': nothing bound to event '" + e.function + "'");
            }
            continue;
        }
        // Copy: the handler may rebind its own event.
        auto call = it->second;
        call();
        if (!Active()) {
            // The handler may have hidden the animator through the query alone, so the restart is
            // recorded here; the remaining events of the step are dropped.
            restartWhenShown_ = true;
            return false;
        }
    }
    return true;
}

void Animator::Advance(float dt)
{
    const AnimatorState& s = controller_->states[state_];
    const double length = s.clip.lengthSeconds;
    // A negative dt counts as 0, and such a step still fires time-0 events just after a state is
    // entered.
    double remaining = static_cast<double>(std::max(0.0f, dt)) * s.speed;
    stateTime_ += remaining;
    for (;;) {
        const bool includeFrom = std::exchange(justEntered_, false);
        const double end = clipTime_ + remaining;
        if (!s.clip.loop || end < length) {
            // A one-shot clip stops at its length while stateTime_ keeps counting. Later steps
            // start and end there, so its last events do not repeat.
            const double to = std::min(end, length);
            const double from = clipTime_;
            clipTime_ = to;
            FireEvents(from, to, includeFrom);
            return;
        }
        // The cycle ends within this advance: its last events, then a new
        // cycle from 0 (whose time-0 events fire even when it ends exactly here).
        const double from = clipTime_;
        // With length 1, clip time 0.9 and 0.3 to go, events up to 1 fire first, then 0.2 is
        // played from 0. A long step may pass through several cycles.
        remaining = end - length;
        clipTime_ = 0;
        justEntered_ = true;
        if (!FireEvents(from, length, includeFrom)) {
            return;
        }
    }
}

/* Queries */

const std::string& Animator::CurrentStateName() const
{
    return controller_->states[state_].name;
}

float Animator::NormalizedTime() const
{
    return static_cast<float>(stateTime_ / controller_->states[state_].clip.lengthSeconds);
}

}  // namespace engine
