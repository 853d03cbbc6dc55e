#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "field/game/game_roles.h"
#include "field/game/game_state.h"
#include "league/game/played_game_hooks.h"

namespace engine {
class Node;
}

namespace pennantry {

class Achievements;
class FranchiseManager;
class GameHooks;
class Matchup;
class Pennantry;
class PennantrySettings;
class SimulateGame;
class SimulationPanel;
class Team;

// The controller of a played game: one object of each "Game - N" scene. It
// owns the state machine (GameState), the half and the inning, the count,
// outs, score, pitch count, the line score's hits and errors, the save flags
// and the home-run derby, and writes every event into the game record.
//
// Every on-field object hears the machine through OnGameStateChanged and
// reports back through the operations below. What the plate calls:
//
//   pitcher (pitch button)   PitchAllowed(); refused: UpdateGameState(PrePitch);
//                            accepted: UpdateGameState(MidPitch).
//   pitcher (tired arm)      a change sets `pitches` = 0; reads `matchup`,
//                            `settings` (the record's cpuTeam's bullpen).
//   strike zone              counts a touch only while `state` is MidPitch.
//   catcher                  the pitch entering its box during MidPitch:
//                            UpdateGameState(PostPitch).
//   batter (contact)         ContactMade(hitTrajectory, hitOnFrame): the
//                            batted ball's launch, which starts InPlay.
//   everyone                 reads `state`, `prevstate`, `homerunderby`, `steal`.
//
// And what the machine calls on them (game_roles.h): the pitcher's
// SetPitcher and StaminaCheck (once per distinct pitch count), the flight's
// Stop and SetDerby, the strike zone's TouchedStrikezone, the batter's
// SetBatter, ResetBatter, Whiffed and WentAround, the runners' Walk.
//
// Announcements: UpdateGameState stores prevstate and state, runs the entry,
// then raises OnGameStateChanged; an entry that requests another state lets
// that one finish first, so a chain is announced innermost first. The entries
// that wait (PostPitch 0.15 s, EndPlay 0.7 s, the third out's 0.5 s, a foul's
// 0.5 s) return at once and finish from the frame loop on the game clock.
class GameManager : public engine::Component {
public:
    static inline engine::InstanceSlot<GameManager> Instance;
    // Raised once for each entered state, to listeners in subscription order.
    static inline engine::Event<GameState> OnGameStateChanged;

    explicit GameManager(Pennantry& league);
    ~GameManager() override;

    /* LIFECYCLE */
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /* STATES */
    // Enters `newState` (see the class comment); a request for NewInning or a
    // value outside the enum throws std::out_of_range naming "newState".
    // After the game is over every request does nothing.
    void UpdateGameState(GameState newState);
    // The pitch button may pitch: PrePitch, no wait running and no end of a
    // play still pending.
    bool PitchAllowed() const;

    /* SCORING: called by the runners, fielders, ball and the simulation panel */
    void AddRun();
    void AddHit();
    void Homerun();
    void GroundRuleDouble();
    void OutRecorded(Player* p);
    void ErrorCommitted(Player* p);
    void InsideTheParkHomer(Player* p);
    void StolenBase(Player* p);
    void DerbyOut();
    void AddDerbyHr();
    // The derby chooser's button `index`: the user's lineup entry bats.
    void DerbyBatterSelected(int index);
    void FoulBallLanded();

    /* THE PLATE */
    // Contact: the ball's SetBallTrajectory launches the batted ball; a scene
    // without a ball ends the play at once.
    void ContactMade(int hitTrajectory, int hitOnFrame);

    /* PANELS AND CONTROLS */
    void ShowSim();
    void EndSim();
    // The overlay's continue control: only in the Homerun state, where it
    // scores every runner left and ends the play.
    void UserContinuePlay();
    // The reset control, which only a debug build's scene has: requests EndPlay.
    void ResetGame();

    /* QUERIES */
    // The batter object's and the pitcher object's players of the moment.
    Player* CurrentBatter() const;
    Player* CpuPitcher() const;
    // Timed waits now pending (each wait of an entry counts until it ends).
    int PendingWaits() const { return pendingWaits_; }
    bool halfOver() const { return halfOver_; }
    bool gameOver() const { return gameOver_; }

    /* FIELDS (the game's own names) */
    GameState state = GameState::PreGame;
    GameState prevstate = GameState::PreGame;
    Inn i = Inn::top;
    int inning = 0;
    int pitches = 0;
    int home_score = 0;
    int away_score = 0;
    int outs = 0;
    int strikes = 0;
    int balls = 0;
    int homeHits = 0;
    int awayHits = 0;
    int homeErrors = 0;
    int awayErrors = 0;
    int userDerby = 0;
    int cpuDerby = 0;
    int derbyOuts = 0;
    bool isHomeTeam = false;
    bool steal = false;
    bool homerunderby = false;
    // The CPU save flag.
    bool saveOpp = false;
    bool batterIncr = false;
    bool waitLocked = false;

    Pennantry* pny = nullptr;
    Matchup* matchup = nullptr;
    PennantrySettings* settings = nullptr;
    FranchiseManager* franchiseManager = nullptr;
    Achievements* achievement = nullptr;

    /* SCENE REFERENCES (set by the scene's builder; null when absent) */
    PitcherRole* pitcher = nullptr;
    PitchFlightRole* pitchFlight = nullptr;
    StrikeZoneRole* strikeZone = nullptr;
    BatterRole* batter = nullptr;
    RunnerRole* runners = nullptr;
    BallRole* ball = nullptr;
    DefenceRole* defence = nullptr;
    SimulationPanel* simPanel = nullptr;
    // The model that plays the simulated halves (the session's simulator).
    SimulateGame* simModel = nullptr;
    // The batting overlay and the simulation panel's canvas; ShowSim swaps them.
    engine::Node* userInteractableCanvas = nullptr;
    engine::Node* SimCanvas = nullptr;
    // Every CPU fielder's object, hidden in the derby.
    std::vector<engine::Node*> fielders;

private:
    friend class GameHooks;

    // The timed steps, in game seconds.
    static constexpr double kPostPitchSeconds = 0.15;
    static constexpr double kEndPlaySeconds = 0.7;
    static constexpr double kEndInningSeconds = 0.5;
    static constexpr double kFoulSeconds = 0.5;
    static constexpr int kDerbyOutsToEnd = 5;

    // Runs the entry of `s`; false when the entry announces later (a wait)
    // or never (a tied EndGame).
    bool Enter(GameState s);
    void Announce(GameState s);

    /* entries */
    void EnterPreGame();
    void EnterTopInning();
    void EnterBottomInning();
    void EnterSim();
    void EnterEndSim();
    bool EnterPostPitch();
    void EnterEndPlay();
    void EnterNewAtBat();
    void EnterEndInning();
    void EnterFoul();
    void EnterDerby();
    void EnterEndDerby();
    bool EnterEndGame();

    /* steps */
    void SetCount();
    void StamCheck(int numPitches);
    // The pitcher's fatigue step, once per distinct pitch count.
    void StaminaCheck();
    void CallPitch();
    void DetermineHitResult();
    void StrikeOut();
    void Walk();
    void EndInning();
    void Saves();
    // Runs `then` once `seconds` of game time have passed, with waitLocked set
    // meanwhile; dropped once the game is over.
    void WaitForSecond(double seconds, void (GameManager::*then)());
    void AfterPostPitchWait();
    void AfterEndPlayWait();
    void AfterEndInningWait();
    void AfterFoulWait();

    // The players a run or hit is credited to: the model's own batter and
    // pitcher while it plays a simulated half, else the plate's.
    Player* CreditedBatter() const;
    Player* CreditedPitcher() const;
    Team* BattingTeam() const;
    Team* UserTeam() const;
    Team* CpuTeam() const;
    // The user's batter at his side's lineup index.
    void SetLineupBatter(Inn half);
    void Record(std::string_view what);
    // `what` followed by the half: "AddRun top".
    std::string ForHalf(std::string_view what) const;
    // The record's next batter of the half at bat.
    void NextBatter();
    void DisableFielders();
    // The record's error in a played game: one more for the side in the field.
    void AddFieldingError();

    std::unique_ptr<GameHooks> hooks_;
    int pendingWaits_ = 0;
    // The pitch count the last StaminaCheck acted on (-1: none yet).
    int staminaCheckedAt_ = -1;
    // Set at the third out, cleared by the next half's entry.
    bool halfOver_ = false;
    // Set when the record is closed; then nothing more is scored or entered.
    bool gameOver_ = false;
    // Set while the model's own calls run (its runs and hits).
    bool simCredit_ = false;
    // The batter and pitcher of a home run, who are credited with the runs
    // of its trot after the order has moved on; cleared at the next pitch.
    Player* homerunBatter_ = nullptr;
    Player* homerunPitcher_ = nullptr;
};

}  // namespace pennantry
