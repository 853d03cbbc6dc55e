/*
 * Moves one runner along the bases as a small state machine. The manager's operations choose a
 * state and a target base, and Update then either waits for the advance button or has MoveToTarget
 * carry him on, with Arrive deciding what happens at the bag. currentBase and nextBase change when
 * RunnerTouched reports a base, not when Arrive runs, so the two must work together for him to go
 * on past a base. The advance and return buttons are read through the manager, and without one
 * they count as not held.
 */
#include "field/runners/runner.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "field/game/game_manager.h"
#include "field/park/field_skin_tone.h"
#include "field/runners/runner_manager.h"
#include "league/player/player.h"

namespace pennantry {

namespace {

// Within this of his target a runner has arrived.
constexpr float kArrivedDistance = 0.04f;
// Within this he slides into the base (not into first, not on a home run).
constexpr float kSlideDistance = 0.7f;
// Closer than this there is no direction to run in.
constexpr float kNoDirection = 1e-5f;
// The figure's scale: mirrored in x to face the way he runs.
constexpr float kFigureScale = 3;

}  // namespace

// Ratings start at 1 while the table starts at 0, so rating 1 reads the first entry. Values
// outside the table are clamped: 0 is treated as 1, and one too high takes the last entry.
float Runner::SpeedForRating(int rating)
{
    const int r = std::clamp(rating, 1, static_cast<int>(speed_mod.size()));
    return base_speed + speed_mod[static_cast<size_t>(r - 1)];
}

/* the manager's operations */

void Runner::init(int startingBaseIn, Player* p)
{
    player = p;
    goingBack = false;
    startingBase = currentBase = startingBaseIn;
    nextBase = 1;
    speed = SpeedForRating(p != nullptr ? p->speed : 5);
    state = RunnerState::Run;
    if (sprite != nullptr && p != nullptr) {
        sprite->material().SetColor(kSkinToneProperty, FieldSkinTone(p->skinTone));
    }
    node().SetActive(true);
    // A batter starts from base 0, which SetTarget ignores; the call after it is what points him
    // at first.
    SetTarget(currentBase);
    SendToNextBase();
}

// Leaves state alone, because tagging up, going halfway and going back share this running look;
// the caller sets the state.
void Runner::Run()
{
    isAdvancing = true;
    isHolding = false;
    SetAnimation(false, true, false);
}

void Runner::Idle()
{
    state = RunnerState::Hold;
    isAdvancing = false;
    goingBack = false;
    SetAnimation(true, false, false);
}

void Runner::SendToNextBase()
{
    state = RunnerState::Run;
    goingBack = false;
    SetTarget(nextBase);
    Run();
}

void Runner::SendBack()
{
    // Must be set before SetTarget, which reads it to choose the way he faces.
    goingBack = true;
    state = RunnerState::GoBack;
    SetTarget(currentBase);
    Run();
}

void Runner::SetTarget(int Base)
{
    // Bases 0 and 5 do come up, as the batter's start and as nextBase after home; the old target
    // and facing then stay.
    if (Base < 1 || Base > 4) {
        return;
    }
    target = basePoints[static_cast<size_t>(Base - 1)];
    currentlyRunningTowards = Base;
    // Toward first and home he faces right, toward second and third left;
    // going back to second or home turns him round.
    float facing = 1;
    switch (Base) {
    case 1: facing = 1; break;
    case 2: facing = goingBack ? 1 : -1; break;
    case 3: facing = -1; break;
    case 4: facing = goingBack ? -1 : 1; break;
    }
    Face(facing);
}

// Puts him straight onto his lead-off spot, already facing the base ahead: for base 2 that is
// leadoff2B with third as target and nextBase. Any other number changes only the counters.
void Runner::SetRunnerOnBase(int currbase)
{
    goingBack = false;
    startingBase = currentBase = currbase;
    if (currbase >= 1 && currbase <= 3) {
        const engine::Vec2 leadoffs[3] = {leadoff1B, leadoff2B, leadoff3B};
        node().SetWorldPosition(leadoffs[currbase - 1]);
        SetTarget(currbase + 1);
    }
    nextBase = currbase + 1;
}

void Runner::RunnerTouched(int b)
{
    // The batter leaving home plate touches nothing.
    if (b == 4 && startingBase == 0) {
        return;
    }
    // This is where a runner's progress is counted: touching second makes currentBase 2 and
    // nextBase 3, which Arrive then uses as the next target.
    currentBase = b;
    nextBase = b + 1;
    isTouchingBase = true;
}

void Runner::SetRunnerState(RunnerState newState)
{
    state = newState;
    switch (newState) {
    case RunnerState::TagUp:
        goingBack = true;
        SetTarget(startingBase);
        Run();
        break;
    case RunnerState::Halfway:
        // Works from the target already set, so he must be headed for a base before this state is
        // chosen.
        CalculateHalfwayPoint();
        Run();
        break;
    case RunnerState::Run: SendToNextBase(); break;
    case RunnerState::Leadoff:
        startingBase = currentBase;
        SetTarget(nextBase);
        // Idle changes the state to Hold, so from here Update lets the advance button send him on.
        Idle();
        break;
    case RunnerState::Hold: Idle(); break;
    case RunnerState::GoBack: SendBack(); break;
    // Only the state changes; he keeps running to the target he already has, and Arrive moves it
    // on base by base.
    case RunnerState::homerun:
    case RunnerState::none: break;
    }
}

void Runner::ResetRunner()
{
    isAdvancing = steal = goingBack = false;
    currentBase = 0;
    nextBase = 1;
}

void Runner::SetupRunner(bool canRun, engine::Vec2 pos)
{
    node().SetWorldPosition(pos);
    if (canRun) {
        SendToNextBase();
    } else {
        Idle();
    }
}

/* the frame */

void Runner::Update()
{
    switch (state) {
    case RunnerState::Hold:
        if (AdvanceHeld()) {
            SendToNextBase();
        }
        break;
    case RunnerState::Leadoff: isTouchingBase = false; break;
    case RunnerState::GoBack:
        // Advance is checked first, so it overrides a retreat already under way.
        if (AdvanceHeld()) {
            SendToNextBase();
        } else {
            goingBack = true;
            MoveToTarget();
        }
        break;
    case RunnerState::TagUp:
    case RunnerState::Halfway:
    case RunnerState::Run:
    case RunnerState::homerun: MoveToTarget(); break;
    case RunnerState::none: break;
    }
}

void Runner::MoveToTarget()
{
    const float dt = static_cast<float>(engine::DeltaTime());
    const engine::Vec2 at = node().WorldPosition();
    const engine::Vec2 to = target - at;
    const float length = std::sqrt(to.x * to.x + to.y * to.y);
    // Standing on the target gives a length of 0; the zero direction avoids dividing by it.
    dirNormalized = length > kNoDirection ? engine::Vec2{to.x / length, to.y / length} : engine::Vec2{};
    AccelerateBy(dt);
    distToBase = length;

    const GameManager* gm = GameManager::Instance.get();
    const bool homerunTrot = gm != nullptr && gm->state == GameState::Homerun;
    // The Sliding check lets a slide start once instead of every frame. Holding advance prevents
    // it, since he means to run through the base.
    if (distToBase < kSlideDistance && !AdvanceHeld() && !Sliding() && currentlyRunningTowards != 1 && !homerunTrot) {
        SetAnimation(false, false, true);
    }
    if (distToBase <= kArrivedDistance) {
        isTouchingBase = true;
        // Arrive returns true only on a home run, where he keeps moving in this same frame; in
        // other states he stops here.
        if (!Arrive()) {
            return;
        }
    } else {
        // Two runners must not end up on one base, so he turns back when the next one is held. The
        // step below still uses the direction worked out above, and the new target takes effect in
        // the next frame.
        if (manager != nullptr && manager->IsRunnerIdleOnBase(nextBase)) {
            SendBack();
        }
        isAdvancing = true;
    }
    Step(dt);
}

bool Runner::Arrive()
{
    switch (state) {
    case RunnerState::Halfway: Idle(); return false;
    case RunnerState::Run:
        if (Sliding()) {
            SetAnimation(false, true, false);
        }
        // From his first base on, the batter counts as an ordinary runner; otherwise RunnerTouched
        // would go on ignoring his touches of home.
        if (startingBase == 0) {
            startingBase = 1;
        }
        if (!AdvanceHeld()) {
            Idle();
            isHolding = true;
            isAdvancing = false;
        }
        // With the button held he runs on to the next base.
        SetTarget(nextBase);
        return false;
    case RunnerState::GoBack:
        // He stops at the base he started from or when the one behind is taken. A runner who
        // started on first and is back at third may go on to second if return is held and nobody
        // is there.
        if (CheckIfRunnerBehindMe() || currentBase == startingBase) {
            SetTarget(currentBase);
            Idle();
        } else if (ReturnHeld()) {
            // The return button still held: on back to the base behind.
            SetTarget(currentBase - 1);
        } else {
            Idle();
        }
        return false;
    case RunnerState::homerun:
        SetTarget(nextBase);
        isAdvancing = true;
        isHolding = false;
        return true;
    // A runner tagging up ends here: he stays at the base, still in TagUp, until he is given
    // another state.
    default: return false;
    }
}

void Runner::Step(float dt)
{
    // The curve's parameter rises a second time in every moving frame.
    AccelerateBy(dt);
    const float v = speed * accelerationCurve.Evaluate(current) * dt;
    node().SetWorldPosition(node().WorldPosition() + engine::Vec2{dirNormalized.x * v, dirNormalized.y * v});
}

// With speed 2 and a frame of 0.02 s each call adds 0.04, so a moving frame adds 0.08 and a start
// from 0 reaches the cap of 1 in the 13th frame.
void Runner::AccelerateBy(float dt) { current = std::min(1.0f, current + speed * dt); }

void Runner::CalculateHalfwayPoint()
{
    const engine::Vec2 at = node().WorldPosition();
    // From (0, 0) with the target at (4, 2) he heads for (2, 1). The midpoint is taken from where
    // he stands, not from the base he left.
    target = {(at.x + target.x) / 2, (at.y + target.y) / 2};
}

bool Runner::CheckIfRunnerBehindMe() const
{
    // First counts as blocked because a runner cannot retreat to home plate; this ends every
    // retreat there.
    if (currentBase == 1) {
        return true;
    }
    if (manager == nullptr || (currentBase != 2 && currentBase != 3)) {
        return false;
    }
    const int behind = currentBase - 1;
    return std::any_of(manager->runners.begin(), manager->runners.end(),
                       [behind](const Runner* r) { return r->currentBase == behind; });
}

/* helpers */

void Runner::Face(float sign)
{
    node().scale = {sign * kFigureScale, kFigureScale};
}

void Runner::SetAnimation(bool idle, bool run, bool slide)
{
    if (animator == nullptr) {
        return;
    }
    animator->SetBool("idle", idle);
    animator->SetBool("run", run);
    animator->SetBool("slide", slide);
}

// The animator's own flag is the only record of a slide, so a runner without an animator never
// counts as sliding.
bool Runner::Sliding() const { return animator != nullptr && animator->GetBool("slide"); }

bool Runner::AdvanceHeld() const { return manager != nullptr && manager->AdvanceHeld(); }

bool Runner::ReturnHeld() const { return manager != nullptr && manager->ReturnHeld(); }

}  // namespace pennantry
