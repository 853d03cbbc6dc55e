#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "field/sim_panel/sim_panel_widgets.h"
#include "league/player/player.h"

namespace pennantry {

class GameManager;
class Matchup;
class Pennantry;
class PitchingChangeManager;
class SimulateGame;
class Team;

// Today's line of the user's pitcher as the panel writes it.
struct TodayLine {
    std::string IP = "0.0";
    std::string H = "0";
    std::string HR = "0";
    std::string ER = "0";
    std::string BB = "0";
    std::string K = "0";
    std::string ERA = "0.00";

    // The texts in the panel's column order: IP, H, HR, ER, BB, K, ERA.
    std::array<std::string, 7> Cells() const { return {IP, H, HR, ER, BB, K, ERA}; }
};

// The innings pitched and ERA texts of `outs` outs with `earnedRuns` earned
// runs: "0.2" and ER x 9 / 0.66 under three outs, whole innings only above.
TodayLine TodayLineTexts(int outs, int hits, int homers, int earnedRuns, int walks, int strikeouts);

// The simulation panel: the user's fielding halves, played one plate
// appearance at a time (Sim) or all at once (Sim Inning) by the quick
// simulator's in-game mode, the user pitcher's fatigue, the way into the
// bullpen (Change Pitcher) and the hand-back (Continue). It shows the CPU
// batting order, both pitchers, the user's relievers, the score box, the
// bases and outs and the last result on the widgets of `ui`.
class SimulationPanel : public engine::Component {
public:
    static inline engine::InstanceSlot<SimulationPanel> Instance;

    SimulationPanel(Pennantry& league, SimulateGame& model);

    void Awake() override;

    /* called by the state machine */
    void LoadDisplay();
    void SimInitButtons();
    void UpdateSimDisplay();

    /* buttons */
    void SimulateNextAtBat();
    void SimHalfInning();
    void BackToPlayBall();
    // Opens the bullpen: each reliever card selectable unless already used.
    void ChangePitcher();

    /* called by the model at the third out */
    void EndSim();

    /* fatigue */
    void CheckStamina();

    /* the bullpen's confirm */
    // `p` pitches from now on, with his own ratings as the working ones.
    void UpdatePitcher(const PlayerPtr& p);
    void InitTodayStats();
    // Each bullpen card selectable unless its pitcher was used in this game.
    void SetCardsSelectable();
    // The used-pitcher list of the user's side.
    std::vector<PlayerPtr>& UserUsedPitchers();

    /* the scene's widgets and the bullpen screen (set by the builder) */
    SimPanelWidgets ui;
    PitchingChangeManager* bullpen = nullptr;

    /* what the panel shows */
    std::string popupResult;
    std::string popupName;
    std::array<std::string, 9> battingOrderNames;
    TodayLine todayStats;

    /* state */
    Team* cpu = nullptr;
    Team* user = nullptr;
    // The user's pitcher now pitching.
    Player* pitcher = nullptr;
    // The sim save flag: the user's pitcher has a save chance.
    bool saveOpp = false;
    int simBatterIndex = 0;
    int numBattersFaced = 0;
    // 0 while Sim Inning runs; -1 once the half has ended.
    int halfInningOuts = 0;

private:
    // A CPU batter as his batting-order row names him.
    std::string RowNameOf(const Player* p) const;
    // The third out was made and the half not yet handed back.
    bool halfOver_ = false;

    void ReloadTodayStats();
    // Sim, Sim Inning and Change Pitcher while the half is played; Continue after it.
    void ShowButtons(bool halfPlaying);
    void DrawTeams();
    void DrawPitcher();
    void DrawRelievers();
    void DrawBattingOrder();
    void DrawDueUp();
    void DrawInning();
    void DrawScoreBox();
    void DrawMarkers();
    void DrawPopup();
    void DrawTodayLine();

    Pennantry& pny_;
    SimulateGame& model_;
    Matchup& matchup_;
};

}  // namespace pennantry
