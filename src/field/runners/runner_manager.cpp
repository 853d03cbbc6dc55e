// The runner list through a half: made at contact or a walk, moved by the
// hits, the ball and the state machine, and taken off when out or home.
// The queries, the steals and the buttons are in runner_manager_queries.cpp.
#include "field/runners/runner_manager.h"

#include <algorithm>

#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "field/ball/ball_controller.h"
#include "field/ball/ball_launch.h"
#include "field/game/game_cues.h"
#include "field/game/game_manager.h"
#include "field/plate/batter_controller.h"

namespace pennantry {

namespace {

// The kinds of batted ball by which runners hold at contact.
constexpr int kPopUp = 4;

}  // namespace

/* lifecycle */

void RunnerManager::Awake()
{
    Instance.Publish(this);
    stateSubscription_ = GameManager::OnGameStateChanged.Subscribe([this](GameState s) { OnGameStateChanged(s); });
    ballSubscription_ = BallController::OnBallStateChanged.Subscribe([this](BallState s) { OnBallStateChanged(s); });
    runnersAreStealing = false;
    runners.clear();
    tagUpState = TagUpState::NA;
}

void RunnerManager::OnDestroy()
{
    stateSubscription_.Reset();
    ballSubscription_.Reset();
}

void RunnerManager::OnGameStateChanged(GameState s)
{
    switch (s) {
    case GameState::InPlay:
        if (!derby) {
            BallPutInPlay();
        }
        break;
    case GameState::PrePitch: PrePitch(); break;
    case GameState::EndPlay: EndPlay(); break;
    case GameState::EndInning: DestroyAllRunners(); break;
    case GameState::Foul: Foul(); break;
    case GameState::Derby: derby = true; break;
    default: break;
    }
}

void RunnerManager::OnBallStateChanged(BallState s)
{
    const BallController* ball = BallController::Instance.get();
    if (s == BallState::Caught && ball != nullptr && ball->prevstate == BallState::InAir &&
        !InGameState(GameState::Homerun)) {
        // A fly ball caught: everyone back to the base he left. A home run
        // off the pole taken on its way down is still a home run: the trot
        // goes on.
        for (Runner* r : std::vector<Runner*>(runners)) {
            r->SendBack();
        }
    } else if (s == BallState::OnGround && InGameState(GameState::InPlay)) {
        // Held runners go as soon as a batted ball touches the ground.
        for (Runner* r : std::vector<Runner*>(runners)) {
            if (InGameState(GameState::Foul)) {
                break;
            }
            if (r->state == RunnerState::Hold) {
                r->SendToNextBase();
            }
        }
    }
}

/* the ball put in play */

void RunnerManager::BallPutInPlay()
{
    Player* batter = Batter();
    if (!CheckIfRunnerAlreadyExists(batter)) {
        batterRunner_ = CreateRunner();
    }
    const GameManager* gm = GameManager::Instance.get();
    const int hitTrajectory = BallController::Instance ? BallController::Instance->hitTrajectory : 0;
    const bool twoOuts = gm != nullptr && gm->outs == 2;
    for (Runner* r : runners) {
        bool runs = true;
        if (runners.size() == 1 || twoOuts) {
            runs = true;
        } else if (hitTrajectory == kGrounder) {
            runs = isRunnerForcedToRun(*r);
        } else if (hitTrajectory == kLineDrive || hitTrajectory == kFlyBall || hitTrajectory == kPopUp) {
            // Only the batter-runner leaves on a ball in the air.
            runs = r->nextBase == 1;
        }
        if (runs) {
            r->SendToNextBase();
        } else {
            r->Idle();
        }
    }
}

bool RunnerManager::isRunnerForcedToRun(const Runner& r) const
{
    switch (r.currentBase) {
    case 0:
    case 1: return true;
    case 2: return runnerOnFirst;
    case 3: return runnerOnFirst && runnerOnSecond;
    default: return false;
    }
}

bool RunnerManager::CheckIfRunnerAlreadyExists(const Player* p) const
{
    return std::any_of(runners.begin(), runners.end(), [p](const Runner* r) { return r->player == p; });
}

Runner* RunnerManager::CreateRunner()
{
    Runner* r = MakeRunner(0, Batter());
    if (r != nullptr && BatterController::Instance) {
        r->node().SetWorldPosition(BatterController::Instance->node().WorldPosition());
    }
    return r;
}

Runner* RunnerManager::MakeRunner(int startingBase, Player* p)
{
    if (!runnerPrefab) {
        return nullptr;
    }
    Runner* r = runnerPrefab(node());
    r->manager = this;
    r->init(startingBase, p);
    runners.insert(runners.begin(), r);
    return r;
}

/* walks and hits */

void RunnerManager::Walk() { Walk(Batter()); }

void RunnerManager::Walk(Player* batter)
{
    // Only forced runners move up, by the bases as they stood at the pitch.
    for (Runner* r : runners) {
        const bool forced = (r->currentBase == 1 && runnerOnFirst) ||
                            (r->currentBase == 2 && runnerOnFirst && runnerOnSecond) ||
                            (r->currentBase == 3 && runnerOnFirst && runnerOnSecond && runnerOnThird);
        if (forced) {
            r->startingBase += 1;
            r->currentBase += 1;
            r->nextBase += 1;
        }
    }
    for (size_t k = runners.size(); k-- > 0;) {
        if (runners[k]->currentBase > 3) {
            if (GameManager::Instance) {
                GameManager::Instance->AddRun();
            }
            DestroyRunner(runners[k]);
        }
    }
    if (Runner* r = MakeRunner(1, batter)) {
        r->startingBase = r->currentBase = 1;
        r->nextBase = 2;
    }
    EnableAndSetupRunners();
}

void RunnerManager::GroundRuleDouble()
{
    std::vector<Runner*> scored;
    for (Runner* r : runners) {
        // The batter-runner counts from home plate even once he touched first.
        const int start = r == batterRunner_ ? 0 : r->startingBase;
        if (start == 2 || start == 3) {
            if (GameManager::Instance) {
                GameManager::Instance->AddRun();
            }
            scored.push_back(r);
            continue;
        }
        r->startingBase = r->currentBase = start + 2;
        r->nextBase = start + 3;
        r->SetRunnerOnBase(start + 2);
        // He stands on the base he was given until the next pitch.
        r->Idle();
    }
    for (Runner* r : scored) {
        DestroyRunner(r);
    }
}

void RunnerManager::Homerun()
{
    for (Runner* r : runners) {
        r->state = RunnerState::homerun;
        r->Run();
    }
}

void RunnerManager::HandleHomerunSkip()
{
    while (!runners.empty()) {
        if (GameManager::Instance) {
            GameManager::Instance->AddRun();
        }
        DestroyRunner(runners.front());
    }
}

/* outs and runs */

void RunnerManager::RunnerScored(Runner* r)
{
    DestroyRunner(r);
    if (InGameState(GameState::Homerun) && runners.empty() && GameManager::Instance) {
        GameManager::Instance->UpdateGameState(GameState::EndPlay);
    }
}

void RunnerManager::BatterRunnerDestroy()
{
    // Only the batter's own runner: a second call in the same play (a ball
    // over two lines, a foul fly caught) must not take off a runner on base.
    if (runners.empty()) {
        return;
    }
    Runner* first = runners.front();
    const Player* batter = Batter();
    if (first == batterRunner_ || (batter != nullptr && first->player == batter)) {
        DestroyRunner(first);
    }
}

void RunnerManager::DestroyRunner(Runner* r)
{
    const auto it = std::find(runners.begin(), runners.end(), r);
    if (it == runners.end()) {
        return;
    }
    runners.erase(it);
    if (batterRunner_ == r) {
        batterRunner_ = nullptr;
    }
    engine::Destroy(r->node());
}

void RunnerManager::DestroyAllRunners()
{
    while (!runners.empty()) {
        DestroyRunner(runners.front());
    }
}

/* between pitches */

void RunnerManager::PrePitch()
{
    foulFrozen_ = false;
    batterRunner_ = nullptr;
    DisableSteal();
    EnableAndSetupRunners();
    AreRunnersOnBase();
    runnersAreStealing = false;
    for (Runner* r : runners) {
        r->steal = false;
        r->startingBase = r->currentBase;
    }
    RaiseCue(CueKind::Overlay, "SetRunnerBuggy");
}

void RunnerManager::EnableAndSetupRunners()
{
    std::vector<Runner*> scored;
    std::vector<Runner*> neverReached;
    for (Runner* r : runners) {
        if (r->currentBase > 4 || r->nextBase > 4 || r->startingBase > 4) {
            scored.push_back(r);
        } else if (r->currentBase < 1) {
            // A batter-runner whose play ended before he reached first has
            // no base to stand on: he leaves the field (no out).
            neverReached.push_back(r);
        }
        r->SetRunnerOnBase(r->currentBase);
        r->node().SetActive(true);
    }
    for (Runner* r : runners) {
        r->startingBase = r->currentBase;
        r->SetTarget(r->nextBase);
        r->Idle();
    }
    for (Runner* r : scored) {
        if (GameManager::Instance) {
            GameManager::Instance->AddRun();
        }
        DestroyRunner(r);
    }
    for (Runner* r : neverReached) {
        DestroyRunner(r);
    }
    for (int b = 1; b <= 3; ++b) {
        CheckForDuplicatesAtBase(b);
    }
    RaiseCue(CueKind::Overlay, "SetRunnerBuggy");
}

void RunnerManager::CheckForDuplicatesAtBase(int b)
{
    const auto count = std::count_if(runners.begin(), runners.end(), [b](const Runner* r) { return r->currentBase == b; });
    if (count < 2) {
        return;
    }
    // The newer of the two leaves, silently.
    DestroyRunner(*std::find_if(runners.begin(), runners.end(), [b](const Runner* r) { return r->currentBase == b; }));
}

void RunnerManager::AreRunnersOnBase()
{
    runnerOnFirst = isRunnerOnBase(1);
    runnerOnSecond = isRunnerOnBase(2);
    runnerOnThird = isRunnerOnBase(3);
}

void RunnerManager::EndPlay()
{
    for (Runner* r : runners) {
        r->SetRunnerOnBase(r->startingBase);
    }
    tagUpState = TagUpState::NA;
    RaiseCue(CueKind::Overlay, "SetRunnerBuggy");
}

void RunnerManager::Foul()
{
    // The batter's own runner leaves (a foul over an out-of-bounds line
    // takes him off too), and every other goes back to the base he held at
    // the pitch: no run scores on a foul, and the advance button counts for
    // nothing until the next pitch.
    BatterRunnerDestroy();
    foulFrozen_ = true;
    for (Runner* r : runners) {
        r->currentBase = r->startingBase;
        r->nextBase = r->startingBase + 1;
        r->Idle();
    }
}

/* helpers */

Player* RunnerManager::Batter() const
{
    return GameManager::Instance ? GameManager::Instance->CurrentBatter() : nullptr;
}

bool RunnerManager::InGameState(GameState s) const
{
    return GameManager::Instance && GameManager::Instance->state == s;
}

}  // namespace pennantry
