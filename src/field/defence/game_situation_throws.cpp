// The coordinator's throws: who a fielder throws to, the relay man, and the
// chase of a loose ball.
#include "engine/scene/node.h"
#include "field/ball/ball_controller.h"
#include "field/defence/defence_roles.h"
#include "field/defence/field.h"
#include "field/defence/fielder_controller.h"
#include "field/defence/game_situation.h"
#include "field/defence/throw.h"
#include "field/game/game_manager.h"
#include "league/player/player.h"

namespace pennantry {

using P = FielderPosition;

namespace {

// Relay men are used when they stand at least this share of the way to the
// base's fielder, by a thrower rated at most kRelayArmLimit.
constexpr float kRelayShare = 0.75f;
constexpr int kRelayArmLimit = 7;

// coveringBase is checked first because the single-base flags can outlast the role. A shortstop
// who covered second and was then sent after the ball still has cover2nd set, yet must not be
// thrown to there.
bool CoversBase(const FielderController* f, int base)
{
    if (f == nullptr || !f->coveringBase) {
        return false;
    }
    switch (base) {
    case 1: return f->cover1st;
    case 2: return f->cover2nd;
    case 3: return f->cover3rd;
    case 4: return f->coverHome;
    default: return false;
    }
}

}  // namespace

// Aims the throw and puts the receiver into Catching. His state has to be read before it is
// overwritten, as it tells whether he is still running to his base. Without a Throw instance he is
// left as he was.
void GameSituation::ThrowAt(FielderController& f)
{
    Throw* t = Throw::Instance.get();
    if (t == nullptr) {
        return;
    }
    // A receiver still on his way to a base is thrown to at the base.
    if (f.state == FielderState::RunToBase && f.substate == FielderSubState::inProgress) {
        t->SetTargetPoint(&f.node(), f.target);
    } else {
        t->SetTarget(&f.node());
    }
    f.UpdateFielderState(FielderState::Catching, FielderSubState::inProgress);
}

void GameSituation::HolderRuns(int base)
{
    FielderController* holder = FielderWithBall;
    if (holder == nullptr) {
        return;
    }
    // He carries the ball there himself: no throw.
    Cover(*holder, base);
    // This follows Cover because a holder who is deciding has already let go of the flag; it must
    // be back on for the others to see him as the holder.
    holder->hasBall = true;
}

// Chooses what the fielder at pos does with the ball, the first matching case winning: no runners,
// the catcher on a steal, two outs, then the ordinary throw. Outfielders go through a relay man
// where the case allows it, and the others throw to a base.
void GameSituation::getThrowTarget(FielderPosition pos)
{
    const GameManager* gm = GameManager::Instance.get();
    if (runners == nullptr || runners->RunnerCount() == 0) {
        if (FielderWithBall != nullptr) {
            FielderWithBall->UpdateFielderState(FielderState::Idle, FielderSubState::none);
        }
        // Receivers still waiting for a throw are released too. One left in Catching would keep
        // CheckAllFieldersIdle false and the play could not end.
        for (FielderController* f : fielderControllers) {
            if (f->state == FielderState::Catching) {
                f->UpdateFielderState(FielderState::Idle, FielderSubState::none);
            }
        }
        return;
    }
    const bool steal = gm != nullptr && gm->state == GameState::Steal;
    if (pos == P::Catcher && steal) {
        const int next = runners->LastRunnerNextBase();
        Throw* t = Throw::Instance.get();
        // A runner making for home comes to the catcher, so he keeps the ball and covers the plate
        // instead of throwing.
        if (next == 4) {
            if (FielderController* c = At(P::Catcher)) {
                c->hasBall = true;
                coverHome(*c);
            }
            return;
        }
        // The throw is aimed at the base itself, whoever is covering it. Any other next base falls
        // through to the ordinary choice below.
        if ((next == 3 || next == 2) && t != nullptr && Field::Instance) {
            t->SetTarget(Field::Instance->BasePoint(next));
            return;
        }
    }
    const int lead = runners->WhatIsLeadRunnerTarget();
    if (gm != nullptr && gm->outs == 2 && !steal) {
        // One base beyond the lead runner's target, with home as the limit: a target of 2 gives 3,
        // and 4 stays 4.
        const int leadBase = lead < 4 ? lead + 1 : lead;
        FielderController* ss = At(P::Shortstop);
        FielderController* second = At(P::Second);
        FielderController* thrower = At(pos);
        switch (pos) {
        case P::Left:
            if (thrower != nullptr && ss != nullptr) {
                OutfieldThrow(*thrower, *ss, leadBase);
            }
            return;
        case P::Right:
            if (thrower != nullptr && second != nullptr) {
                OutfieldThrow(*thrower, *second, leadBase);
            }
            return;
        case P::Center: {
            // Either middle infielder may be the relay for center field: the shortstop if he is
            // marked as the cutoff, otherwise the second baseman.
            FielderController* relay = ss != nullptr && ss->isCutoff ? ss : second;
            if (thrower != nullptr && relay != nullptr) {
                OutfieldThrow(*thrower, *relay, leadBase);
            }
            return;
        }
        default:
            if (FielderWithBall != nullptr && FielderWithBall->isCutoff) {
                SetThrowTarget(lead);
            }
            SetThrowTarget(runners->GetEasiestOut());
            return;
        }
    }
    // With fewer than two outs, or on a steal, an outfielder throws to his relay man without
    // weighing arm or distance. The infield, pitcher and catcher throw for the lead runner's base.
    switch (pos) {
    case P::Left:
        if (FielderController* ss = At(P::Shortstop)) {
            ThrowAt(*ss);
        }
        break;
    case P::Center: {
        FielderController* ss = At(P::Shortstop);
        FielderController* relay = ss != nullptr && ss->isCutoff ? ss : At(P::Second);
        if (relay != nullptr) {
            ThrowAt(*relay);
        }
        break;
    }
    case P::Right:
        if (FielderController* second = At(P::Second)) {
            ThrowAt(*second);
        }
        break;
    default: SetThrowTarget(lead); break;
    }
}

void GameSituation::OutfieldThrow(FielderController& thrower, FielderController& relay, int leadBase)
{
    // A thrower without a player record counts as arm 0, which is within the limit for using a
    // relay.
    const int arm = thrower.p != nullptr ? thrower.p->defense : 0;
    if (ShouldIThrowToCutoff(arm, thrower.node(), relay.node(), leadBase)) {
        ThrowAt(relay);
    } else {
        SetThrowTarget(leadBase);
    }
}

// Compares the thrower's distance to the relay man with his distance to the fielder who stands for
// the base. With that fielder 40 away, a relay at 30 gives 0.75 and is used, while one at 29 gives
// 0.725 and is passed over. An arm of 8 or more never uses one.
bool GameSituation::ShouldIThrowToCutoff(int ThrowAttribute, const engine::Node& thrower,
                                         const engine::Node& preferredCutoff, int leadBase) const
{
    if (ThrowAttribute > kRelayArmLimit) {
        return false;
    }
    const P refPos = leadBase == 1 ? P::First : leadBase == 2 ? P::Second : leadBase == 3 ? P::Third : P::Catcher;
    const FielderController* ref = At(refPos);
    if (ref == nullptr) {
        return false;
    }
    const float toReference = GroundDistance(thrower, ref->node());
    // Rules out a zero distance before the division; written this way it turns away a NaN as well.
    if (!(toReference > 0)) {
        return false;
    }
    return GroundDistance(thrower, preferredCutoff) / toReference >= kRelayShare;
}

// Finds the receiver for a base and throws to him, or has him run if he is the holder. First and
// home go to the first baseman and catcher without asking whether they are covering; second and
// third look for a man who is.
void GameSituation::SetThrowTarget(int leadBase)
{
    // The holder has let go of the ball as he decides (hasBall is off):
    // the receiver who is the holder himself carries it to the base.
    const auto throwOrRun = [this](FielderController* f, int base) {
        if (f->hasBall || f == FielderWithBall) {
            HolderRuns(base);
        } else {
            ThrowAt(*f);
        }
    };
    switch (leadBase) {
    case 1:
        if (FielderController* first = At(P::First)) {
            throwOrRun(first, 1);
        }
        break;
    case 2:
        if (CoversBase(At(P::Second), 2)) {
            throwOrRun(At(P::Second), 2);
        } else if (CoversBase(At(P::Shortstop), 2)) {
            throwOrRun(At(P::Shortstop), 2);
        }
        break;
    case 3:
        if (CoversBase(At(P::Third), 3)) {
            throwOrRun(At(P::Third), 3);
        } else if (CoversBase(At(P::Pitcher), 3)) {
            throwOrRun(At(P::Pitcher), 3);
        } else if (FielderController* third = At(P::Third)) {
            // He is sent to the base before the throw, so that ThrowAt finds him on the run and
            // aims at third, not at where he stands now.
            cover3rd(*third);
            throwOrRun(third, 3);
        }
        break;
    case 4:
        if (FielderController* c = At(P::Catcher)) {
            throwOrRun(c, 4);
        }
        break;
    default: break;
    }
}

void GameSituation::FielderThrowInterupt()
{
    if (FielderWithBall != nullptr) {
        FielderWithBall->ThrowBallRunnerAdvancing();
    }
}

// Sends the nearest visible fielder to where the ball is now, not to where it was due to land.
// CheckForEndPlayState calls this when everyone is idle and the ball is neither held nor in
// flight.
void GameSituation::HandleLooseBall()
{
    const BallController* ball = BallController::Instance.get();
    if (ball == nullptr || ball->ball == nullptr) {
        return;
    }
    const engine::Vec2 at = ball->ball->WorldPosition();
    // Only a fielder who can move may be sent: a hidden one (the fielding
    // pitcher during a steal) would leave the ball lying for ever.
    FielderController* nearest = nullptr;
    float best = 0;
    const auto consider = [&](FielderController* f) {
        if (f == nullptr || !f->node().ActiveInHierarchy()) {
            return;
        }
        const float d = engine::Distance(f->Where(), at);
        if (nearest == nullptr || d < best) {
            nearest = f;
            best = d;
        }
    };
    // The pitcher is also in the list below; asking him first gives him the ball when another
    // fielder is equally near.
    consider(At(P::Pitcher));
    for (FielderController* f : fielderControllers) {
        consider(f);
    }
    if (nearest == nullptr) {
        return;
    }
    nearest->isCutoff = nearest->coveringBase = false;
    nearest->targettingBall = true;
    nearest->target = at;
    nearest->UpdateFielderState(FielderState::RunToBall, FielderSubState::inProgress);
}

// A ball that has come to rest won't reach those waiting to catch it, so each of them goes after
// it. targetBall aims at the landing point, and the run then corrects this to the resting ball's
// shadow.
void GameSituation::BallGrounded()
{
    for (FielderController* f : fielderControllers) {
        if (f->state == FielderState::Catching) {
            targetBall(*f);
        }
    }
}

}  // namespace pennantry
