/*
 * Turns a base's trigger contacts into calls, outs and runs. The other object's tag picks the
 * fielder path or the runner path: a runner arriving looks in fieldersInside_ for someone holding
 * the ball, a fielder arriving with it looks for a runner still on his way. RunnerIsOut has the
 * runner manager remove the runner and the game manager record the out; RunnerAtHome does both
 * itself for a runner reaching the plate.
 */
#include "field/defence/base.h"

#include <algorithm>
#include <string>

#include "engine/physics/tags.h"
#include "engine/scene/node.h"
#include "field/defence/fielder_controller.h"
#include "field/game/game_cues.h"
#include "field/game/game_manager.h"
#include "field/park/ballpark_triggers.h"
#include "field/runners/runner.h"
#include "field/runners/runner_manager.h"

namespace pennantry {

namespace {

void UmpireCall(const char* call, int basenum) { RaiseCue(CueKind::Umpire, std::string(call) + " " + std::to_string(basenum)); }

}  // namespace

/* triggers */

void Base::OnTriggerEnter(engine::Node& other)
{
    if (other.tag == engine::kTagFielder) {
        FielderEntered(other);
    } else if (other.tag == engine::kTagRunner) {
        if (Runner* r = other.GetComponent<Runner>()) {
            RunnerEntered(*r);
        }
    }
}

void Base::OnTriggerExit(engine::Node& other)
{
    if (other.tag == engine::kTagFielder) {
        FielderLeft(other);
    } else if (other.tag == engine::kTagRunner) {
        if (Runner* r = other.GetComponent<Runner>()) {
            RunnerLeft(*r);
        }
    }
}

/* runners */

void Base::RunnerEntered(Runner& r)
{
    GameManager* gm = GameManager::Instance.get();
    RunnerManager* manager = RunnerManager::Instance.get();
    runnerTouching = true;
    r.RunnerTouched(basenum);
    if (gm != nullptr && gm->state == GameState::Steal && !FielderWithBallOnBase()) {
        UmpireCall("Safe", basenum);
        gm->StolenBase(r.player);
    }
    // A runner who left too early on a caught fly does not count as touching.
    const bool early = manager != nullptr && manager->tagUpState == TagUpState::didNotTagUp;
    // False only when the tag-up was missed and the flag was already true; a runner arriving with
    // it false is set true even then.
    r.isTouchingBase = !(early && r.isTouchingBase);
    if (_base == Bases::Home) {
        RunnerAtHome(r);
    } else if (FielderWithBallOnBase()) {
        RunnerIsOut(true, nullptr);
    }
}

void Base::RunnerLeft(Runner& r)
{
    runnerTouching = false;
    r.isTouchingBase = false;
}

void Base::RunnerAtHome(Runner& r)
{
    GameManager* gm = GameManager::Instance.get();
    RunnerManager* manager = RunnerManager::Instance.get();
    // A foul or a third out already made stops both the out and the run below.
    if (gm == nullptr || manager == nullptr || gm->state == GameState::Foul || gm->outs > 2) {
        return;
    }
    Player* p = r.player;
    if (FielderWithBallOnBase()) {
        UmpireCall("Out", 4);
        manager->deactivateRunner(Bases::Home, &r);
        gm->OutRecorded(p);
        return;
    }
    // A runner with neither base number at 4 only passed over the plate, so he does not score.
    if (r.currentBase != 4 && r.nextBase != 4) {
        return;
    }
    // The batter's own runner all the way round on a ball in play.
    if (p != nullptr && p == gm->CurrentBatter() && gm->state != GameState::Homerun) {
        gm->InsideTheParkHomer(p);
    }
    r.Idle();
    UmpireCall("Safe", 4);
    manager->RunnerScored(&r);
    gm->AddRun();
    RaiseCue(CueKind::Sound, "PlayAudioRunScored");
}

/* outs */

bool Base::IsForceOut() const
{
    if (_base == Bases::First) {
        return true;
    }
    // Without a runner manager, a base other than first is not a force.
    return RunnerManager::Instance && RunnerManager::Instance->isForceOutAtBase(basenum);
}

void Base::RunnerIsOut(bool forceout, Runner* r)
{
    GameManager* gm = GameManager::Instance.get();
    RunnerManager* manager = RunnerManager::Instance.get();
    UmpireCall("Out", basenum);
    if (manager == nullptr) {
        return;
    }
    if (forceout) {
        // The manager picks the runner by base here; if it returns no player, no out is recorded.
        if (Player* p = manager->deactivateRunner(_base, nullptr); p != nullptr && gm != nullptr) {
            gm->OutRecorded(p);
        }
    } else if (r != nullptr) {
        // Read before deactivateRunner, so the player is still in hand once the runner is removed.
        Player* p = r->player;
        manager->deactivateRunner(_base, r);
        if (gm != nullptr) {
            gm->OutRecorded(p);
        }
    }
}

void Base::ResetBase()
{
    fielderTouching = runnerTouching = false;
    fieldersInside_.clear();
}

/* fielders */

void Base::FielderEntered(engine::Node& other)
{
    fielderTouching = true;
    fielder = other.GetComponent<FielderController>();
    if (fielder != nullptr) {
        fieldersInside_.push_back(fielder);
    }
    // The umpire calls it only with a runner on his way here to be put out.
    const RunnerManager* manager = RunnerManager::Instance.get();
    // A runner already touching blocks this force; one who comes after the fielder is judged by
    // RunnerEntered.
    if (fielder != nullptr && fielder->hasBall && IsForceOut() && !runnerTouching && manager != nullptr &&
        manager->findRunnerRunningToBase(basenum) != nullptr) {
        RunnerIsOut(true, nullptr);
    }
}

void Base::FielderLeft(engine::Node& other)
{
    // A node without a FielderController gives null here, which matches nothing, since only
    // non-null pointers are pushed.
    std::erase(fieldersInside_, other.GetComponent<FielderController>());
    fielderTouching = !fieldersInside_.empty();
    if (fielderTouching) {
        // If A came, then B, and B leaves, fielder goes back to A; when A leaves too, it still
        // points to A.
        fielder = fieldersInside_.back();
    }
}

bool Base::FielderWithBallOnBase() const
{
    return std::any_of(fieldersInside_.begin(), fieldersInside_.end(),
                       [](const FielderController* f) { return f->hasBall; });
}

std::array<Base*, 4> BuildBases(const BallparkTriggers& triggers)
{
    std::array<Base*, 4> out{};
    for (size_t b = 0; b < out.size(); ++b) {
        // The index becomes the Bases value, so triggers.bases must follow that enum's order; a
        // missing trigger leaves null at its place.
        if (triggers.bases[b] != nullptr) {
            out[b] = triggers.bases[b]->AddComponent<Base>(static_cast<Bases>(b));
        }
    }
    return out;
}

}  // namespace pennantry
