// The home-run derby that settles a tie, and the end of the game.
#include <string>

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "field/game/game_cues.h"
#include "field/game/game_manager.h"
#include "field/sim_panel/simulation_panel.h"
#include "flow/load_scene.h"
#include "flow/scene_names.h"
#include "league/game/matchup.h"
#include "league/team/team.h"

namespace pennantry {

/* the derby */

void GameManager::EnterDerby()
{
    // The flag opens AddDerbyHr and DerbyOut, which ignore calls while it is false, and makes
    // Homerun skip the hit, the RBI and the next batter.
    homerunderby = true;
    matchup->derby = true;
    matchup->derbyHomeRuns = 0;
    matchup->derbyAwayRuns = 0;
    if (pitchFlight != nullptr) {
        pitchFlight->SetDerby(true);
    }
    derbyOuts = 0;
    // The CPU side bats no derby: its total is drawn here, 0 to 9, and goes to the record under
    // the side the user does not play.
    cpuDerby = engine::RulesRandom().RangeInclusive(0, 9, "game.cpuDerby");
    (isHomeTeam ? matchup->derbyAwayRuns : matchup->derbyHomeRuns) = cpuDerby;
    Record("derby CPU " + std::to_string(cpuDerby));
    DisableFielders();
}

// The derby stops as soon as the user leads. Against a CPU total of 4, the fourth home run only
// ties and the fifth requests EndDerby.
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
    // A ball hit foul costs no derby out.
    if (gameOver_ || !homerunderby || state == GameState::Foul) {
        return;
    }
    derbyOuts += 1;
    RaiseCue(CueKind::Ball, "derbyOutRecorded");
    if (derbyOuts >= kDerbyOutsToEnd) {
        UpdateGameState(GameState::EndDerby);
    }
}

void GameManager::DerbyBatterSelected(int index)
{
    const Team* user = UserTeam();
    // The index is checked for both ends before it is used, so a chooser entry beyond the lineup
    // changes nothing.
    if (!homerunderby || batter == nullptr || user == nullptr || index < 0 ||
        index >= static_cast<int>(user->lineup.size())) {
        return;
    }
    batter->SetBatter(user->lineup[static_cast<size_t>(index)].get());
    RaiseCue(CueKind::Overlay, "UpdateBatterUI");
}

void GameManager::EnterEndDerby()
{
    (isHomeTeam ? matchup->derbyHomeRuns : matchup->derbyAwayRuns) = userDerby;
    Record("derby user " + std::to_string(userDerby));
    if (userDerby == cpuDerby) {
        userDerby = cpuDerby = 0;
        UpdateGameState(GameState::Derby);
    } else {
        // A user on the visiting side who wins 5 to 3 gives userWon true and isHomeTeam false;
        // they differ, so away_score gets the run.
        const bool userWon = userDerby > cpuDerby;
        // The winner's side wins the game by one run.
        ((userWon == isHomeTeam) ? home_score : away_score) += 1;
    }
    UpdateGameState(GameState::EndGame);
}

void GameManager::DisableFielders()
{
    // AddGameDefence fills this list and stops before the pitcher's spot, so the pitcher's fielder
    // stays active.
    for (engine::Node* f : fielders) {
        if (f != nullptr) {
            f->SetActive(false);
        }
    }
}

/* the end of the game */

bool GameManager::EnterEndGame()
{
    // A level score turns back before saves or final runs are written, and false tells the caller
    // that the game goes on.
    if (home_score == away_score) {
        UpdateGameState(GameState::Derby);
        return false;
    }
    // Saves reads the final scores and must come before the record is closed by EndGame.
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
    // This saveOpp is the CPU's chance, which AddRun clears when the score is tied. The panel
    // keeps the user's own, and userWon lets at most one save through.
    if (saveOpp && !userWon) {
        Record("SavedGame CPU");
        matchup->SavedGame(CpuPitcher());
    }
    if (simPanel != nullptr && simPanel->saveOpp && userWon) {
        Record("SavedGame user");
        matchup->SavedGame(simPanel->pitcher);
    }
}

}  // namespace pennantry
