/*
 * Keeps at most one club chosen on the team selection screen and makes the buttons and the chosen
 * club's panel agree with that choice. The tab and club handlers change selectedTeam first and
 * then call ShowChosen, which redraws the panel from that pointer alone. Continue passes the
 * chosen club to CreateNewFranchise and then tries to load the hub. The builder must set the
 * handles before Awake runs, because Awake already dereferences two buttons; editGO, teamEditor
 * and saves are checked for null.
 */
#include "screens/team_select/team_select_manager.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/load_scene.h"
#include "flow/scene_names.h"
#include "league/core/division.h"
#include "league/core/global_settings.h"
#include "league/core/league.h"
#include "league/core/pennantry.h"
#include "league/franchise/season_driver.h"
#include "league/save/save_system.h"
#include "screens/common/button_pressed.h"
#include "screens/common/team_badge.h"
#include "screens/common/team_editor/edit_team_manager.h"
#include "screens/team_select/team_select_button.h"

namespace pennantry {

void TeamSelectManager::Awake()
{
    Instance.Publish(this);
    continueButton->interactable = false;
    editButton->interactable = false;
}

void TeamSelectManager::Start()
{
    for (Team* team : pny->teams) {
        team->InitTeam();
    }
    if (editGO != nullptr) {
        editGO->SetActive(false);
    }
    // ShowLeague sets both panels on every call, so the later call decides and the screen opens
    // with WVR showing.
    EVRSelected();
    WVRSelected();
    for (Team* team : pny->teams) {
        team->is_user_controlled = false;
    }
    // The switch is the inverse of the flag: a finished tutorial leaves it unpressed.
    if (gSettings->tutorialComplete) {
        tut->SetUnpressed();
    } else {
        tut->SetPressed();
    }
    ShowChosen();
}

void TeamSelectManager::EVRSelected() { ShowLeague(true); }
void TeamSelectManager::WVRSelected() { ShowLeague(false); }

void TeamSelectManager::ShowLeague(bool first)
{
    PressOnly({EVRButton, WVRButton}, first ? EVRButton : WVRButton);
    EVR->SetActive(first);
    WVR->SetActive(!first);
    // A club of the league now hidden cannot stay chosen.
    if (selectedTeam != nullptr) {
        selectedTeam->Deselect();
        continueButton->interactable = false;
        editButton->interactable = false;
        selectedTeam = nullptr;
    }
    ShowChosen();
}

void TeamSelectManager::teamWasSelected(TeamSelectButton* t)
{
    // Tapping the chosen club again undoes the choice; tapping another first releases the old
    // button, so two are not left selected.
    if (selectedTeam == t) {
        t->Deselect();
        pny->userTeam = nullptr;
        continueButton->interactable = false;
        editButton->interactable = false;
        selectedTeam = nullptr;
    } else {
        if (selectedTeam != nullptr) {
            selectedTeam->Deselect();
        }
        Choose(t);
    }
    ShowChosen();
}

void TeamSelectManager::Choose(TeamSelectButton* t)
{
    t->Selected();
    selectedTeam = t;
    pny->userTeam = t->team;
    continueButton->interactable = true;
    // Editing also needs an editor, while Continue needs just a club.
    editButton->interactable = teamEditor != nullptr;
}

void TeamSelectManager::ShowChosen()
{
    // Null stands for no choice and selects the placeholder texts below.
    const Team* team = selectedTeam != nullptr ? selectedTeam->team : nullptr;
    chosenBadge->Show(team);
    chosenName->text = team != nullptr ? team->location : "Choose a club";
    chosenDivision->text = team != nullptr ? team->division->league->league_name + " league, " +
                                                 team->division->division_name + " division"
                                           : "Tap a club on the left to see its colours.";
    const engine::Color32 colors[] = {team != nullptr ? team->editPrimary : engine::Color32{},
                                      team != nullptr ? team->editSecondary : engine::Color32{},
                                      team != nullptr ? team->editAlternate : engine::Color32{}};
    chosenColorsGO->SetActive(team != nullptr);
    // The shorter list sets the bound, so an empty chosenColors is harmless and images past the
    // third keep their colour.
    for (size_t i = 0; i < chosenColors.size() && i < std::size(colors); ++i) {
        chosenColors[i]->color = engine::Color::From(colors[i]);
    }
}

void TeamSelectManager::TutorialPressed()
{
    // The switch flipped itself on the press: pressed means the walkthrough runs, from its start.
    if (tut->isPressed) {
        gSettings->tutorialComplete = false;
        gSettings->tutorialState = TutorialState::greetings;
    } else {
        // Switching off leaves tutorialState alone; switching on again resets it.
        gSettings->tutorialComplete = true;
    }
}

void TeamSelectManager::EditTeam()
{
    if (selectedTeam == nullptr || teamEditor == nullptr) {
        return;
    }
    teamEditor->LoadTeam(*selectedTeam->team);
}

void TeamSelectManager::TeamEdited()
{
    if (selectedTeam != nullptr) {
        selectedTeam->UpdateTeamName();
        ShowChosen();
    }
}

void TeamSelectManager::Continue()
{
    if (selectedTeam == nullptr) {
        return;
    }
    // A message from an earlier attempt must not remain beside the result of this one.
    note->text.clear();
    try {
        // A second copy of the game writing this folder is refused before anything is made.
        if (saves != nullptr) {
            // Inside the try, so a refusal to open the folder reaches the note like a failed
            // creation does, and the player stays here to press Continue again.
            saves->OpenForWriting();
        }
        CreateNewFranchise(*pny, *selectedTeam->team);
    } catch (const std::exception& e) {
        engine::Log(std::string("team select: the new league was not made: ") + e.what());
        note->text = std::string("The new league could not be saved: ") + e.what();
        return;
    }
    // By now the league exists, so a missing hub scene is reported as a note and not as a failure.
    if (!LoadSceneIfRegistered(scenes::kFranchiseHome)) {
        note->text = "The league is saved; the franchise hub is not in the game yet.";
    }
}

void TeamSelectManager::Back() { LoadSceneIfRegistered(scenes::kLeagueSetup); }

}  // namespace pennantry
