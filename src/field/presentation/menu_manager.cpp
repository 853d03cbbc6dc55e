/*
 * Drives the played game's overlay: buttons, popups, scoreboard and pause panel. Awake subscribes
 * to the game and writes the empty line score, then Start puts away what the current state doesn't
 * need. After that OnStateChanged switches the view with each state, while OnCue carries out
 * single named requests that arrive as text. ShowPrePitchView is the common resting view, used
 * both for a new pitch and on leaving the pause panel.
 */
#include "field/presentation/menu_manager.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "field/ball/ball_controller.h"
#include "field/ball/homerun_distance.h"
#include "field/game/game_manager.h"
#include "field/plate/batter_controller.h"
#include "field/plate/pitch_traverse_trajectory.h"
#include "field/presentation/overlay_readouts.h"
#include "field/presentation/overlay_runners.h"
#include "field/presentation/overlay_show.h"
#include "league/core/pennantry.h"
#include "league/game/matchup.h"
#include "league/team/team.h"
#include "screens/common/button_pressed.h"

namespace pennantry {

using overlay_show::SetText;
using overlay_show::Show;

namespace {

// A button's object shown or hidden, and whether it takes the pointer.
void SetButton(engine::Button* b, engine::Node* go, bool shown, bool interactable)
{
    Show(go, shown);
    if (b != nullptr) {
        b->interactable = interactable;
    }
}

// The view refers to text held by the team, so Awake copies it into a string at once. A null team
// gives an empty text.
std::string_view CodeOf(const Team* t) { return t != nullptr ? std::string_view(t->location_code) : ""; }

}  // namespace

/* lifecycle */

void MenuManager::Awake()
{
    Instance.Publish(this);
    if (matchup != nullptr) {
        SetText(homeTeam, std::string(CodeOf(matchup->homeTeam)));
        SetText(awayTeam, std::string(CodeOf(matchup->awayTeam)));
        SetText(home_team, std::string(CodeOf(matchup->homeTeam)));
        SetText(away_team, std::string(CodeOf(matchup->awayTeam)));
    }
    stateSubscription_ = GameManager::OnGameStateChanged.Subscribe([this](GameState s) { OnStateChanged(s); });
    cueSubscription_ = GameCues::OnCue.Subscribe([this](CueKind k, std::string_view what) { OnCue(k, what); });
    // A short game has no seventh to ninth innings to fill.
    const int innings = settings != nullptr ? settings->Innings : kLineScoreInnings;
    // Cells count from 0: in a game of 6 innings, cells 0 to 5 are blank and those from 6 on show
    // a dash. Without settings no cell is dashed.
    for (int k = 0; k < kLineScoreInnings; ++k) {
        const std::string cell = k >= innings ? "-" : "";
        SetText(homeScores[static_cast<size_t>(k)], cell);
        SetText(awayScores[static_cast<size_t>(k)], cell);
    }
    for (engine::Text* total : {home_runs, home_hits, home_errors, away_runs, away_hits, away_errors}) {
        SetText(total, "0");
    }
    // The away side bats first, so its first cell opens at 0. This has to follow the loop, which
    // blanks that cell.
    SetText(awayScores[0], "0");
    currentInningRuns = 0;
}

void MenuManager::Start()
{
    if (game == nullptr) {
        game = GameManager::Instance.get();
    }
    // The game started before (it was made first) and set the pre-pitch
    // view; what it leaves shown of the rest is put away here.
    Show(pauseGO, false);
    Show(popup, false);
    Show(pitchSpeedPopup, false);
    Show(exitVeloPopup, false);
    Show(swingTimingPopup, false);
    // If the game is already waiting for a pitch, its buttons are live and must stay so; freezing
    // them here would take away the pitch button just shown.
    if (game == nullptr || game->state != GameState::PrePitch) {
        FreezeInput();
    }
    if (game == nullptr || game->state != GameState::InPlay) {
        Show(Scoreboard, false);
    }
    if (runners == nullptr || runners->RunnerCount() == 0) {
        Show(runnerBuggy, false);
    }
    // The Derby state may have arrived before Start and set derby; its panels are then left up.
    if (!derby) {
        Show(batterSelectGO, false);
        Show(derbyPanel, false);
    }
}

void MenuManager::OnDestroy()
{
    stateSubscription_.Reset();
    cueSubscription_.Reset();
}

/* what the game announces */

void MenuManager::OnStateChanged(GameState s)
{
    // The subscription is made in Awake, so a state can arrive before Start has filled in game.
    if (game == nullptr) {
        game = GameManager::Instance.get();
    }
    switch (s) {
    case GameState::TopInning:
    case GameState::BottomInning:
        // Each half counts its runs from zero, so the counter is cleared before the scoreboard is
        // set up for the new half.
        currentInningRuns = 0;
        SetScoreBuggy();
        InitScoreboardInning(s == GameState::TopInning ? Inn::top : Inn::bottom);
        break;
    case GameState::PrePitch: ShowPrePitchView(); break;
    case GameState::MidPitch:
        DisablePitchButton();
        EnableSwingButton();
        break;
    case GameState::PostPitch:
        SetPitchSpeed();
        SetScoreBuggy();
        break;
    case GameState::InPlay:
        Show(runnerBuggy, false);
        EnableRunButtons();
        DisableSwingButton();
        DisablePitchButton();
        Show(scorebar, false);
        Show(Scoreboard, true);
        // Moves the batter panel for the play; ShowPrePitchView puts it back at its usual height.
        PlaceBatterPanel(overlay_layout::kBatterPanelInPlayY);
        SetPitchSpeed();
        SetExitVelo();
        SetSwingTiming();
        break;
    case GameState::EndPlay:
        // The popups opened during the play are closed together here, including a "Foul" or home
        // run text.
        for (engine::Node* p : {popup, exitVeloPopup, swingTimingPopup, pitchSpeedPopup}) {
            Show(p, false);
        }
        SetRunnerBuggy();
        if (derby) {
            UpdateDerbyBuggy();
        }
        break;
    case GameState::Homerun: {
        // Either sign is enough for a grand slam: the basesLoaded_ flag or a count of four
        // runners. With 412 feet the popup then reads "Grand Slam! 412 ft"; with no distance
        // available it shows 0 ft.
        const bool grandSlam = basesLoaded_ || (runners != nullptr && runners->RunnerCount() == 4);
        const int feet = HomerunDistance::Instance ? HomerunDistance::Instance->projectedDist : 0;
        ShowPopup(std::string(grandSlam ? "Grand Slam! " : "Homerun! ") + std::to_string(feet) + " ft");
        break;
    }
    case GameState::Foul: ShowPopup("Foul"); break;
    case GameState::Derby:
        // The flag stays set, so each later EndPlay also refreshes the derby readout.
        derby = true;
        Show(userInterface, false);
        Show(simInterface, false);
        Show(batterSelectGO, true);
        Show(derbyPanel, true);
        UpdateDerbyBuggy();
        break;
    case GameState::EndGame:
        DisablePitchButton();
        DisableRunButtons();
        DisableSwingButton();
        Show(simInterface, false);
        break;
    default: break;
    }
}

void MenuManager::OnCue(CueKind kind, std::string_view what)
{
    if (kind != CueKind::Overlay) {
        return;
    }
    // Splits the cue at its first space: "AddScoreboardRun bottom" gives the operation
    // "AddScoreboardRun" and the bottom half. With no space the whole text is the operation, and
    // the second substr starts at the end and yields an empty text, so the half is top. Any word
    // other than "bottom" also means top, and an operation not listed below is ignored.
    const size_t space = what.find(' ');
    const std::string_view op = what.substr(0, space);
    const Inn half = what.substr(space == std::string_view::npos ? what.size() : space + 1) == "bottom" ? Inn::bottom
                                                                                                      : Inn::top;
    if (op == "FreezeInput") {
        FreezeInput();
    } else if (op == "AutomaticDouble") {
        AutomaticDouble();
    } else if (op == "AddScoreboardRun") {
        AddScoreboardRun(half);
    } else if (op == "AddScoreboardHit") {
        AddScoreboardHit(half);
    } else if (op == "AddScoreboardError") {
        AddScoreboardError(half);
    } else if (op == "UpdateBatterUI") {
        UpdateBatterUI();
    } else if (op == "SetRunnerBuggy") {
        SetRunnerBuggy();
    }
}

// Sets each part of the view anew instead of relying on what was shown before, because Unpause
// calls it after FreezeInput has hidden the buttons.
void MenuManager::ShowPrePitchView()
{
    EnablePitchButton();
    DisableSwingButton();
    DisableRunButtons();
    SetScoreBuggy();
    ShowBatterPitcherUI();
    PlaceBatterPanel(overlay_layout::kBatterPanelY);
    Show(Scoreboard, false);
    Show(scorebar, true);
    SetRunnerBuggy();
}

void MenuManager::PlaceBatterPanel(float y)
{
    if (BatterUI != nullptr) {
        BatterUI->position.y = y;
    }
}

/* buttons */

void MenuManager::EnablePitchButton() { SetButton(pitchButton, pitchButtonGO, true, true); }

void MenuManager::DisablePitchButton() { Show(pitchButtonGO, false); }

void MenuManager::EnableSwingButton() { SetButton(swingButton, swingButtonGO, true, true); }

void MenuManager::DisableSwingButton() { SetButton(swingButton, swingButtonGO, false, false); }

void MenuManager::EnableRunButtons()
{
    SetButton(runForwardButton, runForwardGO, true, true);
    SetButton(runBackwardsButton, runBackwardGO, true, true);
}

void MenuManager::DisableRunButtons()
{
    SetButton(runForwardButton, runForwardGO, false, false);
    SetButton(runBackwardsButton, runBackwardGO, false, false);
}

// Hides all three groups of buttons. Nothing here brings them back; that takes a later state
// change or Unpause.
void MenuManager::FreezeInput()
{
    DisablePitchButton();
    DisableRunButtons();
    DisableSwingButton();
}

/* popups */

void MenuManager::ShowPopup(std::string_view text)
{
    SetText(popupText, std::string(text));
    Show(popup, true);
}

void MenuManager::AutomaticDouble() { ShowPopup("Automatic Double"); }

void MenuManager::SetPitchSpeed()
{
    // With no pitch object the popup still opens and reads "0 MPH"; SetExitVelo does the same
    // without a ball.
    const int mph = pitchTraverseTrajectory::Instance ? pitchTraverseTrajectory::Instance->uiPitchSpeed : 0;
    SetText(pitchSpeedText, std::to_string(mph) + " MPH");
    Show(pitchSpeedPopup, true);
}

void MenuManager::SetExitVelo()
{
    SetText(batterInfo, "");
    const int mph = BallController::Instance ? BallController::Instance->GetExitVeloMPH() : 0;
    SetText(exitVeloText, std::to_string(mph) + " MPH");
    Show(exitVeloPopup, true);
}

void MenuManager::SetSwingTiming()
{
    SetText(swingTimingText, BatterController::Instance ? BatterController::Instance->GetHitTiming() : "");
    Show(swingTimingPopup, true);
}

// Closes more than the popup: the batter and pitcher panel goes with it.
void MenuManager::CloseExitVelo()
{
    Show(exitVeloPopup, false);
    HideBatterPitcherUI();
}

void MenuManager::ClosePitchSpeed()
{
    SetText(pitchSpeedText, "");
    Show(pitchSpeedPopup, false);
}

/* pause */

void MenuManager::Pause()
{
    // Pausing works only while waiting for a pitch, because Unpause always returns to the
    // pre-pitch view. In any other state that would bring up the pitch button in the middle of a
    // play.
    if (game == nullptr || game->state != GameState::PrePitch) {
        return;
    }
    FreezeInput();
    // The switch is brought in line with the setting before the panel appears, since Sound may
    // have changed since it was last drawn.
    SyncSoundSwitch();
    Show(pauseGO, true);
}

void MenuManager::Unpause()
{
    Show(pauseGO, false);
    ShowPrePitchView();
}

void MenuManager::ToggleSound()
{
    if (settings == nullptr) {
        return;
    }
    settings->Sound = !settings->Sound;
    // Follows the flip, so the switch shows the new value.
    SyncSoundSwitch();
}

void MenuManager::SyncSoundSwitch()
{
    if (pauseSound != nullptr && settings != nullptr) {
        // The conditional is used only for the call it picks; its value is dropped.
        settings->Sound ? pauseSound->SetPressed() : pauseSound->SetUnpressed();
    }
}

/* sides */

Team* MenuManager::UserTeam() const
{
    // The league's own user team comes first. Without one, the user gets the side of the matchup
    // that the computer doesn't have.
    if (pny != nullptr && pny->userTeam != nullptr) {
        return pny->userTeam;
    }
    if (matchup == nullptr) {
        return nullptr;
    }
    // If cpuTeam is the home team the user is away; in every other case, including a cpuTeam that
    // matches neither side, the user is home.
    return matchup->cpuTeam == matchup->homeTeam ? matchup->awayTeam : matchup->homeTeam;
}

Team* MenuManager::CpuTeam() const { return matchup != nullptr ? matchup->cpuTeam : nullptr; }

}  // namespace pennantry
