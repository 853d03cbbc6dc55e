// What the field's edges do to the ball, and how a play ends while no
// fielder plays the ball: the walls, poles, the home-run line and the foul,
// outfield and out-of-bounds lines, the landing and the rest.
#include <cmath>

#include "field/ball/ball_controller.h"
#include "field/ball/homerun_distance.h"
#include "field/game/game_cues.h"
#include "field/game/game_manager.h"
#include "league/season/achievements.h"

namespace pennantry {

namespace {

// What a rebound keeps of the speed.
constexpr float kWallRebound = 0.3f;
constexpr float kPoleRebound = 0.1f;

// Until the runners take the field the batter-runner of a fair ball or a
// ground-rule double stands on first, forced runners moving up.
void BatterReachesFirst(GameManager& gm)
{
    if (gm.runners != nullptr && gm.CurrentBatter() != nullptr) {
        gm.runners->Walk(gm.CurrentBatter());
    }
}

}  // namespace

/* the edges */

void BallController::collideWithWall()
{
    vx *= -kWallRebound;
    vy = -std::fabs(vy * kWallRebound);
    RaiseCue(CueKind::Sound, "PlayAudioBallHitWall");
}

void BallController::collideWithPole()
{
    vy = 0;
    vx *= -kPoleRebound;
    RaiseCue(CueKind::Sound, "PlayAudioBallHitWall");
    const bool inAir = !grounded;
    const bool counted = InGameState(GameState::InPlay);
    if (inAir) {
        HomerunHit();
    } else {
        GroundRuleDoubleHit();
    }
    RaiseCue(CueKind::Sound, "PlayMetalPipe");
    if (inAir && counted && !derby && Game() != nullptr && Game()->achievement != nullptr) {
        Game()->achievement->FoulPoleHomer();
    }
}

void BallController::CrossedHomeRunLine()
{
    if (state == BallState::Thrown) {
        return;
    }
    if (state == BallState::InAir) {
        HomerunHit();
    } else if (state == BallState::OnGround || hitGround) {
        GroundRuleDoubleHit();
    }
}

void BallController::Boundary(BallState bstate, bool OF, bool foul, bool OB)
{
    GameManager* gm = Game();
    if (gm == nullptr) {
        return;
    }
    const auto inPlay = [gm] { return gm->state == GameState::InPlay; };
    if (OF && inPlay()) {
        if (bstate == BallState::InAir) {
            HomerunHit();
        } else if (bstate == BallState::Thrown || bstate == BallState::OnGround) {
            BatterReachesFirst(*gm);
            if (bstate == BallState::OnGround) {
                RaiseCue(CueKind::Overlay, "AutomaticDouble");
            }
            gm->UpdateGameState(GameState::EndPlay);
        }
    }
    if (foul && inPlay() && (bstate == BallState::InAir || bstate == BallState::OnGround)) {
        FoulBall();
    }
    if (OB && inPlay()) {
        if (bstate == BallState::Thrown) {
            BatterReachesFirst(*gm);
            RaiseCue(CueKind::Overlay, "AutomaticDouble");
            gm->UpdateGameState(GameState::EndPlay);
        } else if (bstate == BallState::InAir || bstate == BallState::OnGround) {
            FoulBall();
        }
    }
}

void BallController::HomeRunHaltBall()
{
    if (derby && !AnyDerbyFlag()) {
        derbyHomerunRecorded = true;
        if (Game() != nullptr) {
            Game()->AddDerbyHr();
        }
    }
}

/* outcomes: each counts only while the ball is in play, so a ball that
   meets two edges (a pole and the line, the line twice) counts once */

void BallController::HomerunHit()
{
    GameManager* gm = Game();
    if (gm == nullptr || gm->state != GameState::InPlay) {
        return;
    }
    if (HomerunDistance::Instance) {
        HomerunDistance::Instance->CalculateHomerunDistance(landingPosition);
    }
    if (!gm->homerunderby) {
        // The trot is not run yet: the runners and the batter score at once,
        // before the home run moves the order on, so each run is credited to
        // the batter who hit it.
        if (gm->runners != nullptr) {
            gm->runners->HandleHomerunSkip();
        }
        gm->AddRun();
    }
    gm->Homerun();
    HomeRunHaltBall();
    RaiseCue(CueKind::Sound, "PlayAudioHomer");
}

void BallController::GroundRuleDoubleHit()
{
    GameManager* gm = Game();
    if (gm == nullptr || gm->state != GameState::InPlay) {
        return;
    }
    BatterReachesFirst(*gm);
    RaiseCue(CueKind::Sound, "PlayAudioDouble");
    gm->GroundRuleDouble();
}

void BallController::FoulBall()
{
    if (derby) {
        derbyFoul = true;
    }
    if (Game() != nullptr) {
        Game()->UpdateGameState(GameState::Foul);
    }
    RaiseCue(CueKind::Sound, "PlayAudioFoul");
}

/* the landing and the rest */

void BallController::BallLanded()
{
    GameManager* gm = Game();
    if (gm == nullptr || landingReported_) {
        return;
    }
    // A rolling ball touches down every few frames: only its first landing
    // after the call ends the play.
    if (derby) {
        landingReported_ = true;
        gm->UpdateGameState(GameState::EndPlay);
    } else if (gm->state == GameState::Foul) {
        landingReported_ = true;
        gm->FoulBallLanded();
    }
}

void BallController::BallCameToRest()
{
    GameManager* gm = Game();
    if (gm == nullptr || derby) {
        return;
    }
    switch (gm->state) {
    case GameState::InPlay:
        // No fielder takes it yet: a fair ball at rest puts the batter on first.
        BatterReachesFirst(*gm);
        gm->UpdateGameState(GameState::EndPlay);
        break;
    case GameState::Homerun: gm->UpdateGameState(GameState::EndPlay); break;
    case GameState::Foul:
        // Gone foul while rolling and still without a bounce since.
        BallLanded();
        break;
    default: break;
    }
}

}  // namespace pennantry
