#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/vec2.h"
#include "engine/scene/component.h"
#include "field/ball/ball_state.h"
#include "field/defence/fielder_run.h"
#include "field/defence/fielder_types.h"
#include "field/game/game_state.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace pennantry {

class Player;
class RunnerQueries;

// One of the nine CPU fielders: runs where the coordinator sends him,
// catches the ball through his trigger (tag "Fielder"), and after every
// catch holds the ball, tags, steps on a base for a force or throws. His
// throws leave the hand at the release frame of his throwing clip.
class FielderController : public engine::Component {
public:
    FielderController(FielderPosition position, float runSpeed, engine::Curve runCurve, float difficulty);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The state's frame (see the table in the .cpp).
    void Update() override;
    void OnTriggerEnter(engine::Node& other) override;

    /* STATES */
    void UpdateFielderState(FielderState newState, FielderSubState newSubState);
    // Back to the start of a play: idle at his spot, no ball, no role.
    void Reset();

    /* RATINGS */
    // The player's speed and defense as speeds (with the difficulty).
    void SetFielderAttributes();
    void SetSpeed(int s);
    void SetThrowSpeed(int d);

    /* THE BALL */
    void CatchBall();
    // Picks the throw's target with the coordinator and starts the throw.
    void ThrowBall();
    // The advance button: throw at once unless he covers a base.
    void ThrowBallRunnerAdvancing();
    void CatcherThrowOutStealingRunner();
    // The release frames and the end of the throwing clips.
    void ThrowBallHorizontal();
    void ThrowBallDown();
    void ThrowBallUp();
    void CompleteThrow();
    void CompleteSubState() { substate = FielderSubState::Complete; }

    /* RELAY SPOTS */
    void SetRfCutoff();
    void SetCfCutoff();
    void SetLfCutoff();

    /* LOOKS */
    void IdleAnimation();
    void TagAnimation();
    void normalizeLocalScale();

    /* AFTER A CATCH (fielder_assess.cpp) */
    void AssessSituation();

    /* QUERIES */
    engine::Vec2 Where() const;
    bool IsRunning() const;

    /* FIELDS (the game's own names) */
    Player* p = nullptr;
    FielderPosition Position;
    FielderState state = FielderState::Idle;
    FielderSubState substate = FielderSubState::none;
    fielderRun run;
    float difficultyMod = 1;
    float speed = 0;  // from the rating; the run's own speed moves him
    float throwSpeed = 4.75f;
    engine::Vec2 startingLocation;
    engine::Vec2 target;
    bool hasBall = false;
    bool rfCutoff = false;
    bool cfCutoff = false;
    bool lfCutoff = false;
    bool isCutoff = false;
    bool cover1st = false;
    bool cover2nd = false;
    bool cover3rd = false;
    bool coverHome = false;
    bool coveringBase = false;
    int _base = 0;
    bool isBackingUp = false;
    bool targettingBall = false;

    /* Set by the scene */
    engine::Animator* animator = nullptr;
    RunnerQueries* runners = nullptr;
    // Ball release points of a fielder facing right (mirrored facing left).
    engine::Vec2 throwHorizontalReleasePoint;
    engine::Vec2 throwDownReleasePoint;
    engine::Vec2 throwUpReleasePoint;
    // The reach of his glove, for a ball that stays inside it.
    float reach = 0;
    // Hidden once the scene has woken (the battery's fielders).
    bool hiddenUntilNeeded = false;

    /* The animator's parameters, kept here too so headless checks read them */
    void SetAnim(std::string_view name, bool value);
    void SetAnim(std::string_view name, float value);

private:
    void OnGameStateChanged(GameState s);
    void OnBallStateChanged(BallState s);
    // The catch rules for the ball reaching him; true when he took it.
    bool TryCatch();
    // The catch rules themselves, by the ball's state.
    bool TakeBall();
    // A ball lying or rolling inside his reach while he waits or chases.
    void CatchWithinReach();
    void RunFrame(FielderState stateNow);
    void Release(engine::Vec2 point);
    void GoToRelaySpot(engine::Node* spot);

    /* fielder_assess.cpp */
    void AssessIdle();
    void AssessCatching();
    void AssessTag();
    bool ShouldITag() const;
    void ForceOut(int outAtBase);
    bool IsTouchingBase(int b) const;
    bool Covers(int b) const;
    bool RunnersRunning() const;
    bool RunnerHeadingFor(int b) const;
    bool ForceAt(int b) const;

    engine::Event<GameState>::Subscription gameSub_;
    engine::Event<BallState>::Subscription ballSub_;
};

// The player's category is the outfield.
bool PlaysOutfield(const Player* p);

}  // namespace pennantry
