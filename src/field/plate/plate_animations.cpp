/*
 * Builds the animation state graphs of the pitcher and the batter, with the park's clip timings
 * placed as named events. The graphs hold only names: BuildPlate's helpers bind each event to a
 * component's method, and the controllers drive the transitions by setting the bool parameters. A
 * name changed here must therefore change in those places too.
 */
#include "field/plate/plate_animations.h"

namespace pennantry {

using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::ParameterType;

namespace {

AnimatorCondition Is(const char* parameter, bool value)
{
    return {parameter, value ? AnimatorCondition::Mode::IsTrue : AnimatorCondition::Mode::IsFalse, 0};
}

// The clip takes its state's name, repeats and carries no events.
engine::AnimatorState Looping(const char* name, float seconds)
{
    return {name, {name, seconds, true, {}}, 1};
}

}  // namespace

std::shared_ptr<const AnimatorController> PitcherAnimation(const PitchClip& clip)
{
    auto c = std::make_shared<AnimatorController>();
    c->name = "Pitcher";
    c->parameters = {{"Pitch", ParameterType::Bool, 0}, {"Idle", ParameterType::Bool, 1},
                     {"IsAfterPitch", ParameterType::Bool, 0}};
    c->states = {Looping("Idle", 1),
                 {"Pitch",
                  {"Pitch",
                   clip.lengthSeconds,
                   false,
                   {{clip.stealSeconds, "AllowRunnersToStealI"},
                    {clip.releaseSeconds, "StartPitch"},
                    {clip.idleSeconds, "Idle"}}},
                  1},
                 Looping("AfterPitch", 1)};
    c->entryState = "Idle";
    // Entering "Pitch" needs the parameter true and the return from any state needs it false, so
    // the two can never hold together. That return is also the only way out of "AfterPitch".
    c->transitions = {{"Idle", "Pitch", {Is("Pitch", true)}, false, 1},
                      {"Pitch", "AfterPitch", {Is("IsAfterPitch", true)}, false, 1},
                      {engine::kAnyState, "Idle", {Is("Pitch", false)}, false, 1}};
    // Checked before it is handed out, since callers get it as const.
    c->Validate();
    return c;
}

std::shared_ptr<const AnimatorController> BatterAnimation(const SwingClip& clip)
{
    auto c = std::make_shared<AnimatorController>();
    c->name = "Batter";
    c->parameters = {{"Swing", ParameterType::Bool, 0}, {"Idle", ParameterType::Bool, 1}};
    c->states = {Looping("Idle", 1),
                 {"Swing",
                  {"Swing",
                   clip.lengthSeconds,
                   false,
                   {{clip.hitboxSeconds, "activateHitbox"},
                    {clip.wentAroundSeconds, "WentAround"},
                    {clip.missSeconds, "SwingAndMiss"},
                    {clip.idleSeconds, "Idle"}}},
                  1}};
    c->entryState = "Idle";
    // The swing ends only when "Swing" is cleared, so a parameter left true would keep the batter
    // from starting another one.
    c->transitions = {{"Idle", "Swing", {Is("Swing", true)}, false, 1},
                      {"Swing", "Idle", {Is("Swing", false)}, false, 1}};
    c->Validate();
    return c;
}

}  // namespace pennantry
