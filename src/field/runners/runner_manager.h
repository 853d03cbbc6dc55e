#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "field/ball/ball_state.h"
#include "field/game/game_roles.h"
#include "field/game/game_state.h"
#include "field/runners/base_numbers.h"
#include "field/runners/runner.h"

namespace engine {
class Node;
}

namespace pennantry {

class Base;

// The base runners of the side at bat: one scene object that keeps the list
// of runners, makes the batter-runner at contact, decides who runs when the
// ball is put in play, reacts to the ball's catches and bounces, handles
// walks, ground-rule doubles, home runs and steals, removes the runners put
// out or scored, and puts everyone back on his base between pitches.
//
// `runners` holds the newest first: index 0 is the batter-runner during a
// play, the last index the runner longest on base. The manager owns the
// runners' nodes: it makes them from `runnerPrefab` and destroys a runner's
// node whenever it takes him off the list.
//
// What the defence asks of it: the queries below, deactivateRunner (an out),
// RunnerScored (a run at home plate), `tagUpState`, and each runner's fields.
class RunnerManager : public engine::Component, public RunnerRole {
public:
    static inline engine::InstanceSlot<RunnerManager> Instance;

    /* LIFECYCLE */
    void Awake() override;
    void OnDestroy() override;

    /* THE STATE MACHINE'S ROLE */
    void Walk(Player* batter) override;
    int RunnerCount() const override { return static_cast<int>(runners.size()); }
    Player* FirstRunner() const override;
    int FirstRunnerBase() const override;
    bool RunnersAreStealing() const override { return runnersAreStealing; }
    void HandleHomerunSkip() override;

    /* QUERIES (the defence's) */
    // Any runner is moving.
    bool AreRunnersRunning() const;
    // The runner an out at base `Base` (1..4) applies to, or null.
    Runner* findRunnerRunningToBase(int Base) const;
    // An out at base `b` (1..4) needs no tag.
    bool isForceOutAtBase(int b) const;
    // Some runner's present target is base `b` and he is moving or going back.
    bool IsRunnerRunningToBase(int b) const;
    bool DoesAnyRunnerHaveThisNextBase(int b) const;
    // A runner stands held on base `b` (never home plate).
    bool IsRunnerIdleOnBase(int b) const;
    // The largest nextBase of all runners; 0 with none.
    int WhatIsLeadRunnerTarget() const;
    // The nextBase of the moving runner farthest from his target; 4 with none.
    int GetEasiestOut() const;
    // The speed rating of the first runner on base `b`; 5 with none.
    int GetRunnerSpeedAttr(int b) const;

    /* OUTS AND RUNS */
    // Puts a runner out: `r_in`, or when null the runner heading for `Base`.
    // Removes him and returns his player; null when there is none (a base
    // outside the four also logs "ERROR: didn't find runner to record out").
    Player* deactivateRunner(Bases Base, Runner* r_in);
    // A runner who touched home plate leaves the field (the base adds the run).
    void RunnerScored(Runner* r);
    // Takes the batter's own runner off (a foul, a fly ball caught).
    void BatterRunnerDestroy();

    /* HITS AND WALKS */
    // A base on balls for the batter at the plate.
    void Walk();
    void GroundRuleDouble();
    void Homerun();

    /* STEALS */
    void EnableSteal();
    void DisableSteal();
    // The overlay's steal toggle of base `b`.
    void ToggleStealForRunner(int b);
    // The pitcher's delivery: every runner with `steal` set goes.
    void InitSteal();

    /* THE TWO BUTTONS */
    void SendRunnersBack();
    void TagUpCheck();
    // Whether the advance and the return button are held, as the runners
    // read them (the advance button counts for nothing after a foul).
    bool AdvanceHeld() const;
    bool ReturnHeld() const;

    /* THE FIELD */
    void DestroyAllRunners();
    void SendRunnersForward();
    // The base trigger of base 1..3; null for any other value.
    Base* getBase(int b) const;

    /* FIELDS (the game's own names) */
    // Makes one runner's node under `parent` (the runner template).
    std::function<Runner*(engine::Node& parent)> runnerPrefab;
    std::vector<Runner*> runners;
    bool runnerOnFirst = false;
    bool runnerOnSecond = false;
    bool runnerOnThird = false;
    bool runnersAreStealing = false;
    bool derby = false;
    TagUpState tagUpState = TagUpState::NA;

    /* Set by the scene */
    // First, second, third and home plate.
    std::array<Base*, 4> bases{};

private:
    bool CheckIfRunnerAlreadyExists(const Player* p) const;
    Runner* CreateRunner();
    void AreRunnersOnBase();
    bool isRunnerForcedToRun(const Runner& r) const;
    void EnableAndSetupRunners();
    void CheckForDuplicatesAtBase(int b);
    bool isRunnerOnBase(int b) const;
    void AreAnyRunnersStealing();
    void DestroyRunner(Runner* r);
    void isRunnerRunningToBase(bool& first, bool& second, bool& third, bool& home) const;
    void OnGameStateChanged(GameState s);
    void OnBallStateChanged(BallState s);

    /* the handlers' steps */
    void BallPutInPlay();
    void PrePitch();
    void EndPlay();
    void Foul();
    // A new runner for `p` on `startingBase`, inserted first.
    Runner* MakeRunner(int startingBase, Player* p);
    // The batter's player and figure at the plate.
    Player* Batter() const;
    bool InGameState(GameState s) const;

    // The batter-runner made at this play's contact (null: none); he counts
    // from home plate in a ground-rule double even after touching first.
    Runner* batterRunner_ = nullptr;
    // Set by a foul until the next pitch: no runner may advance.
    bool foulFrozen_ = false;
    engine::Event<GameState>::Subscription stateSubscription_;
    engine::Event<BallState>::Subscription ballSubscription_;
};

}  // namespace pennantry
