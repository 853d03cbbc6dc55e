/*
 * Builds the runner manager and gives it a callback that makes each new runner. BuildRunners
 * creates one animation controller and stores the callback; each call adds a node under the given
 * parent and returns a Runner wired to its sprite, animator and park data. The callback holds the
 * park by reference and the jersey by pointer, so both must stay alive for as long as runners can
 * be made. The manager itself fills in the runner's back pointer and player afterwards.
 */
#include "field/runners/runner_builder.h"

#include <string>

#include "art/field_figures.h"
#include "engine/anim/animator_component.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/tags.h"
#include "engine/scene/node.h"
#include "field/park/ballpark.h"
#include "field/presentation/figure_look.h"
#include "field/runners/runner_manager.h"

namespace pennantry {

namespace {

using engine::AnimatorCondition;

// With the batter's figure, above the park and below the ball.
constexpr int kRunnerOrder = 10;

AnimatorCondition Is(const char* parameter)
{
    return {parameter, AnimatorCondition::Mode::IsTrue, 0};
}

// One runner's node: the template the manager copies for every new runner.
Runner* MakeRunnerNode(engine::Node& parent, const Ballpark& park, const engine::Material* jersey,
                       const std::shared_ptr<const engine::AnimatorController>& animation)
{
    engine::Node* n = parent.AddChild("Runner");
    n->tag = std::string(engine::kTagRunner);
    n->scale = {kBatterScale, kBatterScale};
    auto* sprite = n->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = art::RunnerFigure(art::RunnerPose::Lead);
    sprite->sortingOrder = kRunnerOrder;
    sprite->SetSharedMaterial(jersey);
    // Added before the look and the Runner, since both are handed this component's animator.
    auto* anim = n->AddComponent<engine::AnimatorComponent>(animation);
    // The drawing follows the animator's "idle", "run" and "slide".
    n->AddComponent<FigureLook>(FigureRole::Runner, anim->animator(), *sprite);
    // The trigger is in the node's units: the figure's scale divides it.
    n->AddComponent<engine::Collider2D>(engine::ColliderShape::Circle(park.runnerTriggerRadius / kBatterScale));
    n->AddComponent<engine::Rigidbody2D>();

    auto* r = n->AddComponent<Runner>();
    r->sprite = sprite;
    r->animator = &anim->animator();
    // Home goes last, so base number b from 1 to 4 sits at index b - 1: third base, number 3, is
    // element 2.
    r->basePoints = {park.firstBase, park.secondBase, park.thirdBase, park.homePlate};
    r->leadoff1B = park.leadoffs[0];
    r->leadoff2B = park.leadoffs[1];
    r->leadoff3B = park.leadoffs[2];
    r->accelerationCurve = park.runnerAcceleration;
    return r;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> RunnerAnimation()
{
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Runner";
    // Only "idle" starts true, which agrees with the entry state below.
    c->parameters = {{"idle", engine::ParameterType::Bool, 1},
                     {"run", engine::ParameterType::Bool, 0},
                     {"slide", engine::ParameterType::Bool, 0}};
    c->states = {{"Idle", {"Idle", 1, true, {}}, 1}, {"Run", {"Run", 1, true, {}}, 1}, {"Slide", {"Slide", 1, true, {}}, 1}};
    c->entryState = "Idle";
    // Starting from any state, three transitions cover each change of pose, such as slide to run,
    // without one per pair of states.
    c->transitions = {{engine::kAnyState, "Slide", {Is("slide")}, false, 1},
                      {engine::kAnyState, "Run", {Is("run")}, false, 1},
                      {engine::kAnyState, "Idle", {Is("idle")}, false, 1}};
    c->Validate();
    return c;
}

RunnerManager* BuildRunners(engine::Node& field, const Ballpark& park, const std::array<Base*, 4>& bases,
                            const engine::Material* jersey)
{
    auto* manager = field.AddChild("Runners")->AddComponent<RunnerManager>();
    manager->bases = bases;
    auto animation = RunnerAnimation();
    // Copying the shared pointer into the callback keeps the controller alive after this function
    // returns, and the runners share it.
    manager->runnerPrefab = [&park, jersey, animation](engine::Node& parent) {
        return MakeRunnerNode(parent, park, jersey, animation);
    };
    return manager;
}

}  // namespace pennantry
