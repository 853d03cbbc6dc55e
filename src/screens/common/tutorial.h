#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace pennantry {

class GlobalSettings;

// A screen's help list: its panels one after another while the first-run
// walkthrough is under way (begun and not finished); nothing otherwise.
class Tutorial : public engine::Component {
public:
    // The screen was entered.
    void Awake() override;
    // The panels' button: 1 closes the help, any other value shows the next
    // panel (the last panel passes 1).
    void ContinueTutorial(int done);

    GlobalSettings* gSettings = nullptr;
    // The panel shown.
    int currentStep = 0;
    // The holder of the panels, and the help as a whole.
    engine::Node* tutorialParent = nullptr;
    engine::Node* tutorial = nullptr;
    std::vector<engine::Node*> tutorialGOs;

private:
    void Close();
};

}  // namespace pennantry
