/*
 * Builds the animator controller for a fielder's looks and throws. Three states loop, and three
 * one-shot throws share the length and release time of the given clip. Bool parameters choose the
 * state, and the throw states call back by event name, so the fielder's code drives the animator
 * and the throw clips in turn drive the ball's release.
 */
#include "field/defence/fielder_animation.h"

namespace pennantry {

using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::ParameterType;

namespace {

AnimatorCondition IsSet(const char* parameter) { return {parameter, AnimatorCondition::Mode::IsTrue, 0}; }

engine::AnimatorState Looping(const char* name) { return {name, {name, 1, true, {}}, 1}; }

engine::AnimatorState Throwing(const char* name, const char* release, const ThrowClip& clip)
{
    // Both events fall on the clip's own clock: with a release of 0.3 and a length of 0.5, the
    // ball event comes at 0.3 and CompleteThrow at 0.5.
    return {name, {name, clip.lengthSeconds, false, {{clip.releaseSeconds, release}, {clip.lengthSeconds, "CompleteThrow"}}},
            1};
}

}  // namespace

std::shared_ptr<const AnimatorController> FielderAnimation(const ThrowClip& clip)
{
    auto c = std::make_shared<AnimatorController>();
    c->name = "Fielder";
    c->parameters = {{"speed_x", ParameterType::Float, 0},      {"speed_y", ParameterType::Float, 0},
                     {"idle", ParameterType::Bool, 1},          {"vertical", ParameterType::Bool, 0},
                     {"horizontal", ParameterType::Bool, 0},    {"catching", ParameterType::Bool, 0},
                     {"catching_fly", ParameterType::Bool, 0},  {"throw_horizontal", ParameterType::Bool, 0},
                     {"throw_down", ParameterType::Bool, 0},    {"throw_up", ParameterType::Bool, 0}};
    c->states = {Looping("Idle"),
                 Looping("Run"),
                 Looping("Catch"),
                 Throwing("ThrowHorizontal", "ThrowBallHorizontal", clip),
                 Throwing("ThrowDown", "ThrowBallDown", clip),
                 Throwing("ThrowUp", "ThrowBallUp", clip)};
    c->entryState = "Idle";
    // Each transition starts from any state and needs one bool, so a bool left set can pull the
    // fielder back into its state. States and parameters are matched by name and must be spelled
    // as above.
    c->transitions = {{engine::kAnyState, "ThrowHorizontal", {IsSet("throw_horizontal")}, false, 1},
                      {engine::kAnyState, "ThrowDown", {IsSet("throw_down")}, false, 1},
                      {engine::kAnyState, "ThrowUp", {IsSet("throw_up")}, false, 1},
                      {engine::kAnyState, "Catch", {IsSet("catching")}, false, 1},
                      {engine::kAnyState, "Catch", {IsSet("catching_fly")}, false, 1},
                      {engine::kAnyState, "Run", {IsSet("horizontal")}, false, 1},
                      {engine::kAnyState, "Run", {IsSet("vertical")}, false, 1},
                      {engine::kAnyState, "Idle", {IsSet("idle")}, false, 1}};
    c->Validate();
    return c;
}

}  // namespace pennantry
