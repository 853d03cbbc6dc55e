// What the field's edges do to the ball: the walls, poles, the home-run
// line and the foul, outfield and out-of-bounds lines, the landing and the
// rest.
#include <cmath>

#include "field/ball/ball_controller.h"
#include "field/ball/homerun_distance.h"
#include "field/game/game_cues.h"
#include "field/game/game_manager.h"
#include "field/runners/runner_manager.h"
#include "league/season/achievements.h"

namespace pennantry {

namespace {

// What a rebound keeps of the speed.
constexpr float kWallRebound = 0.3f;
constexpr float kPoleRebound = 0.1f;

// Every runner two bases on, the batter-runner to second.
void RunnersGetTwoBases()
{
    if (RunnerManager::Instance) {
        RunnerManager::Instance->GroundRuleDouble();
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
            RunnersGetTwoBases();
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
            RunnersGetTwoBases();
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
    // Every runner, the batter-runner with them, trots round and scores at
    // home plate; the runs go to the batter who hit it.
    gm->Homerun();
    if (RunnerManager::Instance) {
        RunnerManager::Instance->Homerun();
    }
    HomeRunHaltBall();
    RaiseCue(CueKind::Sound, "PlayAudioHomer");
}

void BallController::GroundRuleDoubleHit()
{
    GameManager* gm = Game();
    if (gm == nullptr || gm->state != GameState::InPlay) {
        return;
    }
    RunnersGetTwoBases();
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
        // The fielders go and get it; the coordinator ends the play.
        break;
    case GameState::Homerun:
        // The trot's last run ends the play; a ball at rest only ends a
        // home run with nobody left to trot.
        if (RunnerManager::Instance == nullptr || RunnerManager::Instance->RunnerCount() == 0) {
            RequestEndOfPlay();
        }
        break;
    case GameState::Foul:
        // Gone foul while rolling and still without a bounce since.
        BallLanded();
        break;
    default: break;
    }
}

/* the ball's own end of a play, once */

void BallController::RequestEndOfPlay()
{
    if (playEndRequested_ || Game() == nullptr) {
        return;
    }
    playEndRequested_ = true;
    Game()->UpdateGameState(GameState::EndPlay);
}

}  // namespace pennantry
