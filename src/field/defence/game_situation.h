#pragma once

#include <array>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "field/ball/ball_state.h"
#include "field/defence/fielder_types.h"
#include "field/defence/role_tables.h"
#include "field/game/game_roles.h"
#include "field/game/game_state.h"

namespace engine {
class Node;
class Shape;
}  // namespace engine

namespace pennantry {

class FielderController;
class RunnerQueries;

// The defensive coordinator: gives each fielder his role when the ball is
// put in play, covers the bases on a steal, picks throw targets and relay
// men, sends the nearest fielder after a loose ball, and ends the play
// (each physics step during InPlay and Steal) once every fielder is idle,
// the ball is held and no runner is still moving up.
class GameSituation : public engine::Component, public DefenceRole {
public:
    static inline engine::InstanceSlot<GameSituation> Instance;

    void Awake() override;
    void OnDestroy() override;
    // The end-of-play test.
    void FixedUpdate() override;

    // The nine fielders, by FielderPosition; fills fielderControllers in the
    // order C, P, 1B, 2B, 3B, SS, LF, CF, RF.
    void SetFielders(const std::array<FielderController*, kFielderCount>& byPosition);
    FielderController* At(FielderPosition pos) const { return byPosition_[static_cast<size_t>(pos)]; }

    /* WHAT THE OTHERS CALL */
    void StealInProgress();
    void OutRecorded() override;
    void FielderThrowInterupt();
    void getThrowTarget(FielderPosition pos);
    void SetThrowTarget(int leadBase);
    bool ShouldIThrowToCutoff(int ThrowAttribute, const engine::Node& thrower, const engine::Node& preferredCutoff,
                              int leadBase) const;
    void HandleLooseBall();
    void BallGrounded();
    void InitCatcher();
    void InitPitcher();

    /* ROLES */
    void cover1st(FielderController& f);
    void cover2nd(FielderController& f);
    void cover3rd(FielderController& f);
    void coverHome(FielderController& f);
    void targetBall(FielderController& f);
    void backupHome(FielderController& f);
    void backupFirst(FielderController& f);
    void backupThird(FielderController& f);
    void LfCutoff(FielderController& f);
    void CfCutoff(FielderController& f);
    void RfCutoff(FielderController& f);
    void HaltOutfielder(FielderController& f);
    void Give(FielderController& f, FielderRole role);
    void ReassignMIF();
    void ReassignPitcher();
    void ReassignCatcher();
    void CancelThrowAndRunToBase();

    /* LANDING TESTS */
    bool ShouldPitcherTargetBall() const;
    bool ShouldCatcherTargetBall() const;
    bool ShouldMifTargetBall() const;

    /* FIELDS */
    std::vector<FielderController*> fielderControllers;
    FielderController* FielderWithBall = nullptr;
    bool allFieldersIdle = false;
    bool derby = false;
    RunnerQueries* runners = nullptr;
    // Times the ball was left with nobody after it and the nearest fielder
    // took it (a fault of the tables if it ever happens).
    int unattendedBalls = 0;

private:
    void OnGameStateChanged(GameState s);
    void OnBallStateChanged(BallState s);
    void AssignInPlayRoles();
    // After the tables: someone must be going for the ball.
    void EnsureSomeoneOnTheBall();
    void WhoCaughtBall();
    void CheckForZeroRunners();
    void CheckForEndPlayState();
    bool CheckAllFieldersIdle() const;
    bool AreRunnersRunning() const;
    void IdleFielders(FielderSubState sub);
    // "Throw at f": the throw aims at him and he waits for it.
    void ThrowAt(FielderController& f);
    // The holder carries the ball to base b himself.
    void HolderRuns(int base);
    void Cover(FielderController& f, int base);
    void ClearRoleFlags(FielderController& f, bool keepCutoff, bool keepCover, bool keepBall, bool keepBackup);
    void SendTo(FielderController& f, engine::Node* point, FielderState s);
    void BackUp(FielderController& f, engine::Node* spot);
    void Relay(FielderController& f, void (FielderController::*setSpot)());
    bool LandsIn(const engine::Shape& zone) const;
    void OutfieldThrow(FielderController& thrower, FielderController& relay, int leadBase);

    std::array<FielderController*, kFielderCount> byPosition_{};
    engine::Event<GameState>::Subscription gameSub_;
    engine::Event<BallState>::Subscription ballSub_;
};

}  // namespace pennantry
