#pragma once

#include <array>
#include <memory>

#include "engine/anim/animator_controller.h"

namespace engine {
class Material;
class Node;
}  // namespace engine

namespace pennantry {

class Base;
struct Ballpark;
struct BallparkTriggers;
class RunnerManager;

// The runners' animation: the bools "idle", "run" and "slide", one looping
// state each, entered from "Idle".
std::shared_ptr<const engine::AnimatorController> RunnerAnimation();

// The runner manager of a game scene under `field` (which stands at the
// origin), with its runner template: a figure in the user's `jersey`, its
// animator, a trigger tagged "Runner", and the park's base points, lead-offs
// and acceleration curve. `bases` are the four base triggers' components.
RunnerManager* BuildRunners(engine::Node& field, const Ballpark& park, const std::array<Base*, 4>& bases,
                            const engine::Material* jersey);

}  // namespace pennantry
