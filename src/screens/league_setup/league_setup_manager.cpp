/*
 * Runs the league setup form: choices go into the shared settings record as they are made, while
 * the names wait in their fields until Continue stores them. Start goes through the same handlers
 * as the buttons, so the buttons shown as pressed and the settings begin in agreement.
 */
#include "screens/league_setup/league_setup_manager.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "flow/load_scene.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "league/core/user_text.h"
#include "league/season/general_manager.h"
#include "screens/common/button_pressed.h"

namespace pennantry {

namespace {

// Tests the cleaned text, the same form that updateManagerName stores, so a name that cleans to
// nothing counts as missing.
bool HasName(const engine::InputField& field) { return !CleanTypedName(field.text()).empty(); }

}  // namespace

void LeagueSetupManager::Start()
{
    commButton->interactable = true;
    commissionerButton->SetUnpressed();
    settings->commissionerMode = false;
    SelectCoed();
    SetInnings(6);
    SetDifficulty(1);
    // The fields may already hold text, so the flags are read from them and not assumed false.
    fnameSet = HasName(*fname);
    lnameSet = HasName(*lname);
    continueButton->interactable = false;
    UpdateContinue();
}

// Only clears the flags; after Start, setting them is left to SetFname and SetLname.
void LeagueSetupManager::Update()
{
    if (!HasName(*fname)) {
        fnameSet = false;
    }
    if (!HasName(*lname)) {
        lnameSet = false;
    }
    UpdateContinue();
}

void LeagueSetupManager::UpdateContinue() { continueButton->interactable = fnameSet && lnameSet; }

void LeagueSetupManager::SelectCoed() { SelectLeague(coedButton, PennantrySettings::LeagueType::coed); }
void LeagueSetupManager::SelectMale() { SelectLeague(maleButton, PennantrySettings::LeagueType::male); }
void LeagueSetupManager::SelectFemale() { SelectLeague(femaleButton, PennantrySettings::LeagueType::female); }

void LeagueSetupManager::SelectLeague(buttonPressed* button, PennantrySettings::LeagueType type)
{
    // A press flips a toggle before its handler runs: the chosen type is
    // pressed again, so that a second press on it never leaves none pressed.
    PressOnly({coedButton, maleButton, femaleButton}, button);
    currentlySelectedLeague = button;
    settings->leagueType = type;
}

void LeagueSetupManager::ToggleCommissioner()
{
    // The switch flipped itself on the press; the setting follows what it shows.
    settings->commissionerMode = commissionerButton->isPressed;
}

void LeagueSetupManager::SetDifficulty(int dif)
{
    using Difficulty = PennantrySettings::Difficulty;
    // Out-of-range values fall through to the last case: both 3 and -1 give harder.
    const Difficulty chosen = dif == 0 ? Difficulty::easy
                              : dif == 1 ? Difficulty::normal
                              : dif == 2 ? Difficulty::hard
                                         : Difficulty::harder;
    // Indexed by the enum's value, so this order must match that of Difficulty.
    buttonPressed* buttons[] = {easy, normal, hard, harder};
    PressOnly({easy, normal, hard, harder}, buttons[static_cast<int>(chosen)]);
    settings->difficulty = chosen;
}

void LeagueSetupManager::SetInnings(int inn)
{
    // Any other count leaves both the setting and the pressed button as they were.
    if (inn != 6 && inn != 9) {
        return;
    }
    settings->Innings = inn;
    PressOnly({innings6, innings9}, inn == 6 ? innings6 : innings9);
}

void LeagueSetupManager::SetFname()
{
    if (HasName(*fname)) {
        fnameSet = true;
    }
    UpdateContinue();
}

void LeagueSetupManager::SetLname()
{
    if (HasName(*lname)) {
        lnameSet = true;
    }
    UpdateContinue();
}

void LeagueSetupManager::updateManagerName() { GM->SetName(CleanTypedName(fname->text()), CleanTypedName(lname->text())); }

void LeagueSetupManager::Continue()
{
    // Enter reaches here too: the names are checked again, not taken on trust.
    if (!HasName(*fname) || !HasName(*lname)) {
        return;
    }
    updateManagerName();
    // The names are already stored by now, and stay so if the scene cannot be loaded.
    if (!LoadSceneIfRegistered(scenes::kTeamSelect)) {
        note->text = "Team selection is not in the game yet.";
    }
}

// Leaves the names unstored, but choices already written to the settings remain.
void LeagueSetupManager::Back() { LoadSceneIfRegistered(scenes::kHome); }

}  // namespace pennantry
