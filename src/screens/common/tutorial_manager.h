#pragma once

#include <array>

#include "engine/scene/component.h"
#include "league/core/global_settings.h"

namespace engine {
class Node;
}

namespace pennantry {

// The first-run walkthrough of the hub: one panel at a time, from the
// greeting to play. Every entry to the hub after the first moves it on by one
// panel, and so does each panel's Next; a finished walkthrough shows nothing.
// Its progress lives in the app-wide settings, so it outlasts the hub.
class TutorialManager : public engine::Component {
public:
    static constexpr size_t kPanels = 9;

    // The hub was entered.
    void Awake() override;

    // The panels' Next: hides the panel of `state`, shows the next one and
    // records it. At play there is nothing further and nothing changes.
    void ContinueTutorial();
    // The last panel's button: the walkthrough is done and goes away.
    void TutorialCompleted();

    // The panel shown for a state (Greeting, TeamInfo, TeamInfo2, Bytes,
    // FrontOffice, Roster, Summary, Settings, Play).
    engine::Node*& Panel(TutorialState s) { return panels[static_cast<size_t>(s)]; }

    GlobalSettings* globalSettings = nullptr;
    // The walkthrough as a whole, and the holder of its panels.
    engine::Node* tManager = nullptr;
    engine::Node* tCanvasParent = nullptr;
    std::array<engine::Node*, kPanels> panels{};
    TutorialState state = TutorialState::greetings;
    // The front-office and roster panels were passed.
    bool foComplete = false;
    bool rosterComplete = false;

private:
    void Hide();
};

}  // namespace pennantry
