#pragma once

#include "engine/scene/component.h"
#include "league/core/pennantry_settings.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace pennantry {

class buttonPressed;
class GeneralManager;
class Pennantry;

// League setup: the manager's name and the new league's type, innings,
// difficulty and commissioner mode, written straight into the shared
// settings record. Each choice is a radio group that keeps exactly one
// button pressed. Continue opens team selection once both names hold a
// character that shows; the names go into the manager profile cleaned as a
// save needs them. Its builder sets every handle.
class LeagueSetupManager : public engine::Component {
public:
    /* LIFECYCLE */
    // Coed, 6 innings, normal, commissioner mode off, Continue off; the other
    // settings keep what the record holds.
    void Start() override;
    // A name that has become empty turns Continue off again.
    void Update() override;

    /* HANDLERS */
    void SelectCoed();
    void SelectMale();
    void SelectFemale();
    void ToggleCommissioner();
    // 0 easy, 1 normal, 2 hard, any other value harder.
    void SetDifficulty(int dif);
    // 6 or 9.
    void SetInnings(int inn);
    // A name field's text changed.
    void SetFname();
    void SetLname();
    // The two names, cleaned, into the manager profile.
    void updateManagerName();
    // The names copied, then team selection.
    void Continue();
    void Back();

    PennantrySettings* settings = nullptr;
    Pennantry* pny = nullptr;
    GeneralManager* GM = nullptr;
    buttonPressed* commissionerButton = nullptr;
    buttonPressed* coedButton = nullptr;
    buttonPressed* maleButton = nullptr;
    buttonPressed* femaleButton = nullptr;
    buttonPressed* currentlySelectedLeague = nullptr;
    buttonPressed* innings6 = nullptr;
    buttonPressed* innings9 = nullptr;
    buttonPressed* easy = nullptr;
    buttonPressed* normal = nullptr;
    buttonPressed* hard = nullptr;
    buttonPressed* harder = nullptr;
    engine::InputField* fname = nullptr;
    engine::InputField* lname = nullptr;
    engine::Button* commButton = nullptr;
    engine::Button* continueButton = nullptr;
    // Why the screen stayed (a screen not in the game yet).
    engine::Text* note = nullptr;
    bool fnameSet = false;
    bool lnameSet = false;

private:
    void SelectLeague(buttonPressed* button, PennantrySettings::LeagueType type);
    void UpdateContinue();
};

}  // namespace pennantry
