// The post-game's start and its completion: the records, the reward, the
// result line and the milestones, then the post-season's games and the day step.
#include "league/franchise/post_game.h"

#include "league/core/league_limits.h"
#include "league/core/pennantry.h"
#include "league/economy/team_meters.h"
#include "league/franchise/event_reward.h"

namespace pennantry {

namespace {

using State = FranchiseManager::FranchiseState;
using SubState = FranchiseManager::FranchiseSubState;

Team* Winner(const Matchup& m) { return m.homeRuns > m.awayRuns ? m.homeTeam : m.awayTeam; }
Team* Loser(const Matchup& m) { return m.homeRuns > m.awayRuns ? m.awayTeam : m.homeTeam; }

}  // namespace

PostGame::PostGame(Pennantry& pny) : pny_(pny) {}

/* the screen's start */

PostGameStart PostGame::Start()
{
    // A second start of the same post-game has nothing new to record either.
    if (recording_ || !Open()) {
        return {};
    }
    PostGameStart start;
    start.recorded = true;
    UpdateTeamRecords();
    // The team bars recompute the meters as the scene opens; done here as well
    // so that the reward reads them whatever order the scene's parts start in,
    // and after the records: a played game's result is only now in them (a
    // simulated game's already was), and the meters saved next must read it.
    RecomputeTeamMeters(*pny_.userTeam);
    start.lineScore = LoadBoxscore();
    start.reward = CalculateBytesReward();
    start.resultLine = SetGmGameResults();
    start.achievements = CheckAchievements();
    for (const auto& [title, bytes] : start.achievements) {
        start.achievementBytes += bytes;
    }
    return start;
}

bool PostGame::Open()
{
    if (recording_) {
        return true;
    }
    Matchup& m = pny_.matchup;
    const Team* user = pny_.userTeam;
    const bool userGame = user != nullptr && m.homeTeam != nullptr && m.awayTeam != nullptr &&
                          (m.homeTeam == user || m.awayTeam == user);
    if (!userGame || m.consumed) {
        return false;
    }
    m.consumed = true;
    recording_ = true;
    eliminated_ = false;
    return true;
}

bool PostGame::RunsNow(Step step)
{
    bool& run = stepsRun_[static_cast<size_t>(step)];
    if (!recording_ || run) {
        return false;
    }
    run = true;
    return true;
}

void PostGame::UpdateTeamRecords()
{
    if (!RunsNow(Step::records)) {
        return;
    }
    auto& fm = pny_.franchiseManager;
    const Matchup& m = pny_.matchup;
    const bool inPostSeason = fm.state == State::postSeason;
    const bool finals = inPostSeason && pny_.playoffs.round == Round::finals;
    if (finals) {
        pny_.playoffs.SetChampion(Winner(m));
    }
    if (m.cpuGame) {
        // The simulator has recorded the teams' wins and losses already.
        AddToCareer(pny_.GM.simmedGames);
    } else {
        AddToSeason(Winner(m)->wins);
        AddToSeason(Loser(m)->losses);
    }
    if (UserWon(pny_)) {
        AddToCareer(pny_.GM.wins);
        if (inPostSeason) {
            WonPlayoffGame();
            if (finals) {
                pny_.achievements.WonChampionship();
            }
        }
    } else {
        AddToCareer(pny_.GM.losses);
        if (inPostSeason) {
            LostPlayoffGame();
        }
    }
    if (finals) {
        EnterOffseason();
    }
}

void PostGame::WonPlayoffGame()
{
    eliminated_ = false;
    pny_.achievements.WonPlayoffGame();
    MarkPairing(true);
}

void PostGame::LostPlayoffGame()
{
    eliminated_ = true;
    MarkPairing(false);
}

void PostGame::MarkPairing(bool userAlive)
{
    for (const auto& entry : pny_.playoffs.GetCurrentGameOpponent(pny_.userTeam)) {
        if (entry != nullptr) {
            entry->alive = (entry->team == pny_.userTeam) == userAlive;
        }
    }
}

void PostGame::EnterOffseason()
{
    auto& fm = pny_.franchiseManager;
    fm.UpdateFranchiseState(State::offSeason);
    fm.substate = SubState::championship;
}

PostGameLineScore PostGame::LoadBoxscore() const { return ReadLineScore(pny_.matchup); }

BytesReward PostGame::CalculateBytesReward()
{
    if (!RunsNow(Step::reward)) {
        return {};
    }
    const Team& user = *pny_.userTeam;
    BytesReward reward = BytesRewardFor(user.morale.byteMult, user.fanbase.byteMult);
    pny_.bytes.AddBytes(reward.bytes);
    return reward;
}

std::string PostGame::SetGmGameResults()
{
    if (!RunsNow(Step::resultLine)) {
        return {};
    }
    std::string line = GameResultLine(pny_);
    pny_.GM.gameResults.push_back(line);
    return line;
}

std::vector<std::pair<std::string, int>> PostGame::CheckAchievements()
{
    if (!RunsNow(Step::achievements)) {
        return {};
    }
    auto& achievements = pny_.achievements;
    achievements.CheckAchievementUnlocked(false);
    std::vector<std::pair<std::string, int>> unlocked = achievements.achievementsUnlocked;
    if (!unlocked.empty()) {
        achievements.ResetAchievementsCompleted();
    }
    return unlocked;
}

/* completion */

PostGameCompletion PostGame::PostGameComplete()
{
    if (!recording_ || completed_) {
        return {};
    }
    LoadPostGameResults();
    completed_ = true;
    auto& fm = pny_.franchiseManager;
    // After a final the state is offSeason already: neither branch applies.
    if (fm.state == State::postSeason && eliminated_) {
        pny_.playoffs.SimulateRemainingPlayoffs();
        EnterOffseason();
        awaitingElimination_ = true;
        return {.eliminationNotice = true};
    }
    if (fm.state == State::postSeason) {
        pny_.playoffs.SimulateCurrentRound();
    }
    EndDay();
    return {};
}

void PostGame::EliminationContinue()
{
    if (!awaitingElimination_) {
        return;
    }
    awaitingElimination_ = false;
    EndDay();
}

void PostGame::EndDay()
{
    pny_.franchiseManager.AdvanceDay();
    OpenEventReward(pny_);
}

}  // namespace pennantry
