#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine {

// One animated object's player of a shared AnimatorController: its own
// parameters, playing state and clip time, and the game operations its clip
// events call.
//
// Update runs once a frame (the animator phase): first the transitions are
// tried on the parameters as they stand (one transition at most; a new state
// starts at time 0), then the clip time advances and the events it passes are
// called in time order. An event at time 0 fires when its state is entered.
//
// A hidden animator stops: nothing advances and no event fires. When it is
// shown again it restarts from the entry state at time 0; its parameters keep
// their values, including any set while it was hidden.
class Animator {
public:
    // Validates the controller (std::invalid_argument on a bad one).
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    /* Parameters. An unknown name or the wrong kind is logged and ignored
       (a get then returns false or 0). */
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    /* Events */
    // The operation an event of this name calls; an event with no binding is
    // logged once and skipped.
    void BindEvent(std::string function, std::function<void()> call);

    /* Visibility */
    void SetActive(bool active);
    // Asked at every Update (a scene node's shown-in-hierarchy); both it and
    // SetActive must allow.
    void SetActiveQuery(std::function<bool()> query) { activeQuery_ = std::move(query); }
    bool Active() const { return enabled_ && (!activeQuery_ || activeQuery_()); }

    /* The frame */
    void Update(float dt);

    /* Queries */
    const std::string& CurrentStateName() const;
    // Seconds played in the current state (× its speed), not wrapped by loops.
    float StateTime() const { return static_cast<float>(stateTime_); }
    // Seconds into the clip's current cycle.
    float ClipTime() const { return static_cast<float>(clipTime_); }
    // StateTime over the clip length: 1 at the end of a one-shot clip, above 1
    // after a loop has come round.
    float NormalizedTime() const;
    const AnimatorController& Controller() const { return *controller_; }

private:
    int ParameterIndex(std::string_view name, ParameterType type) const;
    bool Holds(const AnimatorTransition& t) const;
    bool TryTransitions();
    void Enter(int state);
    // Calls the events in [from, to] (from excluded unless `includeFrom`);
    // false when an event hid the animator.
    bool FireEvents(double from, double to, bool includeFrom);
    void Advance(float dt);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<std::vector<size_t>> eventOrder_;  // per state: its events by time
    std::vector<float> values_;                    // per parameter; bools as 0 or 1
    std::map<std::string, std::function<void()>, std::less<>> bindings_;
    std::set<std::string, std::less<>> reportedUnbound_;
    std::function<bool()> activeQuery_;
    bool enabled_ = true;
    bool restartWhenShown_ = false;  // hidden since the last Update
    int state_ = 0;
    bool justEntered_ = true;  // the next advance includes time 0
    // Doubles: summing 1/60 s frames in float drifts below the exact frame
    // multiples, and an event at 0.9 s must fire in the frame that reaches it.
    double stateTime_ = 0;
    double clipTime_ = 0;
};

}  // namespace engine
