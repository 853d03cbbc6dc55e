#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "league/franchise/franchise_manager.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class Pennantry;

// The hub between all franchise steps: the manager line, Continue by the
// franchise state, the new-season and fix-roster prompts and the way home.
// Its builder sets every handle; it follows state changes while it is open.
class FranchiseHomeManager : public engine::Component {
public:
    using FranchiseState = FranchiseManager::FranchiseState;

    static inline engine::InstanceSlot<FranchiseHomeManager> Instance;

    /* LIFECYCLE */
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /* HANDLERS (bound to the hub's buttons) */
    // Regular season and post-season: the pre-game screen; offseason: the
    // offseason screens; draft: the draft room; roster fill: the roster check,
    // then the new-season prompt. A screen the app does not have yet is not
    // loaded: the note says so and the hub stays.
    void Continue();
    void ShowNewSeasonPrompt();
    void PromptToFixRoster();
    void FixPlayerRoster();
    // The next season, then the hub again.
    void AdvanceSeason();
    // Saves the whole league, then opens the home page (once the app has one).
    void GoHome();

    Pennantry* pny = nullptr;
    FranchiseManager* franchise = nullptr;
    engine::Node* PlayoffBracket = nullptr;
    engine::Node* Schedule = nullptr;
    engine::Node* Matchup = nullptr;
    engine::Text* managerString = nullptr;
    // The Continue button's label.
    engine::Text* continueButton = nullptr;
    engine::Node* promptToFixRosterGO = nullptr;
    engine::Node* newSeasonGO = nullptr;
    engine::Node* matchupSwap = nullptr;
    // Where Continue and the way home say why they stayed.
    engine::Text* note = nullptr;

private:
    // The caption and panels of a state, when the hub starts or hears a change.
    void ShowState(FranchiseState state, bool starting);
    // Loads `scene`, or says in the note that `what` is not there yet.
    void Open(const char* scene, const std::string& what);

    engine::Event<FranchiseState>::Subscription stateChanged_;
};

}  // namespace pennantry
