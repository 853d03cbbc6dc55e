/*
 * Turns the franchise's state into the hub's caption, its panels and the screen that Continue
 * opens. Start applies the current state in full; later changes arrive through the subscription
 * made in Awake and pass through the same ShowState, which then leaves matchupSwap alone. Continue
 * reads the state afresh at each press, so it does not depend on what was last shown. The builder
 * must set franchise, pny and the text handles before Start.
 */
#include "screens/franchise_home/franchise_home_manager.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "flow/load_scene.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "league/views/view_text.h"

namespace pennantry {

namespace {

using State = FranchiseManager::FranchiseState;
using SubState = FranchiseManager::FranchiseSubState;

// Accepts null, so a panel or prompt without a handle is skipped; the text handles have no such
// check.
void Show(engine::Node* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

}  // namespace

void FranchiseHomeManager::Awake()
{
    Instance.Publish(this);
    stateChanged_ = FranchiseManager::OnFranchiseStateChanged.Subscribe([this](State s) { ShowState(s, false); });
}

// The subscribed handler holds `this`, so it must be gone before the component is.
void FranchiseHomeManager::OnDestroy() { stateChanged_.Reset(); }

void FranchiseHomeManager::Start()
{
    managerString->text = ManagerLine(pny->GM, franchise->year);
    ShowState(franchise->state, true);
}

void FranchiseHomeManager::ShowState(State state, bool starting)
{
    // The offseason counts only during its championship substate, which keeps the bracket up;
    // after that the schedule takes its place.
    const bool bracketTime =
        state == State::postSeason || (state == State::offSeason && franchise->substate == SubState::championship);
    continueButton->text = state == State::draft ? "Draft" : "Play";
    if (state == State::regularSeason) {
        // The panels stay as the scene (or the panel switch) has them.
        if (starting) {
            Show(matchupSwap, true);
        }
    } else if (bracketTime) {
        Show(Matchup, false);
        Show(Schedule, false);
        Show(PlayoffBracket, true);
        if (starting) {
            // With the bracket up there is no matchup panel to switch to, so the switch is hidden,
            // but only when the hub starts.
            Show(matchupSwap, false);
        }
    } else if (state != State::draft) {
        Show(Matchup, false);
        Show(Schedule, true);
        Show(PlayoffBracket, false);
        if (starting) {
            Show(matchupSwap, true);
        }
    }
}

void FranchiseHomeManager::Continue()
{
    note->text.clear();
    switch (franchise->state) {
    case State::regularSeason:
    case State::postSeason:
        Open(scenes::kPreGame, "The pre-game screen");
        break;
    case State::offSeason:
        Open(scenes::kOffseason, "The offseason screens");
        break;
    case State::draft:
        Open(scenes::kDraft, "The draft room");
        break;
    case State::rosterFill:
        franchise->CheckRosterIntegrity();
        ShowNewSeasonPrompt();
        break;
    default:
        break;
    }
}

void FranchiseHomeManager::Open(const char* scene, const std::string& what)
{
    if (!LoadSceneIfRegistered(scene)) {
        note->text = what + " is not in the game yet.";
    }
}

void FranchiseHomeManager::ShowNewSeasonPrompt()
{
    // The two prompts exclude each other: showing either one hides the other.
    Show(promptToFixRosterGO, false);
    Show(newSeasonGO, true);
}

void FranchiseHomeManager::PromptToFixRoster()
{
    Show(promptToFixRosterGO, true);
    Show(newSeasonGO, false);
}

void FranchiseHomeManager::FixPlayerRoster()
{
    franchise->FixPlayerRoster();
    ShowNewSeasonPrompt();
}

void FranchiseHomeManager::AdvanceSeason()
{
    // The season must advance before the hub is loaded again, so that the new hub starts from the
    // new year and state. Hiding the prompts covers the case where the scene is not loaded.
    franchise->AdvanceSeason();
    Show(promptToFixRosterGO, false);
    Show(newSeasonGO, false);
    LoadSceneIfRegistered(scenes::kFranchiseHome);
}

void FranchiseHomeManager::GoHome()
{
    // Clears an earlier message, which would otherwise still stand after this attempt.
    note->text.clear();
    // Nothing is left unsaved: a save that fails keeps the player here.
    try {
        pny->SaveGame();
    } catch (const std::exception& e) {
        engine::Log(std::string("franchise_home: the league was not saved: ") + e.what());
        note->text = "The league could not be saved, so you stay here.";
        return;
    }
    Open(scenes::kHome, "The home page");
}

}  // namespace pennantry
