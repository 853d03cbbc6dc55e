// A fielder's states, his frame, his catches and his throws.
#include "field/defence/fielder_controller.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/physics/tags.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "field/ball/ball_controller.h"
#include "field/defence/defence_roles.h"
#include "field/defence/field.h"
#include "field/defence/fielder_ratings.h"
#include "field/defence/game_situation.h"
#include "field/defence/throw.h"
#include "field/game/game_cues.h"
#include "field/game/game_manager.h"
#include "league/player/player.h"

namespace pennantry {

namespace {

constexpr float kStandScale = 3.0f;
// A throw nearer sideways than this is thrown sideways.
constexpr float kSidewaysBias = 0.15f;

GameManager* Game() { return GameManager::Instance.get(); }
BallController* Ball() { return BallController::Instance.get(); }
bool InGameState(GameState s) { return Game() != nullptr && Game()->state == s; }

}  // namespace

// Goes by the player's category, not by the Position he is standing at, so the same man uses the
// same rating column wherever he is put. No player counts as no outfielder.
bool PlaysOutfield(const Player* p) { return p != nullptr && p->posCat == positionCategory::OF; }

FielderController::FielderController(FielderPosition position, float runSpeed, engine::Curve runCurve, float difficulty)
    : Position(position), run(*this, runSpeed, std::move(runCurve)), difficultyMod(difficulty)
{
}

// Notes his spot before anything has moved him, because Reset brings him back to it for every
// play. The subscriptions capture this and have to be released in OnDestroy.
void FielderController::Awake()
{
    hasBall = false;
    startingLocation = node().WorldPosition();
    target = startingLocation;
    gameSub_ = GameManager::OnGameStateChanged.Subscribe([this](GameState s) { OnGameStateChanged(s); });
    ballSub_ = BallController::OnBallStateChanged.Subscribe([this](BallState s) { OnBallStateChanged(s); });
}

void FielderController::Start()
{
    // Hiding waits for Start, so that Awake has already stored his spot and made his
    // subscriptions.
    if (hiddenUntilNeeded) {
        node().SetActive(false);
    }
}

void FielderController::OnDestroy()
{
    gameSub_.Reset();
    ballSub_.Reset();
}

engine::Vec2 FielderController::Where() const { return node().WorldPosition(); }

bool FielderController::IsRunning() const
{
    return state == FielderState::RunToPosition || state == FielderState::RunToBall || state == FielderState::RunToBase;
}

/* the animator */

void FielderController::SetAnim(std::string_view name, bool value)
{
    // The animator is optional: without one the looks are dropped and the rest of the fielder's
    // logic runs unchanged.
    if (animator != nullptr) {
        animator->SetBool(name, value);
    }
}

void FielderController::SetAnim(std::string_view name, float value)
{
    if (animator != nullptr) {
        animator->SetFloat(name, value);
    }
}

/* ratings */

void FielderController::SetFielderAttributes()
{
    // Without a player both speeds keep the values they had.
    if (p != nullptr) {
        SetSpeed(p->speed);
        SetThrowSpeed(p->defense);
    }
}

// A speed rating of 5 outside the outfield gives 0.91; with a difficultyMod of 1.2 that becomes
// 1.092.
void FielderController::SetSpeed(int s) { speed = RunSpeedForRating(s, PlaysOutfield(p)) * difficultyMod; }

void FielderController::SetThrowSpeed(int d) { throwSpeed = ThrowSpeedForRating(d, PlaysOutfield(p)) * difficultyMod; }

/* states */

void FielderController::UpdateFielderState(FielderState newState, FielderSubState newSubState)
{
    // A running fielder finishes his run before he turns to catch.
    if (IsRunning() && newState == FielderState::Catching && substate != FielderSubState::Complete) {
        return;
    }
    // Both catch bools are cleared on the way out, or their transitions could draw him back into
    // the Catch clip.
    if (state == FielderState::Catching && newState != FielderState::Catching) {
        SetAnim("catching", false);
        SetAnim("catching_fly", false);
    }
    state = newState;
    substate = newSubState;
    // Idle leaves the animator alone here; the next frame's Update shows the standing pose through
    // IdleAnimation.
    if (newState == FielderState::Idle) {
        return;
    }
    SetAnim("idle", false);
    if (newState != FielderState::Catching) {
        return;
    }
    SetAnim("speed_x", 0.0f);
    SetAnim("speed_y", 0.0f);
    // Only Catching gets this far. The run and throw bools go down first so that they do not
    // compete with the catch pose.
    for (const char* b : {"vertical", "horizontal", "throw_horizontal", "throw_down", "throw_up"}) {
        SetAnim(b, false);
    }
    const BallController* ball = Ball();
    if (ball == nullptr) {
        return;
    }
    // A ball in the air gets the fly pose, and one held by someone else gets the pose for
    // receiving a throw. Other ball states leave the two bools as they are.
    if (ball->state == BallState::InAir) {
        SetAnim("catching", false);
        SetAnim("catching_fly", true);
    } else if (ball->state == BallState::Held && !hasBall) {
        SetAnim("catching", true);
        SetAnim("catching_fly", false);
    }
}

// Clears everything a play can leave behind: state, run, ball, relay and cover roles. The _base of
// 0 matches none of the bases 1 to 4, and target returns to his spot together with his position,
// so no old destination survives.
void FielderController::Reset()
{
    UpdateFielderState(FielderState::Idle, FielderSubState::none);
    IdleAnimation();
    run.Reset();
    targettingBall = hasBall = false;
    rfCutoff = cfCutoff = lfCutoff = isCutoff = false;
    cover1st = cover2nd = cover3rd = coverHome = coveringBase = false;
    isBackingUp = false;
    _base = 0;
    node().SetWorldPosition(startingLocation);
    target = startingLocation;
}

void FielderController::OnGameStateChanged(GameState s)
{
    switch (s) {
    case GameState::PreGame:
    case GameState::EndPlay:
    case GameState::EndInning: Reset(); break;
    case GameState::MidPitch:
        if (Game() != nullptr && Game()->steal) {
            SetAnim("idle", false);
        }
        break;
    case GameState::InPlay: SetAnim("idle", false); break;
    default: break;
    }
}

void FielderController::OnBallStateChanged(BallState s)
{
    // Every fielder hears of the catch, not just the one who made it; AssessSituation tells them
    // apart by hasBall.
    if (s == BallState::Caught) {
        AssessSituation();
    } else if (s == BallState::OnGround && targettingBall && Ball() != nullptr && Ball()->shadow != nullptr) {
        // Once the ball is down, a chaser heads for where its shadow is at that moment.
        target = Ball()->shadow->WorldPosition();
    }
}

/* the frame */

void FielderController::Update()
{
    switch (state) {
    case FielderState::Idle:
        // The pose comes before the decision: if AssessSituation moves him to another state, that
        // change clears the idle bool again and is not overwritten.
        IdleAnimation();
        AssessSituation();
        break;
    case FielderState::RunToPosition:
    case FielderState::RunToBall:
    case FielderState::RunToBase: RunFrame(state); break;
    case FielderState::Caught:
        SetAnim("catching", false);
        SetAnim("catching_fly", false);
        break;
    case FielderState::Throw:
        // The substate is completed first so that the throw starts only once, while the state
        // stays Throw until the clip calls CompleteThrow. hasBall is dropped in advance, and
        // ThrowBall gives it back whenever it decides against throwing.
        if (substate == FielderSubState::inProgress) {
            substate = FielderSubState::Complete;
            hasBall = false;
            ThrowBall();
        }
        break;
    case FielderState::Tag:
        TagAnimation();
        AssessSituation();
        break;
    case FielderState::Catching:
        CatchWithinReach();
        // Someone else took it while he was on his way: he stands.
        if (!hasBall && Ball() != nullptr && Ball()->state == BallState::Held) {
            UpdateFielderState(FielderState::Idle, FielderSubState::none);
        }
        break;
    }
}

// Moves a running fielder one step, or chooses what follows a finished run. stateNow is the state
// at the start of the frame, since a catch along the way can change the state itself.
void FielderController::RunFrame(FielderState stateNow)
{
    SetAnim("catching", false);
    SetAnim("catching_fly", false);
    const BallController* ball = Ball();
    if (InGameState(GameState::Foul) && ball != nullptr && ball->grounded) {
        UpdateFielderState(FielderState::Idle, FielderSubState::none);
        return;
    }
    if (substate == FielderSubState::inProgress) {
        run.Run(static_cast<float>(engine::DeltaTime()));
        // The trigger reports only the moment of entering, so a chaser also checks his reach on
        // each frame of the run.
        if (stateNow == FielderState::RunToBall) {
            CatchWithinReach();
        }
        return;
    }
    // A finished chase turns into waiting for the ball. The Complete substate matters here,
    // because UpdateFielderState refuses Catching to a runner without it. A finished run to a base
    // tags if he holds the ball and should; all else stands, and AssessIdle decides from there.
    if (stateNow == FielderState::RunToBall && substate == FielderSubState::Complete) {
        UpdateFielderState(FielderState::Catching, FielderSubState::inProgress);
    } else if (stateNow == FielderState::RunToBase && substate == FielderSubState::Complete && hasBall &&
               ShouldITag()) {
        UpdateFielderState(FielderState::Tag, FielderSubState::inProgress);
    } else {
        UpdateFielderState(FielderState::Idle, FielderSubState::none);
    }
}

/* catching */

void FielderController::OnTriggerEnter(engine::Node& other)
{
    if (other.tag != engine::kTagBall) {
        return;
    }
    TryCatch();
}

void FielderController::CatchWithinReach()
{
    const BallController* ball = Ball();
    if (ball == nullptr || ball->ball == nullptr || hasBall || !ball->ball->ActiveInHierarchy()) {
        return;
    }
    // With a reach of 0.5, a ball 0.4 away is tried and one 0.6 away is not. The reach is 0 until
    // it is set.
    if (engine::Distance(ball->ball->WorldPosition(), Where()) <= reach) {
        TryCatch();
    }
}

bool FielderController::TryCatch()
{
    if (!TakeBall()) {
        return false;
    }
    // Called after every successful take, whatever the game state, and only when TakeBall has
    // finished with the catch and any out.
    if (BallController* ball = Ball()) {
        ball->FoulFielded();
    }
    return true;
}

// The checks run from refusals to permissions, and their order matters: a ball already in
// someone's hands during play and a pitch are ruled out before the ball's state is looked at.
// Returns true only when CatchBall has run.
bool FielderController::TakeBall()
{
    BallController* ball = Ball();
    GameManager* gm = Game();
    if (ball == nullptr || !ball->isCatchable) {
        return false;
    }
    if (gm != nullptr && gm->state == GameState::InPlay &&
        (ball->state == BallState::Held || ball->state == BallState::Caught)) {
        return false;
    }
    if (gm != nullptr && (gm->state == GameState::PrePitch || gm->state == GameState::MidPitch ||
                          gm->state == GameState::PostPitch)) {
        return false;  // a pitch is the catcher's
    }
    const Throw* t = Throw::Instance.get();
    // The man the throw is meant for takes it before the general rules for a thrown ball apply.
    if (ball->state == BallState::Thrown && t != nullptr && t->target == &node()) {
        CatchBall();
        return true;
    }
    switch (ball->state) {
    case BallState::OnGround:
    case BallState::AtRest: CatchBall(); return true;
    case BallState::InAir:
        // Caught on the fly: the batter is out and his runner leaves the
        // field. The catch calls the out here and the state machine calls it
        // again on recording it, so a caught fly sounds it twice. A ball
        // already ruled a home run (off the foul pole) is dead: taking it
        // puts nobody out, and the batter still trots home to end the play.
        CatchBall();
        if (InGameState(GameState::Homerun)) {
            return true;
        }
        RaiseCue(CueKind::Sound, "PlayAudioOut");
        if (gm != nullptr) {
            gm->OutRecorded(gm->CurrentBatter());
        }
        if (runners != nullptr) {
            runners->BatterRunnerDestroy();
        }
        return true;
    case BallState::Thrown:
        // During a steal anyone it reaches may take a thrown ball. Otherwise it flies past
        // everyone but its target, so a throw across the infield is not cut off by a man in its
        // path, unless the check below finds it overthrown.
        if (gm != nullptr && gm->state == GameState::Steal) {
            CatchBall();
            return true;
        }
        break;
    default: break;
    }
    if (ball->overthrown) {
        CatchBall();
        return true;
    }
    return false;
}

void FielderController::CatchBall()
{
    // Set before the ball is told, so that whatever reacts to Caught() already sees him as the
    // holder.
    hasBall = true;
    if (BallController* ball = Ball()) {
        ball->Caught();
    }
    RaiseCue(CueKind::Sound, "PlayAudioCatchBall");
    // After a home run he only holds the ball: AssessIdle does nothing in that game state.
    if (InGameState(GameState::Homerun)) {
        UpdateFielderState(FielderState::Idle, FielderSubState::inProgress);
    }
}

/* throwing */

void FielderController::ThrowBallRunnerAdvancing()
{
    // A man covering a base keeps the ball, so that he can still make the tag or the force there.
    if (hasBall && !coveringBase) {
        UpdateFielderState(FielderState::Throw, FielderSubState::inProgress);
    }
}

// Sets the state directly, without the animator changes of UpdateFielderState and without asking
// for hasBall. The next Update in the Throw state then starts the throw.
void FielderController::CatcherThrowOutStealingRunner()
{
    state = FielderState::Throw;
    substate = FielderSubState::inProgress;
}

// Chooses the target and starts the throwing clip; the ball itself leaves later, when the clip
// calls Release. Every way out without a throw sets hasBall again, because Update cleared it
// before the call.
void FielderController::ThrowBall()
{
    IdleAnimation();
    SetAnim("idle", false);
    SetAnim("catching", false);
    SetAnim("catching_fly", false);
    Throw* t = Throw::Instance.get();
    GameSituation* gs = GameSituation::Instance.get();
    if (t == nullptr || gs == nullptr) {
        hasBall = true;
        UpdateFielderState(FielderState::Idle, FielderSubState::none);
        return;
    }
    t->SetThrower(&node());
    // Each throw is chosen afresh: a target left from an earlier throw is
    // never thrown at again.
    t->ClearTarget();
    // The answer comes back through shared state: the coordinator sets the target on Throw, or
    // changes this fielder's own state, so both are checked afterwards.
    gs->getThrowTarget(Position);
    if (state != FielderState::Throw) {
        // Sent to carry the ball to a base himself, or told to stand: he keeps it.
        hasBall = true;
        return;
    }
    // With no target, or with himself as the target, there is nobody to throw to, so he stands
    // with the ball.
    if (t->target == nullptr || t->target == &node()) {
        hasBall = true;
        UpdateFielderState(FielderState::Idle, FielderSubState::none);
        return;
    }
    t->speed = throwSpeed;
    const engine::Vec2 d = t->dirNormalized;
    engine::Node& n = node();
    // The bias favours the sideways clip near the diagonal. A direction of (0.6, 0.8) gives 0.75
    // against 0.8 and is thrown up; about (0.7, 0.71) gives 0.85 against 0.71 and goes sideways.
    if (std::fabs(d.x) + kSidewaysBias > std::fabs(d.y)) {
        const float facing = d.x < 0 ? -kStandScale : kStandScale;
        // A negative x scale turns him left. IdleAnimation has just faced him right, so this flips
        // him only for throws to the left, and Release later reads the sign to place the ball.
        if ((n.scale.x < 0) != (facing < 0)) {
            n.scale = {facing, kStandScale};
        }
        t->horizontal = true;
        SetAnim("throw_horizontal", true);
    } else if (d.y > 0) {
        t->up = true;
        SetAnim("throw_up", true);
    } else {
        t->down = true;
        SetAnim("throw_down", true);
    }
}

void FielderController::Release(engine::Vec2 point)
{
    Throw* t = Throw::Instance.get();
    // The play can move on between the start of the clip and its release frame; if the target or
    // the Throw state is gone, no ball leaves.
    if (t == nullptr || t->target == nullptr || state != FielderState::Throw) {
        UpdateFielderState(FielderState::Idle, FielderSubState::none);
        return;
    }
    const float mirror = node().scale.x < 0 ? -1.0f : 1.0f;
    t->SetThrower(&node());
    // Release points are given for a man facing right. At (2, 1) facing left, a point of (0.4,
    // 0.5) puts the ball at (1.6, 1.5).
    t->SetBallReleaseTransform(Where() + engine::Vec2{point.x * mirror, point.y});
    t->ThrowBall(throwSpeed);
}

void FielderController::ThrowBallHorizontal() { Release(throwHorizontalReleasePoint); }
void FielderController::ThrowBallDown() { Release(throwDownReleasePoint); }
void FielderController::ThrowBallUp() { Release(throwUpReleasePoint); }

void FielderController::CompleteThrow()
{
    UpdateFielderState(FielderState::Idle, FielderSubState::none);
    // The throw bools must come down at the end of the clip, or their transitions could start the
    // throw again.
    for (const char* b : {"throw_horizontal", "throw_down", "throw_up"}) {
        SetAnim(b, false);
    }
    hasBall = false;
}

/* relay spots */

void FielderController::GoToRelaySpot(engine::Node* spot)
{
    isCutoff = true;
    // He counts as the cutoff even without a spot, but then keeps his old target. This only sets
    // where he should go; the run is started elsewhere.
    if (spot != nullptr) {
        target = spot->WorldPosition();
        if (Throw::Instance) {
            Throw::Instance->SetCutoff(spot);
        }
    }
}

void FielderController::SetRfCutoff()
{
    rfCutoff = true;
    GoToRelaySpot(Field::Instance ? Field::Instance->rfCutoff : nullptr);
}

void FielderController::SetCfCutoff()
{
    cfCutoff = true;
    GoToRelaySpot(Field::Instance ? Field::Instance->cfCutoff : nullptr);
}

void FielderController::SetLfCutoff()
{
    lfCutoff = true;
    GoToRelaySpot(Field::Instance ? Field::Instance->lfCutoff : nullptr);
}

/* looks */

void FielderController::IdleAnimation()
{
    SetAnim("speed_x", 0.0f);
    SetAnim("speed_y", 0.0f);
    // Every other pose bool goes down before idle goes up, because each has its own transition
    // from any state.
    for (const char* b : {"vertical", "horizontal", "throw_horizontal", "throw_down", "throw_up", "catching",
                          "catching_fly"}) {
        SetAnim(b, false);
    }
    SetAnim("idle", true);
    normalizeLocalScale();
}

void FielderController::TagAnimation()
{
    // The tag borrows the catch pose: the idle reset clears the rest and faces him right, then the
    // two bools are swapped.
    IdleAnimation();
    SetAnim("catching", true);
    SetAnim("idle", false);
}

void FielderController::normalizeLocalScale() { node().scale = {kStandScale, kStandScale}; }

}  // namespace pennantry
