#include "field/game/game_manager.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "field/game/game_cues.h"
#include "field/game/game_hooks.h"
#include "field/sim_panel/simulation_panel.h"
#include "flow/load_scene.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "league/game/matchup.h"
#include "league/game/simulate_game.h"
#include "league/team/team.h"

namespace pennantry {

namespace {

constexpr double kPostPitchSeconds = 0.15;
constexpr double kEndPlaySeconds = 0.7;
constexpr double kEndInningSeconds = 0.5;
constexpr double kFoulSeconds = 0.5;
constexpr int kDerbyOutsToEnd = 5;

std::string_view HalfName(Inn half) { return half == Inn::top ? "top" : "bottom"; }

}  // namespace

GameManager::GameManager(Pennantry& league)
    : pny(&league),
      matchup(&league.matchup),
      settings(&league.settings),
      franchiseManager(&league.franchiseManager),
      achievement(&league.achievements)
{
}

GameManager::~GameManager() = default;

/* lifecycle */

void GameManager::Awake()
{
    Instance.Publish(this);
    hooks_ = std::make_unique<GameHooks>(*this);
    SetPlayedGameHooks(hooks_.get());
    waitLocked = false;
    homeErrors = awayErrors = 0;
    steal = homerunderby = saveOpp = batterIncr = false;
    inning = pitches = home_score = away_score = outs = strikes = balls = 0;
    homeHits = awayHits = userDerby = cpuDerby = derbyOuts = 0;
    isHomeTeam = matchup->homeTeam != nullptr && matchup->homeTeam->is_user_controlled;
    matchup->Init(franchiseManager->currentDay % 3);
    achievement->ResetPerGameAchievement();
}

void GameManager::Start()
{
    UpdateGameState(GameState::PreGame);
    if (simPanel != nullptr) {
        simPanel->LoadDisplay();
    }
    UpdateGameState(GameState::TopInning);
}

void GameManager::OnDestroy()
{
    if (&PlayedGame() == hooks_.get()) {
        SetPlayedGameHooks(nullptr);
    }
}

/* states */

void GameManager::UpdateGameState(GameState newState)
{
    if (gameOver_) {
        return;
    }
    prevstate = state;
    state = newState;
    if (Enter(newState)) {
        Announce(newState);
    }
}

bool GameManager::PitchAllowed() const
{
    return !gameOver_ && state == GameState::PrePitch && !waitLocked && pendingWaits_ == 0;
}

void GameManager::Announce(GameState s) { OnGameStateChanged.Invoke(s); }

bool GameManager::Enter(GameState s)
{
    switch (s) {
    case GameState::PreGame: EnterPreGame(); return true;
    case GameState::TopInning: EnterTopInning(); return true;
    case GameState::BottomInning: EnterBottomInning(); return true;
    case GameState::Sim: EnterSim(); return true;
    case GameState::EndSim: EnterEndSim(); return true;
    case GameState::PrePitch:
        engine::Log(std::string(GameStateName(prevstate)) + " >>> PRE PITCH");
        batterIncr = false;
        return true;
    case GameState::MidPitch:
        engine::Log(std::string(GameStateName(prevstate)) + " >>> MID PITCH");
        pitches += 1;
        if (runners != nullptr && runners->RunnersAreStealing()) {
            steal = true;
        }
        return true;
    case GameState::PostPitch: return EnterPostPitch();
    case GameState::EndPlay: EnterEndPlay(); return false;
    case GameState::EndAtBat: UpdateGameState(GameState::NewAtBat); return true;
    case GameState::NewAtBat: EnterNewAtBat(); return true;
    case GameState::Out:
        outs += 1;
        if (outs >= 3) {
            EndInning();
        }
        return true;
    case GameState::EndInning: EnterEndInning(); return true;
    case GameState::Foul: EnterFoul(); return true;
    case GameState::Derby: EnterDerby(); return true;
    case GameState::EndDerby: EnterEndDerby(); return true;
    case GameState::EndGame: return EnterEndGame();
    case GameState::Steal:
    case GameState::InPlay:
    case GameState::Safe:
    case GameState::Strikeout:
    case GameState::DoublePlay:
    case GameState::Homerun: return true;
    case GameState::NewInning: break;
    }
    throw std::out_of_range("newState");
}

/* entries */

void GameManager::EnterPreGame()
{
    matchup->derby = false;
    home_score = away_score = 0;
    if (pitcher != nullptr && CpuTeam() != nullptr) {
        pitcher->SetPitcher(StarterForDay(*CpuTeam(), franchiseManager->currentDay % 3));
    }
    SetLineupBatter(isHomeTeam ? Inn::bottom : Inn::top);
    SetCount();
    if (batter != nullptr) {
        batter->ResetBatter();
    }
}

void GameManager::EnterTopInning()
{
    i = Inn::top;
    inning += 1;
    halfOver_ = false;
    const int innings = settings->Innings;
    if (inning > innings) {
        UpdateGameState(GameState::EndGame);
        if (gameOver_) {
            return;
        }
    }
    const int homeLead = home_score - away_score;
    if (inning == innings && homeLead >= 1 && homeLead <= 4) {
        // The home team's pitcher has the save chance.
        if (isHomeTeam) {
            if (simPanel != nullptr) {
                simPanel->saveOpp = true;
            }
        } else {
            saveOpp = true;
        }
    }
    if (!isHomeTeam) {
        SetLineupBatter(Inn::top);
    }
    if (isHomeTeam && prevstate != GameState::EndSim) {
        UpdateGameState(GameState::Sim);
    } else {
        SetCount();
        UpdateGameState(GameState::PrePitch);
    }
}

void GameManager::EnterBottomInning()
{
    i = Inn::bottom;
    halfOver_ = false;
    if (inning == settings->Innings) {
        const int awayLead = away_score - home_score;
        if (awayLead >= 1 && awayLead <= 4) {
            if (isHomeTeam) {
                saveOpp = true;
            } else if (simPanel != nullptr) {
                simPanel->saveOpp = true;
            }
        }
        if (home_score > away_score) {
            UpdateGameState(GameState::EndGame);
            if (gameOver_) {
                return;
            }
        }
    }
    if (isHomeTeam) {
        SetLineupBatter(Inn::bottom);
    }
    if (prevstate == GameState::EndSim && isHomeTeam) {
        SetCount();
        UpdateGameState(GameState::PrePitch);
    } else {
        UpdateGameState(GameState::Sim);
    }
}

void GameManager::EnterSim()
{
    if (homerunderby) {
        return;
    }
    if (simPanel != nullptr) {
        simPanel->SimInitButtons();
    }
    ShowSim();
}

void GameManager::EnterEndSim()
{
    EndSim();
    UpdateGameState(i == Inn::bottom ? GameState::TopInning : GameState::BottomInning);
}

bool GameManager::EnterPostPitch()
{
    if (homerunderby) {
        // A derby pitch that is not hit ends at once, with no count.
        UpdateGameState(GameState::EndPlay);
        return true;
    }
    WaitForSecond(kPostPitchSeconds, &GameManager::AfterPostPitchWait);
    return false;
}

void GameManager::AfterPostPitchWait()
{
    CallPitch();
    Announce(GameState::PostPitch);
}

void GameManager::EnterEndPlay()
{
    RaiseCue(CueKind::Overlay, "FreezeInput");
    WaitForSecond(kEndPlaySeconds, &GameManager::AfterEndPlayWait);
}

void GameManager::AfterEndPlayWait()
{
    steal = false;
    StaminaCheck();
    if (prevstate == GameState::InPlay) {
        strikes = balls = 0;
        DetermineHitResult();
        UpdateGameState(GameState::EndAtBat);
    } else {
        UpdateGameState(GameState::PrePitch);
    }
    Announce(GameState::EndPlay);
}

void GameManager::EnterNewAtBat()
{
    if (!batterIncr) {
        Record(std::string("NextBatter ") + std::string(HalfName(i)));
        matchup->NextBatter(i);
    }
    batterIncr = false;
    SetCount();
    UpdateGameState(GameState::PrePitch);
}

void GameManager::EnterEndInning()
{
    outs = 0;
    SetCount();
    UpdateGameState(i == Inn::bottom ? GameState::TopInning : GameState::BottomInning);
}

void GameManager::EnterFoul()
{
    RaiseCue(CueKind::Overlay, "FreezeInput");
    if (strikes == 0 || strikes == 1) {
        strikes += 1;
    }
    RaiseCue(CueKind::Umpire, "Foul");
}

void GameManager::FoulBallLanded()
{
    if (gameOver_) {
        return;
    }
    WaitForSecond(kFoulSeconds, &GameManager::AfterFoulWait);
}

void GameManager::AfterFoulWait() { UpdateGameState(GameState::EndPlay); }

/* the derby */

void GameManager::EnterDerby()
{
    homerunderby = true;
    matchup->derby = true;
    matchup->derbyHomeRuns = 0;
    matchup->derbyAwayRuns = 0;
    if (pitchFlight != nullptr) {
        pitchFlight->SetDerby(true);
    }
    derbyOuts = 0;
    cpuDerby = engine::RulesRandom().RangeInclusive(0, 9, "game.cpuDerby");
    (isHomeTeam ? matchup->derbyAwayRuns : matchup->derbyHomeRuns) = cpuDerby;
    Record("derby CPU " + std::to_string(cpuDerby));
    DisableFielders();
}

void GameManager::AddDerbyHr()
{
    if (gameOver_ || !homerunderby) {
        return;
    }
    userDerby += 1;
    RaiseCue(CueKind::Ball, "derbyHomerunRecorded");
    if (userDerby > cpuDerby) {
        UpdateGameState(GameState::EndDerby);
    }
}

void GameManager::DerbyOut()
{
    if (gameOver_ || !homerunderby || state == GameState::Foul) {
        return;
    }
    derbyOuts += 1;
    RaiseCue(CueKind::Ball, "derbyOutRecorded");
    if (derbyOuts >= kDerbyOutsToEnd) {
        UpdateGameState(GameState::EndDerby);
    }
}

void GameManager::EnterEndDerby()
{
    (isHomeTeam ? matchup->derbyHomeRuns : matchup->derbyAwayRuns) = userDerby;
    Record("derby user " + std::to_string(userDerby));
    if (userDerby == cpuDerby) {
        userDerby = cpuDerby = 0;
        UpdateGameState(GameState::Derby);
    } else {
        const bool userWon = userDerby > cpuDerby;
        // The winner's side wins the game by one run.
        ((userWon == isHomeTeam) ? home_score : away_score) += 1;
    }
    UpdateGameState(GameState::EndGame);
}

void GameManager::DisableFielders()
{
    for (engine::Node* f : fielders) {
        if (f != nullptr) {
            f->SetActive(false);
        }
    }
}

/* the end of the game */

bool GameManager::EnterEndGame()
{
    if (home_score == away_score) {
        UpdateGameState(GameState::Derby);
        return false;
    }
    Saves();
    matchup->homeRuns = home_score;
    matchup->awayRuns = away_score;
    // The record is closed once; from here on nothing is scored or entered.
    gameOver_ = true;
    Record("EndGame");
    matchup->EndGame();
    // Requested now, done at the end of the frame: the announcement below
    // still reaches this scene's listeners.
    if (LoadSceneIfRegistered(scenes::kPostGame)) {
        RaiseCue(CueKind::Scene, scenes::kPostGame);
    }
    return true;
}

void GameManager::Saves()
{
    const bool homeWon = home_score > away_score;
    Team* winner = homeWon ? matchup->homeTeam : matchup->awayTeam;
    const bool userWon = winner != nullptr && winner == UserTeam();
    if (saveOpp && !userWon) {
        Record("SavedGame CPU");
        matchup->SavedGame(CpuPitcher());
    }
    if (simPanel != nullptr && simPanel->saveOpp && userWon) {
        Record("SavedGame user");
        matchup->SavedGame(simPanel->pitcher);
    }
}

/* the count and the pitch */

void GameManager::SetCount()
{
    if (!settings->quickCounts) {
        strikes = balls = 0;
        return;
    }
    struct QuickCount {
        int balls;
        int strikes;
        int pitches;
    };
    static constexpr QuickCount kCounts[] = {{1, 1, 2}, {2, 1, 3}, {1, 2, 3}, {2, 2, 4}, {3, 1, 4}, {3, 2, 5}};
    const QuickCount& c = kCounts[engine::RulesRandom().RangeInclusive(0, 5, "game.quickCount")];
    balls = c.balls;
    strikes = c.strikes;
    StamCheck(c.pitches);
}

void GameManager::StamCheck(int numPitches)
{
    for (int k = 0; k < numPitches; ++k) {
        pitches += 1;
        StaminaCheck();
    }
}

void GameManager::StaminaCheck()
{
    // Several plays can close at one pitch count (the two ends after a third
    // out); the pitcher tires once per count. A change sets the count to 0,
    // which is then taken as checked: a fresh arm has thrown nothing yet.
    if (pitcher == nullptr || gameOver_ || pitches == staminaCheckedAt_) {
        return;
    }
    pitcher->StaminaCheck(pitches);
    staminaCheckedAt_ = pitches;
}

void GameManager::CallPitch()
{
    engine::Log("post pitch wait done");
    const bool swungThrough = batter != nullptr && (batter->Whiffed() || batter->WentAround());
    const bool inZone = strikeZone != nullptr && strikeZone->TouchedStrikezone();
    if (swungThrough || inZone) {
        strikes += 1;
        RaiseCue(CueKind::Sound, "PlayAudioStrike " + std::to_string(strikes));
        if (strikes >= 3) {
            RaiseCue(CueKind::Umpire, "Strikeout");
            StrikeOut();
        } else {
            RaiseCue(CueKind::Umpire, "Strike");
        }
    } else {
        balls += 1;
        if (balls >= 4) {
            Walk();
            RaiseCue(CueKind::Umpire, "Walk");
            RaiseCue(CueKind::Sound, "PlayAudioWalk");
        } else {
            RaiseCue(CueKind::Umpire, "Ball");
            RaiseCue(CueKind::Sound, "PlayAudioBall");
        }
    }
    if (pitchFlight != nullptr) {
        pitchFlight->Stop();
    }
    UpdateGameState(steal ? GameState::Steal : GameState::EndPlay);
}

void GameManager::StrikeOut()
{
    outs += 1;
    Record("Strikeout");
    matchup->Strikeout(CpuPitcher(), CurrentBatter());
    SetCount();
    Record(std::string("NextBatter ") + std::string(HalfName(i)));
    matchup->NextBatter(i);
    batterIncr = true;
    if (outs == 3) {
        EndInning();
    }
}

void GameManager::Walk()
{
    Player* walked = CurrentBatter();
    Record("Walk");
    matchup->Walk(CpuPitcher(), walked);
    if (runners != nullptr) {
        runners->Walk(walked);
    }
    UpdateGameState(GameState::NewAtBat);
}

void GameManager::ContactMade(int hitTrajectory, int hitOnFrame)
{
    if (gameOver_) {
        return;
    }
    RaiseCue(CueKind::Ball, "Contact " + std::to_string(hitTrajectory) + " " + std::to_string(hitOnFrame));
    UpdateGameState(GameState::InPlay);
    // HERE THE BATTED BALL STARTS (SetBallTrajectory). Until the ball in play
    // is on the field the play ends at once through the machine's own end of
    // play: in the derby the ball comes down in the park (a derby out), else
    // the at-bat closes with nobody on and the next batter comes up.
    if (homerunderby) {
        DerbyOut();
    }
    UpdateGameState(GameState::EndPlay);
}

void GameManager::DetermineHitResult()
{
    if (runners == nullptr || runners->RunnerCount() < 1 || runners->FirstRunner() != CurrentBatter() ||
        CurrentBatter() == nullptr) {
        return;
    }
    AddHit();
    Record("AtBatRegistered");
    matchup->AtBatRegistered(CurrentBatter());
    const int bases = runners->FirstRunnerBase();
    if (bases >= 1 && bases <= 3) {
        Record("AddBasehit " + std::to_string(bases));
        matchup->AddBasehit(i, bases, CurrentBatter(), CpuPitcher());
        achievement->HitRecorded(bases);
    }
}

/* outs and the end of a half */

void GameManager::OutRecorded(Player* p)
{
    if (gameOver_ || halfOver_) {
        return;
    }
    RaiseCue(CueKind::Sound, "PlayAudioOut");
    if (state != GameState::Steal && (p == CurrentBatter() || state == GameState::InPlay)) {
        Record("AtBatRegistered");
        matchup->AtBatRegistered(p);
        if (!batterIncr) {
            Record(std::string("NextBatter ") + std::string(HalfName(i)));
            matchup->NextBatter(i);
            batterIncr = true;
        }
    }
    outs += 1;
    if (outs == 3) {
        EndInning();
    }
}

void GameManager::EndInning()
{
    // Nothing more counts in this half: no run crosses the plate in the half
    // second after the third out.
    halfOver_ = true;
    outs = 0;
    WaitForSecond(kEndInningSeconds, &GameManager::AfterEndInningWait);
}

void GameManager::AfterEndInningWait()
{
    engine::Log("end inning wait done");
    UpdateGameState(GameState::EndPlay);
    UpdateGameState(GameState::EndInning);
}

/* waits */

void GameManager::WaitForSecond(double seconds, void (GameManager::*then)())
{
    waitLocked = true;
    engine::Log("waitLocked = true");
    pendingWaits_ += 1;
    Invoke(seconds, [this, then] {
        pendingWaits_ -= 1;
        waitLocked = false;
        if (!gameOver_) {
            (this->*then)();
        }
    });
}

/* runs and hits */

void GameManager::AddRun()
{
    if (gameOver_ || halfOver_) {
        return;
    }
    const bool bottom = i == Inn::bottom;
    if (bottom == isHomeTeam) {
        achievement->RunScored();
    }
    (bottom ? home_score : away_score) += 1;
    std::vector<Inning>& rows = bottom ? matchup->homeInnings : matchup->awayInnings;
    // Only the game's innings have a cell: nothing is written past them.
    if (inning >= 1 && inning <= settings->Innings && inning <= static_cast<int>(rows.size())) {
        rows[static_cast<size_t>(inning - 1)].runs += 1;
    }
    Record(std::string("AddRun ") + std::string(HalfName(i)));
    matchup->AddRBI(CreditedBatter(), CreditedPitcher());
    RaiseCue(CueKind::Overlay, std::string("AddScoreboardRun ") + std::string(HalfName(i)));
    if (saveOpp && home_score == away_score) {
        Record("BlownSave CPU");
        matchup->BlownSave(CpuPitcher());
        // As the league simulator does: a blown save is no save any more.
        saveOpp = false;
    }
    if (bottom && inning == settings->Innings && home_score > away_score) {
        UpdateGameState(GameState::EndGame);
    }
}

void GameManager::AddHit()
{
    if (gameOver_) {
        return;
    }
    Record(std::string("AddHit ") + std::string(HalfName(i)));
    matchup->AddRBI(CreditedBatter(), CreditedPitcher());
    (i == Inn::bottom ? homeHits : awayHits) += 1;
    RaiseCue(CueKind::Overlay, std::string("AddScoreboardHit ") + std::string(HalfName(i)));
}

void GameManager::Homerun()
{
    if (gameOver_) {
        return;
    }
    AddHit();
    UpdateGameState(GameState::Homerun);
    Record("AddBasehit 4");
    matchup->AddBasehit(i, 4, CurrentBatter(), CpuPitcher());
    Record("AtBatRegistered");
    matchup->AtBatRegistered(CurrentBatter());
    achievement->HitRecorded(4);
    if (runners != nullptr && runners->RunnerCount() == 4) {
        achievement->GrandSlam();
    }
    SetCount();
    Record(std::string("NextBatter ") + std::string(HalfName(i)));
    matchup->NextBatter(i);
    batterIncr = true;
}

void GameManager::GroundRuleDouble()
{
    if (gameOver_) {
        return;
    }
    RaiseCue(CueKind::Overlay, "FreezeInput");
    RaiseCue(CueKind::Overlay, "AutomaticDouble");
    UpdateGameState(GameState::EndPlay);
}

void GameManager::ErrorCommitted(Player* p)
{
    if (gameOver_) {
        return;
    }
    Record("ErrorCommitted");
    // The record counts the error on the line score and, through the hooks,
    // in this controller's total of the side in the field.
    matchup->ErrorCommitted(p, i == Inn::top ? -1 : 1, inning);
}

void GameManager::AddFieldingError()
{
    (i == Inn::bottom ? awayErrors : homeErrors) += 1;
    RaiseCue(CueKind::Overlay, std::string("AddScoreboardError ") + std::string(HalfName(i)));
}

void GameManager::InsideTheParkHomer(Player* p)
{
    if (gameOver_) {
        return;
    }
    Record("InsideTheParkHomer");
    matchup->InsideTheParkHomer(CpuPitcher(), p);
}

void GameManager::StolenBase(Player* p)
{
    if (gameOver_) {
        return;
    }
    Record("StolenBase");
    matchup->StolenBase(p);
}

/* panels and controls */

void GameManager::ShowSim()
{
    if (userInteractableCanvas != nullptr) {
        userInteractableCanvas->SetActive(false);
    }
    if (SimCanvas != nullptr) {
        SimCanvas->SetActive(true);
    }
    if (simPanel != nullptr) {
        simPanel->UpdateSimDisplay();
    }
}

void GameManager::EndSim()
{
    if (SimCanvas != nullptr) {
        SimCanvas->SetActive(false);
    }
    if (userInteractableCanvas != nullptr) {
        userInteractableCanvas->SetActive(true);
    }
}

void GameManager::UserContinuePlay()
{
    // The control is bound only while a home run is shown.
    if (gameOver_ || state != GameState::Homerun) {
        return;
    }
    if (runners != nullptr) {
        runners->HandleHomerunSkip();
    }
    UpdateGameState(GameState::EndPlay);
}

void GameManager::ResetGame() { UpdateGameState(GameState::EndPlay); }

/* queries and helpers */

Player* GameManager::CurrentBatter() const { return batter != nullptr ? batter->CurrentBatter() : nullptr; }

Player* GameManager::CpuPitcher() const { return pitcher != nullptr ? pitcher->CurrentPitcher() : nullptr; }

Player* GameManager::CreditedBatter() const
{
    return simCredit_ && simModel != nullptr ? simModel->batter : CurrentBatter();
}

Player* GameManager::CreditedPitcher() const
{
    return simCredit_ && simModel != nullptr ? simModel->pitcher : CpuPitcher();
}

Team* GameManager::UserTeam() const { return isHomeTeam ? matchup->homeTeam : matchup->awayTeam; }

Team* GameManager::CpuTeam() const { return isHomeTeam ? matchup->awayTeam : matchup->homeTeam; }

void GameManager::SetLineupBatter(Inn half)
{
    const Team* side = half == Inn::bottom ? matchup->homeTeam : matchup->awayTeam;
    const int index = half == Inn::bottom ? matchup->homelineupIndex : matchup->awaylineupIndex;
    if (batter != nullptr && side != nullptr && index >= 0 && index < static_cast<int>(side->lineup.size())) {
        batter->SetBatter(side->lineup[static_cast<size_t>(index)].get());
    }
}

void GameManager::Record(std::string_view what) { RaiseCue(CueKind::Record, what); }

}  // namespace pennantry
