/*
 * Drives a played game from state to state, with many entries requesting the next state
 * themselves. UpdateGameState stores the state, runs its entry and then announces it, so nested
 * requests are announced before the one that made them. PostPitch and EndPlay instead start a
 * timed wait and announce from its callback. The half, the inning and isHomeTeam decide whether
 * the user bats at the plate or the half goes to the simulation panel. Once gameOver_ is set,
 * requests and finished waits have no effect.
 */
#include "field/game/game_manager.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "field/game/game_cues.h"
#include "field/game/game_hooks.h"
#include "field/sim_panel/simulation_panel.h"
#include "league/core/pennantry.h"
#include "league/game/matchup.h"
#include "league/game/simulate_game.h"
#include "league/team/team.h"

namespace pennantry {

GameManager::GameManager(Pennantry& league)
    : pny(&league),
      matchup(&league.matchup),
      settings(&league.settings),
      franchiseManager(&league.franchiseManager),
      achievement(&league.achievements)
{
}

// Defined here because the header only forward-declares GameHooks, and the unique_ptr needs the
// full type to delete it.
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
    // The remainder cycles through 0, 1 and 2: day 7 gives 1. EnterPreGame picks the CPU starter
    // with the same number.
    matchup->Init(franchiseManager->currentDay % 3);
    achievement->ResetPerGameAchievement();
}

void GameManager::Start()
{
    // PreGame must finish first, as it zeroes the score and sets the pitcher and batter. The
    // TopInning entry then raises the inning from 0 to 1.
    UpdateGameState(GameState::PreGame);
    if (simPanel != nullptr) {
        simPanel->LoadDisplay();
    }
    UpdateGameState(GameState::TopInning);
}

void GameManager::OnDestroy()
{
    // Hooks installed since by another game manager are left alone. Its own must go, because they
    // are destroyed with this object.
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
    // Both wait checks are needed: when two waits overlap, the first to end clears waitLocked
    // while pendingWaits_ is still 1.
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
        homerunBatter_ = homerunPitcher_ = nullptr;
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
    // EndAtBat leads to NewAtBat and that to PrePitch, so listeners hear PrePitch, NewAtBat,
    // EndAtBat in that order.
    case GameState::EndAtBat: UpdateGameState(GameState::NewAtBat); return true;
    case GameState::NewAtBat: EnterNewAtBat(); return true;
    case GameState::Out:
        outs += 1;
        // The inning's end is set going before this third out is announced.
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
    // NewInning shares the throw below with values outside the enum. By then state and prevstate
    // have already changed, and nothing is announced.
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
    // With 9 innings set, the tenth top half asks for the end of the game. If EndGame does not
    // close it, as with a tie, this entry carries on and plays an extra inning.
    if (inning > innings) {
        UpdateGameState(GameState::EndGame);
        if (gameOver_) {
            return;
        }
    }
    const int homeLead = home_score - away_score;
    // A lead of 1 to 4 runs qualifies: 5 to 3 does, 8 to 3 does not. The flag goes to the panel
    // when the user's side is pitching, since that half is simulated.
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
    // A home user is in the field now, so the half is simulated. An away user bats at once.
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
        // A home team already ahead in the last inning has no need to bat, so the end is requested
        // before the half starts.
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
    // A home user arrives here from the simulated top half and bats. Otherwise the home side is
    // the CPU's and its half is simulated.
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
        // PostPitch is announced now, while the EndPlay just requested is still waiting.
        return true;
    }
    WaitForSecond(kPostPitchSeconds, &GameManager::AfterPostPitchWait);
    return false;
}

void GameManager::AfterPostPitchWait()
{
    // Runs before the announcement, so a state entered by the call is heard ahead of PostPitch.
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
    // prevstate still names what led to EndPlay, provided no other state was entered during the
    // wait. A ball in play ends the at-bat, while a foul or a pitch not hit returns to PrePitch
    // with the count kept.
    if (prevstate == GameState::InPlay) {
        strikes = balls = 0;
        DetermineHitResult();
        UpdateGameState(GameState::EndAtBat);
    } else {
        UpdateGameState(GameState::PrePitch);
    }
    // Comes last, so EndPlay listeners normally find the machine already in PrePitch.
    Announce(GameState::EndPlay);
}

void GameManager::EnterNewAtBat()
{
    // A set batterIncr means the order has already moved on, and advancing again would skip a
    // hitter. The flag is used up here.
    if (!batterIncr) {
        NextBatter();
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
    // A foul takes the count from 0 to 1 or 1 to 2 but leaves 2 alone, so it cannot strike the
    // batter out.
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
    // The foul's wait starts when the ball lands, not on entering Foul. EndPlay then adds its own,
    // so at least 1.2 seconds pass before the next pitch.
    WaitForSecond(kFoulSeconds, &GameManager::AfterFoulWait);
}

void GameManager::AfterFoulWait() { UpdateGameState(GameState::EndPlay); }

/* waits */

void GameManager::WaitForSecond(double seconds, void (GameManager::*then)())
{
    waitLocked = true;
    engine::Log("waitLocked = true");
    pendingWaits_ += 1;
    Invoke(seconds, [this, then] {
        // The lock is released before the callback runs, because the callback may start a new
        // wait. Clearing it afterwards would wipe out that wait's lock.
        pendingWaits_ -= 1;
        waitLocked = false;
        if (!gameOver_) {
            (this->*then)();
        }
    });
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
    // The runners are settled while the state is still Homerun, before the play is ended.
    if (runners != nullptr) {
        runners->HandleHomerunSkip();
    }
    UpdateGameState(GameState::EndPlay);
}

void GameManager::ResetGame() { UpdateGameState(GameState::EndPlay); }

/* queries and helpers */

Player* GameManager::CurrentBatter() const { return batter != nullptr ? batter->CurrentBatter() : nullptr; }

Player* GameManager::CpuPitcher() const { return pitcher != nullptr ? pitcher->CurrentPitcher() : nullptr; }

// The simulator's batter comes first, then a remembered home-run batter, then whoever is at the
// plate. CreditedPitcher follows the same order.
Player* GameManager::CreditedBatter() const
{
    if (simCredit_ && simModel != nullptr) {
        return simModel->batter;
    }
    return homerunBatter_ != nullptr ? homerunBatter_ : CurrentBatter();
}

Player* GameManager::CreditedPitcher() const
{
    if (simCredit_ && simModel != nullptr) {
        return simModel->pitcher;
    }
    return homerunPitcher_ != nullptr ? homerunPitcher_ : CpuPitcher();
}

Team* GameManager::UserTeam() const { return isHomeTeam ? matchup->homeTeam : matchup->awayTeam; }

Team* GameManager::CpuTeam() const { return isHomeTeam ? matchup->awayTeam : matchup->homeTeam; }

void GameManager::SetLineupBatter(Inn half)
{
    const Team* side = half == Inn::bottom ? matchup->homeTeam : matchup->awayTeam;
    const int index = half == Inn::bottom ? matchup->homelineupIndex : matchup->awaylineupIndex;
    // A missing side or an index outside the lineup leaves the present batter in place.
    if (batter != nullptr && side != nullptr && index >= 0 && index < static_cast<int>(side->lineup.size())) {
        batter->SetBatter(side->lineup[static_cast<size_t>(index)].get());
    }
}

void GameManager::Record(std::string_view what) { RaiseCue(CueKind::Record, what); }

std::string GameManager::ForHalf(std::string_view what) const
{
    return std::string(what) + " " + std::string(HalfName(i));
}

void GameManager::NextBatter()
{
    // The record cue goes out before the matchup advances its order.
    Record(ForHalf("NextBatter"));
    matchup->NextBatter(i);
}

}  // namespace pennantry
