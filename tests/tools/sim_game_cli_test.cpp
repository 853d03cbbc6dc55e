// pennantry-cli sim-game: one game simulated whole and its box score.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "cli_run.h"

namespace {

using pennantry::cli_test::CliRun;
using pennantry::cli_test::RunCli;

class SimGameCli : public pennantry::cli_test::CliTest {};

// Totals one named column of a side's line score, so runs, hits and errors can share the same
// check.
int Sum(const nlohmann::json& innings, const char* field)
{
    int n = 0;
    for (const auto& row : innings) {
        n += row[field].get<int>();
    }
    return n;
}

TEST_F(SimGameCli, TheSameSeedPlaysTheSameGame)
{
    const CliRun first = RunCli("sim-game --seed 3 --home PCL --away ASH --json");
    const CliRun second = RunCli("sim-game --seed 3 --home PCL --away ASH --json");
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.out, second.out);
    const CliRun text = RunCli("sim-game --seed 3 --home PCL --away ASH");
    ASSERT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("Winner: "), std::string::npos);
    EXPECT_NE(text.out.find("pitching"), std::string::npos);
}

TEST_F(SimGameCli, TheBoxScoreAddsUpAndADerbyIsShownOnlyWhenPlayed)
{
    // Seeds until at least ten games and one derby have been seen.
    int derbies = 0;
    // Seeds 0 to 9 run in any case; after that the loop goes on only until a derby turns up, and
    // gives up after seed 79. With the first derby at seed 4 it stops after seed 9; with the first
    // at seed 23 it stops after seed 23.
    for (int seed = 0; seed < 80 && (seed < 10 || derbies == 0); ++seed) {
        // Even seeds play six innings and odd seeds nine, so both lengths are covered.
        const std::string innings = seed % 2 == 0 ? "6" : "9";
        const CliRun run =
            RunCli("sim-game --seed " + std::to_string(seed) + " --home PCL --away ASH --json --innings " + innings);
        ASSERT_EQ(run.status, 0) << seed;
        const auto game = nlohmann::json::parse(run.out);
        const auto& home = game["home"];
        const auto& away = game["away"];
        // The line score must have exactly the innings asked for, so a level game may not add
        // extra ones.
        ASSERT_EQ(home["innings"].size(), std::stoul(innings));
        EXPECT_EQ(home["hits"].get<int>(), Sum(home["innings"], "hits"));
        EXPECT_EQ(away["errors"].get<int>(), Sum(away["innings"], "errors"));
        EXPECT_EQ(home["batting"].size(), 9u);
        EXPECT_GE(away["pitching"].size(), 1u);
        EXPECT_LE(away["pitching"].size(), 4u);
        const int homeRuns = home["runs"].get<int>();
        const int awayRuns = away["runs"].get<int>();
        // The winner check below takes any score that is not a home win as an away win, which
        // holds only once a tie is ruled out.
        ASSERT_NE(homeRuns, awayRuns);
        EXPECT_EQ(game["winner"], homeRuns > awayRuns ? "PCL" : "ASH");
        const int homeLine = Sum(home["innings"], "runs");
        const int awayLine = Sum(away["innings"], "runs");
        // Without a derby the innings account for each side's runs in full.
        if (game["derby"].is_null()) {
            EXPECT_EQ(homeRuns, homeLine);
            EXPECT_EQ(awayRuns, awayLine);
        } else {
            ++derbies;
            // The derby's run is not in the line score.
            EXPECT_EQ(homeLine, awayLine);
            // Together with the level line score this makes the final margin one run: 3-3 after
            // the innings must end 4-3 or 3-4.
            EXPECT_EQ(homeRuns + awayRuns, homeLine + awayLine + 1);
            // The side with the higher derby score must be the side that was given the extra run.
            EXPECT_EQ(game["derby"]["home"] > game["derby"]["away"], homeRuns > awayRuns);
        }
    }
    // Fails if no seed reached a derby, since the derby checks above would then never have run.
    EXPECT_GT(derbies, 0);
}

TEST_F(SimGameCli, BadOptionsAreRefusedWithNothingPrinted)
{
    for (const char* args : {"sim-game --home PCL --away ASH", "sim-game --seed 1 --away ASH",
                             "sim-game --seed 1 --home PCL --away NOPE", "sim-game --seed 1 --home PCL --away PCL",
                             "sim-game --seed 1 --home PCL --away ASH --innings 7",
                             "sim-game --seed x --home PCL --away ASH"}) {
        // The cases cover a missing seed, a missing home team, an unknown team, a team against
        // itself, a refused length and a seed that is no number.
        const CliRun run = RunCli(args);
        EXPECT_NE(run.status, 0) << args;
        EXPECT_TRUE(run.out.empty()) << args;
    }
}

}  // namespace
