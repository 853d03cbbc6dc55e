/*
 * Judges whole played games. PlayChecked puts a GameWatch on the state announcements, lets the
 * automatic player play the game, then has FinishedGameProblem test the result, the log and the
 * record and fall back on what the watch saw. A problem is a short text, and an empty string means
 * that none of these checks failed.
 */
#include "field/harness/game_checks.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "field/defence/game_situation.h"
#include "field/harness/auto_player.h"
#include "field/harness/event_log.h"
#include "field/harness/headless_game.h"
#include "field/park/ballpark.h"
#include "flow/game_session.h"
#include "league/core/pennantry.h"
#include "field/runners/runner_manager.h"
#include "league/game/matchup.h"

namespace pennantry {

namespace {

int Runs(const std::vector<Inning>& innings)
{
    return std::accumulate(innings.begin(), innings.end(), 0, [](int n, const Inning& i) { return n + i.runs; });
}

}  // namespace

// subscription_ is the last member, so the fields that Look uses are ready before it can be
// called.
GameWatch::GameWatch(const Matchup& record)
    : record_(record), subscription_(GameManager::OnGameStateChanged.Subscribe([this](GameState s) { Look(s); }))
{
}

void GameWatch::Look(GameState state)
{
    // This maximum is updated before the early return, so it still grows after a problem has been
    // found or without a runner manager.
    if (const GameSituation* situation = GameSituation::Instance.get()) {
        unattendedBalls_ = std::max(unattendedBalls_, situation->unattendedBalls);
    }
    const RunnerManager* rm = RunnerManager::Instance.get();
    if (rm == nullptr || !problem_.empty()) {
        return;
    }
    const std::string at = " at " + std::string(GameStateName(state));
    if (GameManager::Instance && GameManager::Instance->outs > 3) {
        problem_ = std::to_string(GameManager::Instance->outs) + " outs" + at;
    }
    for (int index : {record_.homelineupIndex, record_.awaylineupIndex}) {
        if (index < 0 || index > 8) {
            problem_ = "lineup index " + std::to_string(index) + at;
        }
    }
    if (rm->RunnerCount() > 4) {
        problem_ = std::to_string(rm->RunnerCount()) + " runners" + at;
    }
    if (state == GameState::PrePitch) {
        int seen = 0;
        for (const Runner* r : rm->runners) {
            // Bases 1 to 3 map to the values 2, 4 and 8, anything else to 1, which is a problem by
            // itself. Runners on first and third make seen 10; another on third meets the 8 and is
            // reported.
            const int bit = r->currentBase >= 1 && r->currentBase <= 3 ? 1 << r->currentBase : 1;
            if ((seen & bit) != 0 || bit == 1) {
                problem_ = "a runner on base " + std::to_string(r->currentBase) + " before a pitch";
            }
            seen |= bit;
        }
    }
}

std::string FinishedGameProblem(const AutoPlayResult& played, const EventLog& log, const Matchup& record,
                                const GameWatch& watch)
{
    if (!played.finished) {
        return "did not end within 90 game minutes";
    }
    if (played.longestPlaySeconds > kPlayLimitSeconds) {
        return "a play of " + std::to_string(played.longestPlaySeconds) + " s";
    }
    if (const int closed = log.Count("record", "EndGame"); closed != 1) {
        return "the record closed " + std::to_string(closed) + " times";
    }
    // In a derby the final score holds one run more than the innings do: 3 and 3 in the line score
    // go with a final 4 to 3.
    const int derbyRun = record.derby ? 1 : 0;
    if (Runs(record.homeInnings) + Runs(record.awayInnings) + derbyRun != record.homeRuns + record.awayRuns) {
        return "the line score's runs are not the final score";
    }
    if (record.homeRuns == record.awayRuns) {
        return "a tie";
    }
    return watch.problem();
}

void SetUpSoakGame(PlayedGameSetup& setup, uint64_t seed)
{
    setup.seed = seed;
    // Seed 27 gives park 2 (27 % 13 + 1) and, being odd, 6 innings.
    setup.park = static_cast<int>(seed % kBallparkCount) + 1;
    setup.innings = seed % 2 == 0 ? 9 : 6;
}

CheckedGame PlayChecked(HeadlessGame& game, BattingPolicy policy, uint64_t seed)
{
    const Matchup& record = game.session().league().matchup;
    GameWatch watch(record);
    CheckedGame out;
    out.result = PlayToTheEnd(game, policy, seed, kGameLimitSeconds);
    out.problem = FinishedGameProblem(out.result, game.log(), record, watch);
    out.unattendedBalls = watch.unattendedBalls();
    return out;
}

}  // namespace pennantry
