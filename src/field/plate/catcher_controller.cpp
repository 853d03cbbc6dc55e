#include "field/plate/catcher_controller.h"

#include "engine/physics/tags.h"
#include "engine/scene/node.h"
#include "field/game/game_manager.h"
#include "field/plate/pitch_traverse_trajectory.h"

namespace pennantry {

void CatcherController::Awake()
{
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
    if (gm == nullptr || gm->state != GameState::MidPitch) {
        return;
    }
    // The ball's own catch (hidden, Caught then Held) comes with the ball.
    gm->UpdateGameState(GameState::PostPitch);
}

void CatcherController::StandInFielder()
{
    if (catcherFielder == nullptr) {
        return;
    }
    if (catcher != nullptr) {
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
            // The fielding catcher takes the ball and throws to the base once
            // the fielders are in the scene.
            StandInFielder();
            break;
        case GameState::InPlay:
            // The defensive coordinator sends him after the ball once it is in the scene.
            StandInFielder();
            break;
        case GameState::EndPlay:
            if (catcher != nullptr) {
                catcher->SetActive(true);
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
