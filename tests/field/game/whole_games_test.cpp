// Whole played games headless, by both batting policies, each on its own
// seed: every one ends within the limits with its record closed once and
// its line score adding up to the final score.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/random.h"
#include "field/game/game_manager.h"
#include "field/harness/auto_player.h"
#include "field/harness/headless_game.h"
#include "field/runners/runner_manager.h"
#include "flow/game_session.h"
#include "league/core/pennantry.h"
#include "support/franchise_test_league.h"

namespace pennantry {
namespace {

constexpr double kGameLimitSeconds = 90 * 60;
constexpr double kPlayLimitSeconds = 60;

int Runs(const std::vector<Inning>& innings)
{
    return std::accumulate(innings.begin(), innings.end(), 0, [](int n, const Inning& i) { return n + i.runs; });
}

struct Played {
    AutoPlayResult result;
    uint64_t hash = 0;
    std::string problem;
};

// One game on the league's day, the user home or away by the seed.
Played PlayOne(GameSession& session, uint64_t seed, BattingPolicy policy)
{
    PlayedGameSetup setup;
    setup.seed = seed;
    setup.park = static_cast<int>(seed % 13) + 1;
    setup.innings = seed % 2 == 0 ? 9 : 6;
    setup.userHome = seed % 3 != 0;
    HeadlessGame game(session, setup);
    game.Open();
    // The runners (heard after the runner manager set them up) at every announcement: never more than four, and between
    // pitches at most one on each of first, second and third.
    // And never more than three outs, nor a lineup index outside 0 to 8.
    std::string runnerProblem;
    const Matchup& record = session.league().matchup;
    auto watch = GameManager::OnGameStateChanged.Subscribe([&runnerProblem, &record](GameState s) {
        const RunnerManager* rm = RunnerManager::Instance.get();
        if (rm == nullptr || !runnerProblem.empty()) {
            return;
        }
        if (GameManager::Instance && GameManager::Instance->outs > 3) {
            runnerProblem = std::to_string(GameManager::Instance->outs) + " outs at " + std::string(GameStateName(s));
        }
        for (int index : {record.homelineupIndex, record.awaylineupIndex}) {
            if (index < 0 || index > 8) {
                runnerProblem = "lineup index " + std::to_string(index) + " at " + std::string(GameStateName(s));
            }
        }
        if (rm->RunnerCount() > 4) {
            runnerProblem = std::to_string(rm->RunnerCount()) + " runners at " + std::string(GameStateName(s));
        }
        if (s == GameState::PrePitch) {
            int seen = 0;
            for (const Runner* r : rm->runners) {
                const int bit = r->currentBase >= 1 && r->currentBase <= 3 ? 1 << r->currentBase : 1;
                if ((seen & bit) != 0 || bit == 1) {
                    runnerProblem = "a runner on base " + std::to_string(r->currentBase) + " before a pitch";
                }
                seen |= bit;
            }
        }
    });
    Played out;
    out.result = PlayToTheEnd(game, policy, seed, kGameLimitSeconds);
    watch.Reset();
    out.hash = game.log().Hash();
    const Matchup& m = session.league().matchup;
    const auto fail = [&out, seed](const std::string& what) {
        if (out.problem.empty()) {
            out.problem = "seed " + std::to_string(seed) + ": " + what;
        }
    };
    if (!out.result.finished) {
        fail("did not end within 90 game minutes");
    }
    if (out.result.longestPlaySeconds > kPlayLimitSeconds) {
        fail("a play of " + std::to_string(out.result.longestPlaySeconds) + " s");
    }
    if (game.log().Count("record", "EndGame") != 1) {
        fail("the record closed " + std::to_string(game.log().Count("record", "EndGame")) + " times");
    }
    const int derbyRun = m.derby ? 1 : 0;
    if (Runs(m.homeInnings) + Runs(m.awayInnings) + derbyRun != m.homeRuns + m.awayRuns) {
        fail("the line score's runs are not the final score");
    }
    if (m.homeRuns == m.awayRuns) {
        fail("a tie");
    }
    if (!runnerProblem.empty()) {
        fail(runnerProblem);
    }
    return out;
}

// The 200 seeds of a policy run in chunks, so that the suite runs them side
// by side; a sanitizer build, many times slower, plays the first seeds of
// each chunk only. PENNANTRY_SOAK_GAMES sets another count of seeds per
// policy (the full soak: 500).
constexpr uint64_t kChunks = 8;

uint64_t SeedsPerPolicy()
{
    const char* games = std::getenv("PENNANTRY_SOAK_GAMES");
    const uint64_t n = games != nullptr ? std::strtoull(games, nullptr, 10) : 0;
    return n >= kChunks ? n : 200;
}

uint64_t SeedsPlayedPerChunk()
{
#if defined(__SANITIZE_ADDRESS__)
    if (std::getenv("PENNANTRY_SOAK_GAMES") == nullptr) {
        return 2;
    }
#endif
    return SeedsPerPolicy() / kChunks;
}

class WholeGames : public ::testing::TestWithParam<std::tuple<BattingPolicy, uint64_t>> {};

TEST_P(WholeGames, EverySeedEndsWithinTheLimits)
{
    const auto [policy, chunk] = GetParam();
    franchise_test::FranchiseTestLeague league(5);
    league.Start();
    std::vector<std::string> problems;
    const uint64_t first = 1 + chunk * (SeedsPerPolicy() / kChunks);
    for (uint64_t seed = first; seed < first + SeedsPlayedPerChunk(); ++seed) {
        const Played p = PlayOne(league.session, seed, policy);
        if (!p.problem.empty()) {
            problems.push_back(p.problem);
        }
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " games, the first: " << problems.front();
}

INSTANTIATE_TEST_SUITE_P(ByPolicy, WholeGames,
                         ::testing::Combine(::testing::Values(BattingPolicy::Never, BattingPolicy::Auto),
                                            ::testing::Range<uint64_t>(0, kChunks)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == BattingPolicy::Never ? "Never" : "Auto") +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST(WholeGame, TheSameSeedGivesTheSameEventLog)
{
    uint64_t hashes[2] = {};
    for (uint64_t& hash : hashes) {
        franchise_test::FranchiseTestLeague league(5);
        league.Start();
        hash = PlayOne(league.session, 7, BattingPolicy::Auto).hash;
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}

}  // namespace
}  // namespace pennantry
