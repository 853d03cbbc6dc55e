// Whole played games headless, by both batting policies, each on its own
// seed: every one ends within the limits with its record closed once and
// its line score adding up to the final score.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/random.h"
#include "field/harness/auto_player.h"
#include "field/harness/game_checks.h"
#include "field/harness/headless_game.h"
#include "flow/game_session.h"
#include "league/core/pennantry.h"
#include "support/franchise_test_league.h"

namespace pennantry {
namespace {

struct Played {
    AutoPlayResult result;
    uint64_t hash = 0;
    std::string problem;
};

// One game on the league's day, the user home or away by the seed.
Played PlayOne(GameSession& session, uint64_t seed, BattingPolicy policy)
{
    PlayedGameSetup setup;
    SetUpSoakGame(setup, seed);
    setup.userHome = seed % 3 != 0;
    HeadlessGame game(session, setup);
    game.Open();
    const CheckedGame checked = PlayChecked(game, policy, seed);
    Played out;
    out.result = checked.result;
    out.hash = game.log().Hash();
    if (!checked.problem.empty()) {
        out.problem = "seed " + std::to_string(seed) + ": " + checked.problem;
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
