#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A named moment in a clip that calls one of the game's operations, bound by
// name on each Animator ("StartPitch", "activateHitbox", "CompleteThrow").
struct ClipEvent {
    float timeSeconds = 0;
    std::string function;
};

// What a state plays. Events fire once each time the clip time passes them;
// a looping clip fires them again on every cycle.
struct AnimationClip {
    std::string name;
    float lengthSeconds = 1;
    bool loop = false;
    std::vector<ClipEvent> events;  // any order; fired in time order
};

enum class ParameterType { Bool, Float };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0;  // a bool's default is true when not 0
};

// One test on a parameter; a transition needs all of its conditions.
struct AnimatorCondition {
    enum class Mode { IsTrue, IsFalse, Greater, Less };
    std::string parameter;
    Mode mode = Mode::IsTrue;
    float threshold = 0;  // Greater and Less only
};

struct AnimatorTransition {
    // The state it leaves; kAnyState leaves whatever state is playing (never
    // into the state already playing). Any-state transitions are tried first.
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // With an exit time, the transition also waits until the playing clip
    // has reached that fraction of its length (1 = its end).
    bool hasExitTime = false;
    float exitTime = 1;
};

inline constexpr const char* kAnyState = "*";

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
};

// The shared definition of an animated object's states: many Animators (one
// per runner, say) play the same controller, each with its own parameters,
// state and event bindings.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::string entryState;
    std::vector<AnimatorTransition> transitions;

    // Throws std::invalid_argument naming the controller and what is wrong:
    // no or unknown entry state, duplicate names, a transition to or from an
    // unknown state, a condition on an unknown parameter or of the wrong
    // kind, a clip length not above 0, an event outside its clip.
    void Validate() const;

    int FindState(const std::string& stateName) const;
    int FindParameter(std::string_view parameterName) const;
};

}  // namespace engine
