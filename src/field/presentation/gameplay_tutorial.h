#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "field/game/game_state.h"

namespace engine {
class Node;
}

namespace pennantry {

class GlobalSettings;

// The played game's walkthrough: the controls before each pitch and the
// simulation panel during the simulated halves, shown in every game until
// both were completed once; then the app-wide tutorial flag is set and it
// never shows again. The controls card goes away while a pitch is played.
class GameplayTutorial : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    // The simulation walkthrough's Next, offered on every step but the last.
    void AdvanceSimTutorial();
    void SimTutorialComplete();
    void ControlsTutorialComplete();

    GlobalSettings* gSettings = nullptr;
    engine::Node* simTutorialParent = nullptr;
    engine::Node* controlsTutorialParent = nullptr;
    engine::Node* tutorialManager = nullptr;
    bool simTutorialComplete = false;
    bool controlsTutorialComplete = false;
    int step = 0;
    std::vector<engine::Node*> simSteps;

private:
    void OnStateChanged(GameState s);
    void HideAllWhenComplete();
    void ShowStep(bool shown);

    engine::Event<GameState>::Subscription subscription_;
};

}  // namespace pennantry
