/*
 * Moves the walkthrough from panel to panel and writes its progress to the settings. Awake tells a
 * finished, a running and a first visit apart, and ContinueTutorial serves both the later visits
 * and the Next button.
 */
#include "screens/common/tutorial_manager.h"

#include <stdexcept>

#include "engine/scene/node.h"

namespace pennantry {

void TutorialManager::Awake()
{
    if (globalSettings == nullptr || tManager == nullptr || tCanvasParent == nullptr) {
        throw std::runtime_error("TutorialManager is missing its settings or panels");
    }
    for (engine::Node* panel : panels) {
        if (panel == nullptr) {
            throw std::runtime_error("TutorialManager is missing a panel");
        }
    }
    if (globalSettings->tutorialComplete) {
        Hide();
        return;
    }
    if (globalSettings->tutorialInitiated) {
        // The settings hold the panel shown last, so the step that follows moves past it.
        state = globalSettings->tutorialState;
        ContinueTutorial();
        return;
    }
    tCanvasParent->SetActive(true);
    Panel(TutorialState::greetings)->SetActive(true);
    globalSettings->tutorialInitiated = true;
    state = TutorialState::greetings;
}

void TutorialManager::ContinueTutorial()
{
    if (state == TutorialState::play) {
        return;
    }
    const auto next = static_cast<TutorialState>(static_cast<int>(state) + 1);
    Panel(state)->SetActive(false);
    Panel(next)->SetActive(true);
    // Both flags test the panel being left, so they must be updated before `state` moves on. The
    // || keeps a flag set once it is true.
    foComplete = foComplete || state == TutorialState::frontOffice;
    rosterComplete = rosterComplete || state == TutorialState::roster;
    state = next;
    tCanvasParent->SetActive(true);
    globalSettings->tutorialState = state;
}

void TutorialManager::TutorialCompleted()
{
    globalSettings->tutorialComplete = true;
    Hide();
}

void TutorialManager::Hide()
{
    tManager->SetActive(false);
    tCanvasParent->SetActive(false);
}

}  // namespace pennantry
