// What a fielder does next: after a catch, and each frame while he stands
// or tags.
#include <string>

#include "engine/scene/node.h"
#include "field/ball/ball_controller.h"
#include "field/defence/defence_roles.h"
#include "field/defence/field.h"
#include "field/defence/fielder_controller.h"
#include "field/game/game_cues.h"
#include "field/game/game_manager.h"

namespace pennantry {

namespace {

// Standing on his target exactly.
constexpr float kOnTarget = 1e-5f;

GameManager* Game() { return GameManager::Instance.get(); }

}  // namespace

bool FielderController::RunnersRunning() const { return runners != nullptr && runners->AreRunnersRunning(); }

bool FielderController::RunnerHeadingFor(int b) const { return runners != nullptr && runners->IsRunnerRunningToBase(b); }

// Asks the base itself when the field has one for this number, and falls back to the runners' own
// answer otherwise. With neither there is no force.
bool FielderController::ForceAt(int b) const
{
    const BaseRole* base = Field::Instance ? Field::Instance->BaseAt(b) : nullptr;
    return base != nullptr ? base->IsForceOut() : runners != nullptr && runners->isForceOutAtBase(b);
}

bool FielderController::Covers(int b) const
{
    switch (b) {
    case 1: return cover1st;
    case 2: return cover2nd;
    case 3: return cover3rd;
    case 4: return coverHome;
    default: return false;
    }
}

// Touching means being the last fielder the base has noted, not standing within some distance of
// it.
bool FielderController::IsTouchingBase(int b) const
{
    const BaseRole* base = Field::Instance ? Field::Instance->BaseAt(b) : nullptr;
    return base != nullptr && base->LastFielder() == this;
}

// Runs each frame for Idle and Tag, and for every fielder when the ball is caught, whoever caught
// it. That is why the cases look at hasBall. States without a case, such as Throw, ignore the
// call, so a throw under way is not disturbed.
void FielderController::AssessSituation()
{
    switch (state) {
    case FielderState::Idle: AssessIdle(); break;
    case FielderState::RunToPosition:
        if (hasBall) {
            UpdateFielderState(RunnersRunning() ? FielderState::Throw : FielderState::Idle,
                               RunnersRunning() ? FielderSubState::inProgress : FielderSubState::none);
        }
        break;
    case FielderState::RunToBall:
        if (hasBall && (IsOutfielder(Position) || RunnersRunning())) {
            UpdateFielderState(FielderState::Throw, FielderSubState::inProgress);
        } else {
            // Someone else has it: the other chasers stop.
            UpdateFielderState(FielderState::Idle, FielderSubState::none);
        }
        break;
    case FielderState::RunToBase:
        // A holder still short of the base keeps running. Once there he stands if there is a force
        // or nobody is running, and otherwise tags.
        if (hasBall && engine::Distance(Where(), target) < kOnTarget) {
            if (!RunnersRunning() || (runners != nullptr && runners->isForceOutAtBase(_base))) {
                UpdateFielderState(FielderState::Idle, FielderSubState::none);
            } else {
                UpdateFielderState(FielderState::Tag, FielderSubState::none);
            }
        }
        break;
    case FielderState::Catching: AssessCatching(); break;
    case FielderState::Tag: AssessTag(); break;
    default: break;
    }
}

// Decides for a standing fielder who holds the ball; without it, or after a home run or a foul, he
// just stands. With no runner moving he keeps the ball.
void FielderController::AssessIdle()
{
    const GameManager* gm = Game();
    if (!hasBall || (gm != nullptr && (gm->state == GameState::Homerun || gm->state == GameState::Foul))) {
        return;
    }
    // During a steal he goes straight to the tag, without asking whether runners are running or
    // which base he covers.
    if (gm != nullptr && gm->state == GameState::Steal) {
        UpdateFielderState(FielderState::Tag, FielderSubState::inProgress);
        return;
    }
    if (!RunnersRunning()) {
        return;
    }
    // A force needs all four: he covers the base, touches it, the force is on and a runner is
    // heading there. The out does not end the method: he goes on to tag or throw in the same call,
    // which lets another out follow.
    if (coveringBase) {
        for (int b = 1; b <= 4; ++b) {
            if (Covers(b) && IsTouchingBase(b) && ForceAt(b) && RunnerHeadingFor(b)) {
                ForceOut(b);
            }
        }
    }
    if (ShouldITag()) {
        UpdateFielderState(FielderState::Tag, FielderSubState::inProgress);
    } else {
        UpdateFielderState(FielderState::Throw, FielderSubState::inProgress);
    }
}

// A holder on a base either tags or throws, even with nobody running; away from a base he throws
// only when runners are moving.
void FielderController::AssessCatching()
{
    if (hasBall) {
        if (coveringBase) {
            UpdateFielderState(ShouldITag() ? FielderState::Tag : FielderState::Throw, FielderSubState::inProgress);
        } else if (RunnersRunning()) {
            UpdateFielderState(FielderState::Throw, FielderSubState::inProgress);
        } else {
            UpdateFielderState(FielderState::Idle, FielderSubState::inProgress);
        }
        return;
    }
    const BallController* ball = BallController::Instance.get();
    if (ball != nullptr && ball->grounded) {
        // Taking up the chase drops his other roles, so he is no longer treated as covering,
        // backing up or relaying.
        isCutoff = coveringBase = isBackingUp = false;
        targettingBall = true;
        target = ball->ball != nullptr ? ball->ball->WorldPosition() : target;
        UpdateFielderState(FielderState::RunToBall, FielderSubState::inProgress);
    }
}

// Looks for the first base, in order from 1 to 4, that he covers and a runner is heading for.
// While there is one he stays in the tag, with or without the ball, unless a force ends it. Going
// Idle hands the next decision to AssessIdle on a later frame.
void FielderController::AssessTag()
{
    for (int b = 1; b <= 4; ++b) {
        if (!Covers(b) || !RunnerHeadingFor(b)) {
            continue;
        }
        // The first and second basemen's bases count only while he is the
        // base's fielder; third and home whenever he covers them.
        const bool touching = IsTouchingBase(b);
        if ((b == 1 || b == 2) && !touching) {
            continue;
        }
        if (hasBall && ForceAt(b) && touching) {
            ForceOut(b);
            UpdateFielderState(FielderState::Idle, FielderSubState::inProgress);
        }
        return;
    }
    if (!ShouldITag()) {
        UpdateFielderState(FielderState::Idle, FielderSubState::inProgress);
    }
}

bool FielderController::ShouldITag() const
{
    // Whoever covers first gets ready as soon as a runner heads for his base, even before he has
    // the ball and even when the force is on.
    if (cover1st && RunnerHeadingFor(_base)) {
        return true;
    }
    if (!hasBall || !coveringBase) {
        return false;
    }
    // Past this point he holds the ball on a base, and a force there rules out the tag, since
    // touching the base is enough.
    const bool force = runners != nullptr && runners->isForceOutAtBase(_base);
    if (RunnerHeadingFor(_base) && !force) {
        return true;
    }
    // Also covers a runner whose next base is this one though he is not heading for it yet, as
    // long as some runner is moving. RunnersRunning() must come first: it is false when runners is
    // null, which guards the call after it.
    return RunnersRunning() && runners->DoesAnyRunnerHaveThisNextBase(_base) && !force;
}

void FielderController::ForceOut(int outAtBase)
{
    // Bases 1 to 3 pass through and every other number becomes home, so 2 stays 2 and 0 or 5 gives
    // 4.
    const int base = outAtBase >= 1 && outAtBase <= 3 ? outAtBase : 4;
    Player* out = runners != nullptr ? runners->deactivateRunner(base) : nullptr;
    // The umpire's call is raised even when no runner was removed, but the game records an out
    // only for a player returned by deactivateRunner.
    RaiseCue(CueKind::Umpire, "Out " + std::to_string(base));
    if (out != nullptr && Game() != nullptr) {
        Game()->OutRecorded(out);
    }
}

}  // namespace pennantry
