/*
 * Turns pointer presses on the two runner buttons into flags that stay set until release, EndPlay
 * or PrePitch, and passes each press on to the runner manager at once.
 */
#include "field/runners/runner_buttons.h"

#include "field/defence/game_situation.h"
#include "field/game/game_manager.h"
#include "field/runners/runner_manager.h"

namespace pennantry {

/* the hold buttons */

void RunnerHoldButton::Awake()
{
    Clear();
    subscription_ = GameManager::OnGameStateChanged.Subscribe([this](GameState s) {
        // A finger still down when the play ends no longer counts: the flag is set again only by a
        // new press.
        if (s == GameState::EndPlay || s == GameState::PrePitch) {
            Clear();
        }
    });
}

void RunnerHoldButton::OnDestroy() { subscription_.Reset(); }

void RunnerHoldButton::OnPointerUp(const engine::PointerEvent&) { Clear(); }

void runForwards::Awake()
{
    Instance.Publish(this);
    // The override replaces the base Awake, so without this call the flag would not be cleared
    // between plays.
    RunnerHoldButton::Awake();
}

void runForwards::OnPointerDown(const engine::PointerEvent&)
{
    canAdvance = true;
    if (RunnerManager::Instance) {
        RunnerManager::Instance->TagUpCheck();
    }
    // The fielder holding the ball throws at once.
    if (GameSituation::Instance) {
        GameSituation::Instance->FielderThrowInterupt();
    }
}

void runBackwards::Awake()
{
    Instance.Publish(this);
    RunnerHoldButton::Awake();
}

void runBackwards::OnPointerDown(const engine::PointerEvent&)
{
    goBack = true;
    if (RunnerManager::Instance) {
        RunnerManager::Instance->SendRunnersBack();
    }
}

}  // namespace pennantry
