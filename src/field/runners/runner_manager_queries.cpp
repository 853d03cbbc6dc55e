// What the defence and the overlay ask of the runners, the steals, and the
// advance and return buttons.
#include <algorithm>

#include "engine/core/log.h"
#include "field/ball/ball_controller.h"
#include "field/defence/base.h"
#include "field/runners/runner_buttons.h"
#include "field/runners/runner_manager.h"
#include "league/player/player.h"

namespace pennantry {

/* the state machine's role */

Player* RunnerManager::FirstRunner() const { return runners.empty() ? nullptr : runners.front()->player; }

int RunnerManager::FirstRunnerBase() const { return runners.empty() ? 0 : runners.front()->currentBase; }

/* queries */

bool RunnerManager::AreRunnersRunning() const
{
    // `isAdvancing` alone counts here, so a runner who is only `goingBack` does not make this
    // true; IsRunnerRunningToBase accepts both.
    return std::any_of(runners.begin(), runners.end(), [](const Runner* r) { return r->isAdvancing; });
}

// The walk goes from the back of the list, so when two runners match, the one longest on base is
// returned. A runner held on the base matches as well as one advancing to it, which lets
// deactivateRunner find a man who is standing there.
Runner* RunnerManager::findRunnerRunningToBase(int Base) const
{
    for (size_t k = runners.size(); k-- > 0;) {
        Runner* r = runners[k];
        if ((r->currentlyRunningTowards == Base && r->isAdvancing) || (r->isHolding && r->currentBase == Base)) {
            return r;
        }
    }
    return nullptr;
}

// Sets one flag for each base some runner is bound for. A returning runner counts for his
// `startingBase`, the others for their `nextBase`; a heading of 3 sets flags[2], which is `third`,
// and a heading outside 1 to 4 sets nothing.
void RunnerManager::isRunnerRunningToBase(bool& first, bool& second, bool& third, bool& home) const
{
    first = second = third = home = false;
    bool* flags[4] = {&first, &second, &third, &home};
    for (const Runner* r : runners) {
        const int heading = r->goingBack ? r->startingBase : r->nextBase;
        if (heading >= 1 && heading <= 4) {
            *flags[heading - 1] = true;
        }
    }
}

// A force at a base needs a runner bound for each base before it. With a man on second and the
// batter running, the headings are 3 and 1, so `second` stays false and third is no force; with a
// man on first they are 2 and 1, and second is one. The runner longest on base decides first: if
// he is going back there is no force anywhere, unless he failed to tag up, and the switch is never
// reached.
bool RunnerManager::isForceOutAtBase(int b) const
{
    if (runners.empty()) {
        return false;
    }
    bool first = false;
    bool second = false;
    bool third = false;
    bool home = false;
    isRunnerRunningToBase(first, second, third, home);
    const Runner* last = runners.back();
    if (tagUpState == TagUpState::didNotTagUp && last->goingBack) {
        // He left too early: the fielders need no tag anywhere.
        return true;
    }
    if (last->goingBack) {
        return false;
    }
    switch (b) {
    case 1: return true;
    case 2: return first;
    case 3: return first && second;
    case 4: return first && second && third;
    default: return false;
    }
}

bool RunnerManager::IsRunnerRunningToBase(int b) const
{
    return std::any_of(runners.begin(), runners.end(), [b](const Runner* r) {
        return r->currentlyRunningTowards == b && (r->isAdvancing || r->goingBack);
    });
}

bool RunnerManager::DoesAnyRunnerHaveThisNextBase(int b) const
{
    return std::any_of(runners.begin(), runners.end(), [b](const Runner* r) { return r->nextBase == b; });
}

// getBase gives null for home plate, so base 4 ends in false. The base's own `runnerTouching` and
// the runner's state must agree: a runner who is credited with the base but has stepped off it is
// not idle.
bool RunnerManager::IsRunnerIdleOnBase(int b) const
{
    const Base* base = getBase(b);
    if (base == nullptr || !base->runnerTouching) {
        return false;
    }
    return std::any_of(runners.begin(), runners.end(), [b](const Runner* r) {
        return r->currentBase == b && r->state == RunnerState::Hold && r->isTouchingBase;
    });
}

int RunnerManager::WhatIsLeadRunnerTarget() const
{
    int lead = 0;
    for (const Runner* r : runners) {
        lead = std::max(lead, r->nextBase);
    }
    return lead;
}

int RunnerManager::GetEasiestOut() const
{
    const Runner* farthest = nullptr;
    float best = 0;
    for (const Runner* r : runners) {
        // The comparison is strict and starts from 0, so a runner at distance 0 is never picked,
        // and on equal distances the one nearer the front of the list stays.
        if (r->isAdvancing && r->distToBase > best) {
            best = r->distToBase;
            farthest = r;
        }
    }
    return farthest != nullptr ? farthest->nextBase : 4;
}

int RunnerManager::GetRunnerSpeedAttr(int b) const
{
    for (const Runner* r : runners) {
        if (r->currentBase == b) {
            return r->player != nullptr ? r->player->speed : 5;
        }
    }
    return 5;
}

bool RunnerManager::isRunnerOnBase(int b) const
{
    return std::any_of(runners.begin(), runners.end(), [b](const Runner* r) { return r->currentBase == b; });
}

// Home plate has a place in `bases` at index 3, but 4 is refused here and gives null like any
// other value out of range.
Base* RunnerManager::getBase(int b) const { return b >= 1 && b <= 3 ? bases[static_cast<size_t>(b - 1)] : nullptr; }

/* outs */

Player* RunnerManager::deactivateRunner(Bases Base, Runner* r_in)
{
    if (r_in == nullptr) {
        // The enum counts the bases from 0 and the runners count them from 1, so value 2 asks
        // findRunnerRunningToBase for base 3.
        const int value = static_cast<int>(Base);
        if (value < 0 || value > 3) {
            engine::Log("ERROR: didn't find runner to record out");
            return nullptr;
        }
        r_in = findRunnerRunningToBase(value + 1);
        if (r_in == nullptr) {
            return nullptr;
        }
    }
    // A runner already taken off the list yields null here. The pointer is only compared, not
    // followed, until it has been found in `runners`.
    if (std::find(runners.begin(), runners.end(), r_in) == runners.end()) {
        return nullptr;
    }
    // The player must be read before DestroyRunner, which takes the runner's node away and the
    // runner with it.
    Player* p = r_in->player;
    DestroyRunner(r_in);
    return p;
}

/* steals */

void RunnerManager::EnableSteal()
{
    runnersAreStealing = true;
    for (Runner* r : runners) {
        r->steal = true;
    }
}

void RunnerManager::DisableSteal()
{
    runnersAreStealing = false;
    for (Runner* r : runners) {
        r->steal = false;
    }
}

void RunnerManager::ToggleStealForRunner(int b)
{
    for (Runner* r : runners) {
        if (r->currentBase != b) {
            continue;
        }
        if (!r->steal) {
            r->steal = true;
            runnersAreStealing = true;
            break;
        }
        r->steal = false;
    }
    // Turning one runner's steal off may leave another's on, so the shared flag is worked out
    // again from the whole list.
    AreAnyRunnersStealing();
}

void RunnerManager::AreAnyRunnersStealing()
{
    runnersAreStealing = std::any_of(runners.begin(), runners.end(), [](const Runner* r) { return r->steal; });
}

void RunnerManager::InitSteal()
{
    if (!runnersAreStealing) {
        return;
    }
    // The loop walks a copy of the list, so a change to `runners` while a runner is being sent
    // cannot upset the iteration.
    for (Runner* r : std::vector<Runner*>(runners)) {
        if (r->steal) {
            r->SendToNextBase();
        }
    }
}

/* the two buttons */

void RunnerManager::SendRunnersBack()
{
    // The index is needed because position 0 is the batter-runner during a play, and the first
    // test below treats him differently from the others.
    for (size_t k = 0; k < runners.size(); ++k) {
        Runner* r = runners[k];
        // A runner from first on his way to second has the batter-runner
        // behind him: only the batter-runner himself may turn back.
        if (r->currentBase == 1 && r->currentlyRunningTowards == 2 && k != 0) {
            continue;
        }
        if (r->goingBack || IsRunnerIdleOnBase(r->currentBase)) {
            continue;
        }
        // A home run's trot is never called back: a runner turned round
        // would never score, and nothing else ends that play.
        if (r->state == RunnerState::homerun) {
            continue;
        }
        r->SendBack();
    }
}

void RunnerManager::TagUpCheck()
{
    const BallController* ball = BallController::Instance.get();
    // With no ball, or one that is not in the air or has been grounded, `tagUpState` keeps the
    // value it had.
    if (ball == nullptr || ball->state != BallState::InAir || ball->grounded) {
        return;
    }
    // One runner off his base marks the whole side as not tagged up. A runner whose `currentBase`
    // is 0 is left out, so the batter-runner on his way to first does not count.
    const bool left = std::any_of(runners.begin(), runners.end(),
                                  [](const Runner* r) { return r->currentBase > 0 && !r->isTouchingBase; });
    tagUpState = left ? TagUpState::didNotTagUp : TagUpState::taggedUp;
}

// A missing button reads as not held, and `foulFrozen_` overrides the button whatever its state.
bool RunnerManager::AdvanceHeld() const { return !foulFrozen_ && runForwards::Instance && runForwards::Instance->canAdvance; }

bool RunnerManager::ReturnHeld() const { return runBackwards::Instance && runBackwards::Instance->goBack; }

void RunnerManager::SendRunnersForward()
{
    for (Runner* r : runners) {
        r->SendToNextBase();
    }
}

}  // namespace pennantry
