#include "field/plate/catcher_controller.h"

#include "engine/physics/tags.h"
#include "engine/scene/node.h"
#include "field/ball/ball_controller.h"
#include "field/defence/fielder_controller.h"
#include "field/game/game_manager.h"
#include "field/plate/pitch_traverse_trajectory.h"

namespace pennantry {

void CatcherController::Awake()
{
    // PrePitch returns the node to this position, so it must already stand at its spot when it
    // wakes.
    idlePosition = node().position;
    subscription_ = GameManager::OnGameStateChanged.Subscribe([this](GameState s) { OnGameStateChanged(s); });
}

void CatcherController::OnDestroy() { subscription_.Reset(); }

void CatcherController::OnTriggerEnter(engine::Node& other)
{
    if (other.tag != engine::kTagBall) {
        return;
    }
    GameManager* gm = GameManager::Instance.get();
    // Once contact or an earlier catch has ended MidPitch, a ball touching the box changes
    // nothing.
    if (gm == nullptr || gm->state != GameState::MidPitch) {
        return;
    }
    if (BallController::Instance) {
        // The ball is told first, so whatever reacts to PostPitch runs after Caught.
        BallController::Instance->Caught();
    }
    gm->UpdateGameState(GameState::PostPitch);
}

void CatcherController::StandInFielder()
{
    if (catcherFielder == nullptr) {
        return;
    }
    if (catcher != nullptr) {
        // World positions are used, so the two figures need not share a parent.
        catcherFielder->SetWorldPosition(catcher->WorldPosition());
        catcher->SetActive(false);
    }
    catcherFielder->SetActive(true);
}

void CatcherController::OnGameStateChanged(GameState state)
{
    switch (state) {
        case GameState::PrePitch:
            node().position = idlePosition;
            break;
        case GameState::PostPitch:
            if (pitchTraverseTrajectory::Instance) {
                pitchTraverseTrajectory::Instance->Stop();
            }
            break;
        case GameState::Steal:
            // The fielding catcher has the pitch and throws to the base.
            StandInFielder();
            if (catcherFielderController != nullptr) {
                // He must hold the ball before he is asked to throw it.
                catcherFielderController->hasBall = true;
                catcherFielderController->CatcherThrowOutStealingRunner();
            }
            break;
        case GameState::InPlay:
            // The defensive coordinator gives him his role; in the derby
            // nobody fields and he stays crouched.
            if (!(GameManager::Instance && GameManager::Instance->homerunderby)) {
                StandInFielder();
            }
            break;
        case GameState::EndPlay:
            if (catcher != nullptr) {
                catcher->SetActive(true);
            }
            if (catcherFielderController != nullptr) {
                // Cleared so that a ball held from a steal is not carried into the next play.
                catcherFielderController->hasBall = false;
            }
            if (catcherFielder != nullptr) {
                catcherFielder->SetActive(false);
            }
            break;
        default:
            break;
    }
}

}  // namespace pennantry
