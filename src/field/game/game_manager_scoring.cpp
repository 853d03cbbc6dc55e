// The count and the call after a pitch, outs and the end of a half, runs,
// hits and the record's other entries.
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "field/game/game_cues.h"
#include "field/game/game_manager.h"
#include "league/core/pennantry.h"
#include "league/game/matchup.h"

namespace pennantry {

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
    NextBatter();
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
    // The batted ball requests InPlay and ends the play from the field.
    if (ball != nullptr) {
        ball->SetBallTrajectory(hitTrajectory, hitOnFrame);
        return;
    }
    // A scene without the ball: the play ends at once through the machine's
    // own end of play: in the derby the ball comes down in the park (a derby
    // out), else the at-bat closes and the next batter comes up.
    UpdateGameState(GameState::InPlay);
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
            NextBatter();
            batterIncr = true;
            // A foul caught in the air closes as a foul does, with no new
            // at-bat of its own: the next batter's count starts here, as
            // after a strikeout.
            if (state == GameState::Foul) {
                SetCount();
            }
        }
    }
    outs += 1;
    if (outs == 3) {
        EndInning();
    }
    if (defence != nullptr) {
        defence->OutRecorded();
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
    Record(ForHalf("AddRun"));
    matchup->AddRBI(CreditedBatter(), CreditedPitcher());
    RaiseCue(CueKind::Overlay, ForHalf("AddScoreboardRun"));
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
    Record(ForHalf("AddHit"));
    matchup->AddRBI(CreditedBatter(), CreditedPitcher());
    (i == Inn::bottom ? homeHits : awayHits) += 1;
    RaiseCue(CueKind::Overlay, ForHalf("AddScoreboardHit"));
}

void GameManager::Homerun()
{
    if (gameOver_) {
        return;
    }
    // A derby home run is shown and counted in the derby's totals only (the
    // ball adds it): no hit, RBI, earned run or milestone, the same batter.
    if (homerunderby) {
        UpdateGameState(GameState::Homerun);
        return;
    }
    AddHit();
    homerunBatter_ = CurrentBatter();
    homerunPitcher_ = CpuPitcher();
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
    NextBatter();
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
    RaiseCue(CueKind::Overlay, ForHalf("AddScoreboardError"));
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

}  // namespace pennantry
