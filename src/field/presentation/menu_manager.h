#pragma once

#include <array>
#include <string_view>

#include "engine/core/event.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "field/game/game_cues.h"
#include "field/game/game_state.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class buttonPressed;
class GameManager;
class Matchup;
class OverlayRunners;
class Pennantry;
class PennantrySettings;
class PlayerDisplay;
class Team;

// The played game's overlay: the pitch, swing and run buttons, the score
// bar, the batter and pitcher panels, the line score, the runner panel with
// its steal toggles, the popups, the derby panel and the pause panel. It
// follows the game through OnGameStateChanged and the overlay's cues, and
// reads the game's numbers from the GameManager. Every widget is set by the
// overlay's builder; one left null is not in the scene.
class MenuManager : public engine::Component {
public:
    static inline engine::InstanceSlot<MenuManager> Instance;
    static constexpr int kLineScoreInnings = 9;

    /* LIFECYCLE */
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /* CALLED BY THE GAME (directly or as overlay cues) */
    void FreezeInput();
    void AutomaticDouble();
    void AddScoreboardRun(Inn half);
    void AddScoreboardHit(Inn half);
    void AddScoreboardError(Inn half);
    void UpdateBatterUI();
    void SetRunnerBuggy();

    /* CONTROLS */
    // The steal toggle of the runner on base i + 1 (i = 0, 1, 2).
    void StealButtonPressed(int i);
    // Only before a pitch: freezes the controls and shows the pause panel.
    void Pause();
    void Unpause();
    void ToggleSound();
    void CloseExitVelo();
    void ClosePitchSpeed();

    /* THE REST, public for the tests */
    void EnablePitchButton();
    void DisablePitchButton();
    void EnableSwingButton();
    void DisableSwingButton();
    void EnableRunButtons();
    void DisableRunButtons();
    void SetScoreBuggy();
    void ShowBatterPitcherUI();
    void HideBatterPitcherUI();
    void UpdatePitcherUI();
    void SetPitchSpeed();
    void SetExitVelo();
    void SetSwingTiming();
    void InitScoreboardInning(Inn half);
    void UpdateDerbyBuggy();
    // The derby chooser's entry `index` bats; the chooser gives way to the
    // batting controls.
    void DerbyBatterChosen(int index);

    /* REFERENCES */
    Pennantry* pny = nullptr;
    PennantrySettings* settings = nullptr;
    Matchup* matchup = nullptr;
    GameManager* game = nullptr;
    OverlayRunners* runners = nullptr;

    /* BUTTONS and their objects */
    engine::Button* pitchButton = nullptr;
    engine::Button* swingButton = nullptr;
    engine::Button* runForwardButton = nullptr;
    engine::Button* runBackwardsButton = nullptr;
    engine::Node* pitchButtonGO = nullptr;
    engine::Node* swingButtonGO = nullptr;
    engine::Node* runForwardGO = nullptr;
    engine::Node* runBackwardGO = nullptr;
    engine::Button* pauseButton = nullptr;

    /* PANELS */
    engine::Node* userInterface = nullptr;
    engine::Node* simInterface = nullptr;
    engine::Node* popup = nullptr;
    engine::Text* popupText = nullptr;
    engine::Node* pitchSpeedPopup = nullptr;
    engine::Text* pitchSpeedText = nullptr;
    engine::Node* exitVeloPopup = nullptr;
    engine::Text* exitVeloText = nullptr;
    engine::Node* swingTimingPopup = nullptr;
    engine::Text* swingTimingText = nullptr;

    /* SCORE BAR */
    engine::Node* scorebar = nullptr;
    engine::Text* homeTeam = nullptr;
    engine::Text* awayTeam = nullptr;
    engine::Text* inning = nullptr;
    engine::Text* count = nullptr;
    engine::Text* batter = nullptr;
    engine::Text* pitcher = nullptr;
    engine::Image* out1 = nullptr;
    engine::Image* out2 = nullptr;
    engine::SpriteRef outEmpty;
    engine::SpriteRef outFill;
    engine::Node* inningArrow = nullptr;

    /* BATTER AND PITCHER PANELS */
    engine::Node* BatterUI = nullptr;
    engine::Text* batterName = nullptr;
    engine::Text* batterInfo = nullptr;
    std::array<engine::Image*, 3> batterFill{};
    PlayerDisplay* batterDisplay = nullptr;
    engine::Node* PitcherUI = nullptr;
    engine::Text* pitcherName = nullptr;
    engine::Text* numPitches = nullptr;
    std::array<engine::Image*, 4> pitcherFill{};
    PlayerDisplay* pitcherDisplay = nullptr;

    /* LINE SCORE */
    engine::Node* Scoreboard = nullptr;
    std::array<engine::Text*, kLineScoreInnings> homeScores{};
    std::array<engine::Text*, kLineScoreInnings> awayScores{};
    engine::Text* home_team = nullptr;
    engine::Text* away_team = nullptr;
    engine::Text* home_runs = nullptr;
    engine::Text* home_hits = nullptr;
    engine::Text* home_errors = nullptr;
    engine::Text* away_runs = nullptr;
    engine::Text* away_hits = nullptr;
    engine::Text* away_errors = nullptr;
    int currentInningRuns = 0;

    /* RUNNER PANEL */
    engine::Node* runnerBuggy = nullptr;
    std::array<engine::Node*, 3> runnerMarkers{};  // runner1 to runner3
    std::array<engine::Text*, 3> rSpeed{};          // r1Speed to r3Speed
    std::array<engine::Node*, 3> steal{};           // steal1 to steal3
    std::array<buttonPressed*, 3> sButtons{};

    /* DERBY */
    bool derby = false;
    engine::Node* derbyPanel = nullptr;
    engine::Node* batterSelectGO = nullptr;
    engine::Text* derbyOuts = nullptr;
    engine::Text* derbyUser = nullptr;
    engine::Text* derbyCPU = nullptr;

    /* PAUSE */
    engine::Node* pauseGO = nullptr;
    buttonPressed* pauseSound = nullptr;

private:
    // The pause panel's Sound switch shown as the setting stands.
    void SyncSoundSwitch();
    void OnStateChanged(GameState s);
    void OnCue(CueKind kind, std::string_view what);
    // The pre-pitch view: pitch button, score bar, panels, runner panel.
    void ShowPrePitchView();
    // The batter's panel at canvas height y (overlay_layout).
    void PlaceBatterPanel(float y);
    void ShowPopup(std::string_view text);
    Team* UserTeam() const;
    Team* CpuTeam() const;
    // The line score's cell of the current inning for the side at bat, or
    // null past the game's innings.
    engine::Text* CurrentInningCell(Inn half) const;
    // Brings each toggle's sprite to its flag (a press shows the pushed
    // sprite whether or not the rule lets the toggle change).
    void ShowStealToggles();

    // Bases loaded when the runner panel was last set: a home run then is
    // a grand slam even if the runners were already sent home.
    bool basesLoaded_ = false;
    engine::Event<GameState>::Subscription stateSubscription_;
    engine::Event<CueKind, std::string_view>::Subscription cueSubscription_;
};

}  // namespace pennantry
