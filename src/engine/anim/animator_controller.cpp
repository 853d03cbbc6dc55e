/*
 * Checks an animator definition and finds its states and parameters by name. Validate tests the
 * states with their clips first, then the parameters, the entry state and the transitions; the
 * first broken rule throws through Fail, so later ones go unreported. The lookups are linear scans
 * that give an index into the vector, or -1 for an unknown name, and Validate uses them to resolve
 * the names that transitions and conditions mention.
 */
#include "engine/anim/animator_controller.h"

#include <set>
#include <stdexcept>

namespace engine {

namespace {

[[noreturn]] void Fail(const AnimatorController& c, const std::string& what)
{
    throw std::invalid_argument("animator '" + c.name + "': " + what);
}

void ValidateClip(const AnimatorController& c, const AnimatorState& s)
{
    // Written as a negated test so that a NaN length fails too.
    if (!(s.clip.lengthSeconds > 0)) {
        Fail(c, "state '" + s.name + "' has a clip length that is not above 0");
    }
    if (!(s.speed >= 0)) {
        Fail(c, "state '" + s.name + "' has a negative speed");
    }
    for (const ClipEvent& e : s.clip.events) {
        // Both ends count as inside: a 2 second clip takes events at 0 and at 2.
        if (!(e.timeSeconds >= 0 && e.timeSeconds <= s.clip.lengthSeconds)) {
            Fail(c, "event '" + e.function + "' of state '" + s.name + "' lies outside its clip");
        }
    }
}

void ValidateCondition(const AnimatorController& c, const AnimatorCondition& cond)
{
    const int p = c.FindParameter(cond.parameter);
    if (p < 0) {
        Fail(c, "a transition tests the unknown parameter '" + cond.parameter + "'");
    }
    const bool isBoolTest = cond.mode == AnimatorCondition::Mode::IsTrue || cond.mode == AnimatorCondition::Mode::IsFalse;
    // Fail never returns, so p is a valid index here. Greater on a Bool gives false != true and is
    // refused, as is IsTrue on a Float.
    if (isBoolTest != (c.parameters[p].type == ParameterType::Bool)) {
        Fail(c, "parameter '" + cond.parameter + "' is tested as the wrong kind");
    }
}

}  // namespace

int AnimatorController::FindState(const std::string& stateName) const
{
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const
{
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameterName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void AnimatorController::Validate() const
{
    std::set<std::string> seen;
    for (const AnimatorState& s : states) {
        // The insert runs only for a usable name; its second is false when the name is already in
        // the set.
        if (s.name.empty() || s.name == kAnyState || !seen.insert(s.name).second) {
            Fail(*this, "state name '" + s.name + "' is empty, reserved or used twice");
        }
        ValidateClip(*this, s);
    }
    seen.clear();
    for (const AnimatorParameter& p : parameters) {
        if (p.name.empty() || !seen.insert(p.name).second) {
            Fail(*this, "parameter name '" + p.name + "' is empty or used twice");
        }
    }
    if (FindState(entryState) < 0) {
        Fail(*this, "the entry state '" + entryState + "' is not one of its states");
    }
    for (const AnimatorTransition& t : transitions) {
        // No state can be named kAnyState, so it is unambiguous here. As a target it is refused
        // like an unknown state.
        if (t.from != kAnyState && FindState(t.from) < 0) {
            Fail(*this, "a transition leaves the unknown state '" + t.from + "'");
        }
        if (FindState(t.to) < 0) {
            Fail(*this, "a transition enters the unknown state '" + t.to + "'");
        }
        for (const AnimatorCondition& cond : t.conditions) {
            ValidateCondition(*this, cond);
        }
    }
}

}  // namespace engine
