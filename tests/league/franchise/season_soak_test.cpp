#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/franchise_test_league.h"

namespace {

using pennantry::SeasonDriver;
using pennantry::franchise_test::FranchiseTestLeague;
using pennantry::franchise_test::SeasonStartProblems;

// Long enough for every player of the first rosters to have retired.
constexpr int kSeasons = 25;

class SeasonSoak : public ::testing::TestWithParam<uint64_t> {};

TEST_P(SeasonSoak, EverySeasonStartsWithCompleteRostersAndOneFreshLinePerPlayer)
{
    const uint64_t seed = GetParam();
    FranchiseTestLeague league(seed);
    league.Start(static_cast<size_t>(seed * 5 % 32));
    SeasonDriver driver(league.pny);
    auto problems = SeasonStartProblems(league.pny);
    ASSERT_TRUE(problems.empty()) << "the new league: " << problems.front();
    for (int season = 1; season <= kSeasons; ++season) {
        driver.RunSeason();
        problems = SeasonStartProblems(league.pny);
        ASSERT_TRUE(problems.empty()) << "season " << season << ": " << problems.size()
                                      << " problems, the first: " << problems.front();
    }
    EXPECT_EQ(league.fm.year, 2048 + kSeasons);
    EXPECT_EQ(league.pny.GM.seasons, 1 + kSeasons);
    // Every game of the user team was simulated, each one a win or a loss.
    EXPECT_EQ(league.pny.GM.wins + league.pny.GM.losses, league.pny.GM.simmedGames);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeasonSoak, ::testing::Values(1u, 2u, 3u));

}  // namespace
