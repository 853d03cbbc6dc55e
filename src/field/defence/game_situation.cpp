// The coordinator's roles, its announcements and the end of a play.
#include "field/defence/game_situation.h"

#include "engine/core/log.h"
#include "engine/physics/shape.h"
#include "engine/scene/node.h"
#include "field/ball/ball_controller.h"
#include "field/defence/defence_roles.h"
#include "field/defence/field.h"
#include "field/defence/fielder_controller.h"
#include "field/game/game_manager.h"

namespace pennantry {

using P = FielderPosition;

// Publishes this coordinator and listens for game and ball announcements. Both lambdas capture
// this, so the subscriptions are kept in members for OnDestroy to drop.
void GameSituation::Awake()
{
    Instance.Publish(this);
    gameSub_ = GameManager::OnGameStateChanged.Subscribe([this](GameState s) { OnGameStateChanged(s); });
    ballSub_ = BallController::OnBallStateChanged.Subscribe([this](BallState s) { OnBallStateChanged(s); });
}

// Dropping the subscriptions here keeps a later announcement from calling into a coordinator that
// is gone.
void GameSituation::OnDestroy()
{
    gameSub_.Reset();
    ballSub_.Reset();
}

// Stores the fielders twice: by position for At, which returns null for an empty slot, and as a
// list without the nulls for the loops. The list's order matters, since the searches for the
// nearest fielder keep the earlier one on equal distances.
void GameSituation::SetFielders(const std::array<FielderController*, kFielderCount>& byPosition)
{
    byPosition_ = byPosition;
    fielderControllers.clear();
    for (P pos : {P::Catcher, P::Pitcher, P::First, P::Second, P::Third, P::Shortstop, P::Left, P::Center, P::Right}) {
        if (FielderController* f = At(pos)) {
            fielderControllers.push_back(f);
        }
    }
}

/* announcements */

void GameSituation::OnGameStateChanged(GameState s)
{
    // InPlay hands out the roles and MidPitch covers the bases if a steal is on. EndPlay and
    // EndInning forget the holder, so that the next play doesn't begin with the last one's. Derby
    // sets a flag that switches off role giving and the end-of-play test.
    switch (s) {
    case GameState::InPlay: AssignInPlayRoles(); break;
    case GameState::MidPitch:
        if (GameManager::Instance && GameManager::Instance->steal) {
            StealInProgress();
        }
        break;
    case GameState::Steal:
        // The fielding catcher throws the pitch he holds.
        FielderWithBall = At(P::Catcher);
        break;
    case GameState::EndPlay:
    case GameState::EndInning: FielderWithBall = nullptr; break;
    case GameState::Derby: derby = true; break;
    default: break;
    }
}

void GameSituation::OnBallStateChanged(BallState s)
{
    if (s == BallState::Caught) {
        WhoCaughtBall();
    } else if (s == BallState::AtRest) {
        BallGrounded();
    }
}

// Finds the holder by his hasBall flag, which must therefore be set before the ball announces
// Caught. If nobody has the flag, FielderWithBall keeps its earlier value.
void GameSituation::WhoCaughtBall()
{
    for (FielderController* f : fielderControllers) {
        if (f->hasBall) {
            FielderWithBall = f;
        }
    }
}

/* roles when the ball is put in play */

void GameSituation::AssignInPlayRoles()
{
    if (derby) {
        return;
    }
    // The battery's first roles; the tables' roles then stand over them.
    InitCatcher();
    // This comes before the ball is looked up, so the pitcher and catcher have roles even when
    // there is no ball to read.
    InitPitcher();
    const BallController* ball = BallController::Instance.get();
    if (ball == nullptr) {
        return;
    }
    BattedBall b;
    b.trajectory = ball->hitTrajectory;
    b.vx = ball->vx;
    b.landing = ball->landingPosition;
    b.pitcherTakes = ShouldPitcherTargetBall();
    b.catcherTakes = ShouldCatcherTargetBall();
    b.mifTakes = ShouldMifTargetBall();
    const Field* field = Field::Instance.get();
    // Without a field both limits are 0: a pop-up landing at any y above 0 then counts as deep,
    // and none counts as central, because no x is both above and below 0.
    const PopupLimits limits{field != nullptr ? field->popupDeepY : 0, field != nullptr ? field->popupCentralX : 0};
    // The roles are applied in list order, and a fielder may appear more than once. The later role
    // resets the main role flags and the state, so it is the one he ends up playing.
    for (const RoleAssignment& a : RolesInPlay(b, limits)) {
        if (FielderController* f = At(a.who)) {
            Give(*f, a.role);
        }
    }
    EnsureSomeoneOnTheBall();
}

// Looks for a visible fielder already going for the ball and returns at the first one found. Only
// when the whole list has none does the one nearest the landing point get the ball.
void GameSituation::EnsureSomeoneOnTheBall()
{
    const BallController* ball = BallController::Instance.get();
    // Only trajectories 1 to 4 have a role table; for others nobody is expected to chase.
    if (ball == nullptr || ball->hitTrajectory < 1 || ball->hitTrajectory > 4) {
        return;
    }
    FielderController* nearest = nullptr;
    float best = 0;
    for (FielderController* f : fielderControllers) {
        // The visibility test comes before the targettingBall test, so a hidden fielder who was
        // given the ball doesn't count as someone going for it.
        if (!f->node().ActiveInHierarchy()) {
            continue;
        }
        if (f->targettingBall) {
            return;
        }
        const float d = engine::Distance(f->Where(), ball->landingPosition);
        if (nearest == nullptr || d < best) {
            nearest = f;
            best = d;
        }
    }
    if (nearest != nullptr) {
        unattendedBalls += 1;
        engine::Log("nobody was sent after the ball: the nearest fielder takes it");
        targetBall(*nearest);
    }
}

// Tests the landing point against the zone's bounds, not its exact outline. Without a ball the
// answer is false, so the pitcher, catcher and middle infielders fall back to their other roles.
bool GameSituation::LandsIn(const engine::Shape& zone) const
{
    return BallController::Instance && zone.Bounds().Contains(BallController::Instance->landingPosition);
}

bool GameSituation::ShouldPitcherTargetBall() const { return Field::Instance && LandsIn(Field::Instance->pitcherZone); }

bool GameSituation::ShouldCatcherTargetBall() const { return Field::Instance && LandsIn(Field::Instance->CatcherZone); }

bool GameSituation::ShouldMifTargetBall() const
{
    return Field::Instance && LandsIn(Field::Instance->infielderCutoff);
}

void GameSituation::InitCatcher()
{
    if (!derby && At(P::Catcher) != nullptr) {
        coverHome(*At(P::Catcher));
    }
}

void GameSituation::InitPitcher()
{
    if (!derby && At(P::Pitcher) != nullptr) {
        backupHome(*At(P::Pitcher));
    }
}

// First, second and third each cover their own base. The pitcher and catcher keep the roles they
// have, since the catcher is needed for the throw.
void GameSituation::StealInProgress()
{
    for (auto [pos, base] : {std::pair{P::First, 1}, std::pair{P::Second, 2}, std::pair{P::Third, 3}}) {
        if (FielderController* f = At(pos)) {
            Cover(*f, base);
        }
    }
}

/* the role assignments: each writes only the flags it names */

void GameSituation::SendTo(FielderController& f, engine::Node* point, FielderState s)
{
    // With no point to go to, the old target stands and the new state is still entered.
    if (point != nullptr) {
        f.target = point->WorldPosition();
    }
    f.UpdateFielderState(s, FielderSubState::inProgress);
}

// Makes covering the fielder's one active role. The flags for single bases only add up here: a man
// sent to 2 and later to 3 has both cover2nd and cover3rd set, while _base holds the latest, 3.
// Home is base 4.
void GameSituation::Cover(FielderController& f, int base)
{
    f.targettingBall = f.isCutoff = f.isBackingUp = false;
    f.coveringBase = true;
    f.cover1st = f.cover1st || base == 1;
    f.cover2nd = f.cover2nd || base == 2;
    f.cover3rd = f.cover3rd || base == 3;
    f.coverHome = f.coverHome || base == 4;
    f._base = base;
    SendTo(f, Field::Instance ? Field::Instance->BasePoint(base) : nullptr, FielderState::RunToBase);
}

void GameSituation::cover1st(FielderController& f) { Cover(f, 1); }
void GameSituation::cover2nd(FielderController& f) { Cover(f, 2); }
void GameSituation::cover3rd(FielderController& f) { Cover(f, 3); }
void GameSituation::coverHome(FielderController& f) { Cover(f, 4); }

// Aims first at the landing point; once the ball is on the ground, fielderRun::Run moves the
// target along with its shadow. The flags for single bases stay set, but CoversBase ignores them
// while coveringBase is off.
void GameSituation::targetBall(FielderController& f)
{
    f.isCutoff = f.coveringBase = f.isBackingUp = false;
    f.targettingBall = true;
    if (BallController::Instance) {
        f.target = BallController::Instance->landingPosition;
    }
    f.UpdateFielderState(FielderState::RunToBall, FielderSubState::inProgress);
}

void GameSituation::BackUp(FielderController& f, engine::Node* spot)
{
    f.isCutoff = f.coveringBase = f.targettingBall = false;
    f.isBackingUp = true;
    SendTo(f, spot, FielderState::RunToPosition);
}

void GameSituation::backupHome(FielderController& f) { BackUp(f, Field::Instance ? Field::Instance->backupHome : nullptr); }

void GameSituation::backupFirst(FielderController& f)
{
    BackUp(f, Field::Instance ? Field::Instance->backupFirst : nullptr);
}

void GameSituation::backupThird(FielderController& f)
{
    BackUp(f, Field::Instance ? Field::Instance->backupThird : nullptr);
}

// Shared by the three relay roles, which differ only in the FielderController method passed as
// setSpot. It is called before the state changes, so the spot is settled when the run begins.
// isCutoff is not written here, though getThrowTarget later reads it to choose the relay man.
void GameSituation::Relay(FielderController& f, void (FielderController::*setSpot)())
{
    f.coveringBase = f.isBackingUp = f.targettingBall = false;
    (f.*setSpot)();
    f.UpdateFielderState(FielderState::RunToPosition, FielderSubState::inProgress);
}

void GameSituation::LfCutoff(FielderController& f) { Relay(f, &FielderController::SetLfCutoff); }
void GameSituation::CfCutoff(FielderController& f) { Relay(f, &FielderController::SetCfCutoff); }
void GameSituation::RfCutoff(FielderController& f) { Relay(f, &FielderController::SetRfCutoff); }

void GameSituation::HaltOutfielder(FielderController& f)
{
    f.targettingBall = false;
    f.UpdateFielderState(FielderState::Idle, FielderSubState::inProgress);
}

void GameSituation::Give(FielderController& f, FielderRole role)
{
    switch (role) {
    case FielderRole::CoverFirst: cover1st(f); break;
    case FielderRole::CoverSecond: cover2nd(f); break;
    case FielderRole::CoverThird: cover3rd(f); break;
    case FielderRole::CoverHome: coverHome(f); break;
    case FielderRole::Ball: targetBall(f); break;
    case FielderRole::BackupHome: backupHome(f); break;
    case FielderRole::LfRelay: LfCutoff(f); break;
    case FielderRole::CfRelay: CfCutoff(f); break;
    case FielderRole::RfRelay: RfCutoff(f); break;
    }
}

/* the zones */

void GameSituation::ReassignMIF()
{
    // Only a fielder still going for the ball: the one who took it (the
    // caught ball's shadow leaves the zone as it is hidden) holds or throws it.
    const auto goingForTheBall = [](const FielderController* f) {
        return f != nullptr && f->targettingBall && !f->hasBall && f->state != FielderState::Throw;
    };
    // The shortstop turns into the left field relay and the second baseman into the right field
    // one, matching the relays the role tables give them.
    if (FielderController* ss = At(P::Shortstop); goingForTheBall(ss)) {
        LfCutoff(*ss);
    }
    if (FielderController* second = At(P::Second); goingForTheBall(second)) {
        RfCutoff(*second);
    }
    if (FielderController* third = At(P::Third); third != nullptr && third->targettingBall && !third->hasBall) {
        cover3rd(*third);
    }
}

void GameSituation::ReassignPitcher()
{
    if (At(P::Pitcher) != nullptr) {
        backupHome(*At(P::Pitcher));
    }
}

void GameSituation::ReassignCatcher()
{
    if (At(P::Catcher) != nullptr) {
        coverHome(*At(P::Catcher));
    }
}

/* outs and the end of a play */

void GameSituation::OutRecorded()
{
    // Without a RunnerQueries object the count is taken as zero, here and in CheckForZeroRunners.
    if (runners == nullptr || runners->RunnerCount() == 0) {
        IdleFielders(FielderSubState::none);
    }
}

void GameSituation::IdleFielders(FielderSubState sub)
{
    for (FielderController* f : fielderControllers) {
        f->UpdateFielderState(FielderState::Idle, sub);
    }
}

bool GameSituation::AreRunnersRunning() const { return runners != nullptr && runners->AreRunnersRunning(); }

void GameSituation::FixedUpdate()
{
    const GameManager* gm = GameManager::Instance.get();
    // After the third out the state machine ends the play with the half.
    if (gm == nullptr || derby || gm->halfOver() || (gm->state != GameState::InPlay && gm->state != GameState::Steal)) {
        return;
    }
    // The runner check goes first because it idles the fielders, and the end-of-play test right
    // after it reads their states. During a steal it is skipped.
    if (gm->state == GameState::InPlay) {
        CheckForZeroRunners();
    }
    CheckForEndPlayState();
}

void GameSituation::CheckForZeroRunners()
{
    if (runners == nullptr || runners->RunnerCount() == 0) {
        IdleFielders(FielderSubState::inProgress);
    }
}

bool GameSituation::CheckAllFieldersIdle() const
{
    for (const FielderController* f : fielderControllers) {
        if (f->state != FielderState::Idle) {
            return false;
        }
    }
    return true;
}

// Needs every fielder idle, then decides by the ball. If it is loose, someone is sent for it and
// the play goes on; if it is held and no runner is advancing, the play ends. While a throw is in
// the air neither happens, and the next physics step asks again. FixedUpdate has already made sure
// that there is a GameManager.
void GameSituation::CheckForEndPlayState()
{
    const BallController* ball = BallController::Instance.get();
    allFieldersIdle = CheckAllFieldersIdle();
    const bool held = ball != nullptr && ball->state == BallState::Held;
    // An overthrow stays a throw in flight while it rolls on: it is loose too.
    const bool inFlight = ball != nullptr && ball->state == BallState::Thrown && !ball->overthrown;
    if (allFieldersIdle && ball != nullptr && !held && !inFlight) {
        HandleLooseBall();
        // The fielder just sent is no longer idle, so the answer taken above is out of date.
        allFieldersIdle = false;
    }
    if (allFieldersIdle && held && (runners == nullptr || !runners->AnyRunnerAdvancing())) {
        GameManager::Instance->UpdateGameState(GameState::EndPlay);
    }
}

// Writes the state directly instead of through UpdateFielderState, so the holder's substate,
// target and role flags are left as they were.
void GameSituation::CancelThrowAndRunToBase()
{
    if (FielderWithBall != nullptr) {
        FielderWithBall->state = FielderState::RunToBase;
    }
}

}  // namespace pennantry
