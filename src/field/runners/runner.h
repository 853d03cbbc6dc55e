#pragma once

#include <array>

#include "engine/anim/curve.h"
#include "engine/core/vec2.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace pennantry {

class Player;
class RunnerManager;

// What a runner is doing; numbered from 0 in this order.
enum class RunnerState { Hold, TagUp, Halfway, Run, Leadoff, GoBack, homerun, none };
// Whether the runners left their bases before a fly ball was caught.
enum class TagUpState { taggedUp, didNotTagUp, NA };

// One base runner: the batter who became him, the base he stands on and the
// one he heads for, and his own movement toward his target every frame
// (speed by the player's rating, the acceleration curve, arrival, the slide).
// The runner manager makes, owns and destroys him; the bases tell him when
// he touches one (RunnerTouched). His node carries a sprite, an animator with
// the bools "idle", "run" and "slide", and a trigger tagged "Runner".
//
// Base numbers: 0 home plate as the batter's start, 1 first, 2 second,
// 3 third, 4 home plate as the scoring base.
class Runner : public engine::Component {
public:
    // Running speed: base_speed + speed_mod[rating - 1], in field units a second.
    static constexpr float base_speed = 1.3f;
    static constexpr std::array<float, 10> speed_mod = {-0.25f, -0.2f, -0.1f, -0.05f, 0.0f,
                                                        0.025f, 0.05f, 0.1f,  0.15f,  0.3f};
    // The speed of a runner of speed rating `rating` (clamped to 1..10).
    static float SpeedForRating(int rating);

    /* LIFECYCLE */
    // Moves the runner by his state (see the table in runner.cpp).
    void Update() override;

    /* THE MANAGER'S OPERATIONS */
    // A new runner on `startingBaseIn` for player `p`: his speed and skin,
    // shown, and sent to his next base.
    void init(int startingBaseIn, Player* p);
    void Run();
    void Idle();
    // Points the runner at base 1..4 (the field's base point) and turns him
    // that way; other values change nothing.
    void SetTarget(int Base);
    // Puts the runner on base `currbase`: at its lead-off point for 1..3,
    // facing the next base.
    void SetRunnerOnBase(int currbase);
    // A base's trigger saw him arrive (called by the base).
    void RunnerTouched(int b);
    // A state with its entry actions.
    void SetRunnerState(RunnerState newState);
    void SetStartingBase() { startingBase = currentBase; }
    void ToggleSteal() { steal = true; }
    void DeactivateRunner() { currentBase = nextBase = -1; }
    void ResetRunner();
    // Places the runner at `pos` and sends him to his next base when `canRun`,
    // else holds him there.
    void SetupRunner(bool canRun, engine::Vec2 pos);

    // Sending a runner to his next base / back to his current base.
    void SendToNextBase();
    void SendBack();

    /* FIELDS (the game's own names) */
    Player* player = nullptr;
    engine::Animator* animator = nullptr;
    RunnerState state = RunnerState::Hold;
    bool isAdvancing = false;
    bool isHolding = false;
    bool goingBack = false;
    bool isTouchingBase = false;
    int startingBase = 0;
    int currentBase = 0;
    int nextBase = 1;
    int currentlyRunningTowards = 0;
    float speed = base_speed;
    // The acceleration parameter, 0 to 1.
    float current = 0;
    float distToBase = 0;
    engine::Vec2 target;
    engine::Vec2 dirNormalized;
    // The speed factor by `current` (the parks' common data).
    engine::Curve accelerationCurve = engine::Curve::Constant(1);
    engine::Vec2 leadoff1B;
    engine::Vec2 leadoff2B;
    engine::Vec2 leadoff3B;
    bool steal = false;

    /* Set by the runner's template */
    RunnerManager* manager = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    // The field's base points: first, second, third, home.
    std::array<engine::Vec2, 4> basePoints{};

private:
    void MoveToTarget();
    void CalculateHalfwayPoint();
    bool CheckIfRunnerBehindMe() const;
    // The state's arrival at the target; false when the runner stops there.
    bool Arrive();
    void Step(float dt);
    void AccelerateBy(float dt);
    void Face(float sign);
    void SetAnimation(bool idle, bool run, bool slide);
    bool Sliding() const;
    bool AdvanceHeld() const;
    bool ReturnHeld() const;
};

}  // namespace pennantry
