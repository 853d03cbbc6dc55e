/*
 * Steps through a screen's help panels by hiding one and showing the next, or hides the whole
 * list. Awake decides from the settings what shows, so the pointers and panels must be filled in
 * before it runs. Closing the help leaves the settings unchanged.
 */
#include "screens/common/tutorial.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "league/core/global_settings.h"

namespace pennantry {

void Tutorial::Awake()
{
    if (gSettings == nullptr || tutorialParent == nullptr || tutorial == nullptr || tutorialGOs.empty()) {
        throw std::runtime_error("Tutorial is missing its settings or panels");
    }
    if (gSettings->tutorialComplete) {
        Close();
    } else if (gSettings->tutorialInitiated) {
        // at() throws if currentStep was set outside the list.
        tutorialGOs.at(static_cast<size_t>(currentStep))->SetActive(true);
        tutorialParent->SetActive(true);
    }
}

void Tutorial::ContinueTutorial(int done)
{
    const size_t next = static_cast<size_t>(currentStep) + 1;
    // Past the last panel there is nothing to show: the help closes instead.
    if (done == 1 || next >= tutorialGOs.size()) {
        Close();
        return;
    }
    tutorialGOs[static_cast<size_t>(currentStep)]->SetActive(false);
    currentStep = static_cast<int>(next);
    tutorialGOs[next]->SetActive(true);
}

void Tutorial::Close()
{
    tutorialParent->SetActive(false);
    tutorial->SetActive(false);
}

}  // namespace pennantry
