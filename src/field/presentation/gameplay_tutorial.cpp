/*
 * Shows and hides the two tutorial cards as the game's state changes, and steps through the
 * simulation card's pages. The two completion calls may come in either order; the second one hides
 * the whole tutorial and sets the app-wide flag. Until then progress lives only in this component,
 * and Awake resets it.
 */
#include "field/presentation/gameplay_tutorial.h"

#include "engine/scene/node.h"
#include "field/game/game_manager.h"
#include "field/presentation/overlay_show.h"
#include "league/core/global_settings.h"

namespace pennantry {

using overlay_show::Show;

void GameplayTutorial::Awake()
{
    subscription_ = GameManager::OnGameStateChanged.Subscribe([this](GameState s) { OnStateChanged(s); });
    simTutorialComplete = controlsTutorialComplete = false;
    step = 0;
    Show(simTutorialParent, false);
    Show(controlsTutorialParent, false);
    // Every page starts hidden; the current one is shown when the Sim state first brings up its
    // card.
    for (engine::Node* s : simSteps) {
        Show(s, false);
    }
    // Without settings the tutorial counts as already done, here and in OnStateChanged.
    if (gSettings == nullptr || gSettings->tutorialComplete) {
        Show(tutorialManager, false);
    }
}

void GameplayTutorial::OnDestroy() { subscription_.Reset(); }

void GameplayTutorial::OnStateChanged(GameState s)
{
    // A card stays with what it explains: the controls until the pitch, the
    // simulation panel while it is up. Each comes back where it was left.
    const bool appWideDone = gSettings == nullptr || gSettings->tutorialComplete;
    switch (s) {
    case GameState::PrePitch:
        Show(simTutorialParent, false);
        if (!controlsTutorialComplete && !appWideDone) {
            Show(controlsTutorialParent, true);
        }
        break;
    case GameState::Sim:
        Show(controlsTutorialParent, false);
        if (!simTutorialComplete && !appWideDone) {
            Show(simTutorialParent, true);
            // step is not reset here, so a card hidden at step 1 comes back at step 1.
            ShowStep(true);
        }
        break;
    case GameState::MidPitch:
    case GameState::InPlay: Show(controlsTutorialParent, false); break;
    case GameState::EndSim:
    case GameState::Derby:
    case GameState::EndGame:
        Show(controlsTutorialParent, false);
        Show(simTutorialParent, false);
        break;
    default: break;
    }
}

void GameplayTutorial::ShowStep(bool shown)
{
    // The range check also covers an empty simSteps, where step 0 has no page to show.
    if (step >= 0 && step < static_cast<int>(simSteps.size())) {
        Show(simSteps[static_cast<size_t>(step)], shown);
    }
}

void GameplayTutorial::AdvanceSimTutorial()
{
    // The last step offers no Next; a stray call past it changes nothing.
    if (step + 1 >= static_cast<int>(simSteps.size())) {
        return;
    }
    // ShowStep acts on the current step, so the old page is hidden before step moves on. With
    // three pages, calls at steps 0 and 1 get here, while a call at step 2 has already returned.
    ShowStep(false);
    step += 1;
    ShowStep(true);
}

void GameplayTutorial::SimTutorialComplete()
{
    simTutorialComplete = true;
    Show(simTutorialParent, false);
    HideAllWhenComplete();
}

void GameplayTutorial::ControlsTutorialComplete()
{
    controlsTutorialComplete = true;
    Show(controlsTutorialParent, false);
    HideAllWhenComplete();
}

void GameplayTutorial::HideAllWhenComplete()
{
    if (!simTutorialComplete || !controlsTutorialComplete) {
        return;
    }
    Show(tutorialManager, false);
    // Without settings the tutorial is still hidden, but its completion is not recorded.
    if (gSettings != nullptr) {
        gSettings->tutorialComplete = true;
    }
}

}  // namespace pennantry
