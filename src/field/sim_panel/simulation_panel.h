#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "league/player/player.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class GameManager;
class Matchup;
class Pennantry;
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
};

// The innings pitched and ERA texts of `outs` outs with `earnedRuns` earned
// runs: "0.2" and ER x 9 / 0.66 under three outs, whole innings only above.
TodayLine TodayLineTexts(int outs, int hits, int homers, int earnedRuns, int walks, int strikeouts);

// The simulation panel's core: the user's fielding halves, played one plate
// appearance at a time (Sim) or all at once (Sim Inning) by the quick
// simulator's in-game mode, the user pitcher's fatigue, the bullpen change
// and the hand-back (Continue). The widgets come later; the panel keeps what
// they would show, and which of its buttons are shown, in plain fields.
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
    void CardSelected(int card);
    // The confirm: the selected reliever comes in; nothing without a selection.
    void PerformPitchingChange();
    void BackToSimView();

    /* called by the model at the third out */
    void EndSim();

    /* fatigue */
    void CheckStamina();

    /* what the panel shows */
    struct BullpenCard {
        PlayerPtr p;
        bool selectable = true;
    };
    bool simShown = false;
    bool simInningShown = false;
    bool simInningEnabled = false;
    bool continueShown = false;
    bool changePitcherShown = false;
    bool bullpenShown = false;
    std::string popupResult;
    std::string popupName;
    std::array<std::string, 9> battingOrderNames;
    std::array<std::string, 9> battingOrderHits;
    std::array<int, 3> bases{};  // shown markers: first, second, third
    int outMarkers = 0;
    TodayLine todayStats;
    std::vector<BullpenCard> bullpenPCards;
    int selectedCard = -1;

    /* the scene's widgets, when it has them: shown and hidden with the flags above */
    engine::Node* simButton = nullptr;
    engine::Node* simInningButton = nullptr;
    engine::Node* continueButton = nullptr;
    engine::Text* resultText = nullptr;
    // The score box: both teams' runs, hits and errors and the half.
    engine::Text* scoreText = nullptr;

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
    // Shows the scene's buttons and result text as the fields say.
    void ShowButtons();
    void UpdatePitcher(const PlayerPtr& p);
    void ReloadTodayStats();
    void RefreshSelectable();
    std::vector<PlayerPtr>& UserUsedPitchers();

    Pennantry& pny_;
    SimulateGame& model_;
    Matchup& matchup_;
};

}  // namespace pennantry
