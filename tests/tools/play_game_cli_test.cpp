// pennantry-cli play-game: a whole game at the plate, headless, by a policy.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "cli_run.h"

namespace {

using pennantry::cli_test::CliRun;
using pennantry::cli_test::RunCli;

class PlayGameCli : public pennantry::cli_test::CliTest {};

// Adds up one side's line score, to be compared with the total the tool reports for that side.
int Runs(const nlohmann::json& side)
{
    int n = 0;
    for (const auto& row : side["innings"]) {
        n += row["runs"].get<int>();
    }
    return n;
}

TEST_F(PlayGameCli, TheSameSeedPlaysTheSameGameAndItsBoxScoreAddsUp)
{
    // The second set leaves out --park and --innings, so the tool's defaults are played as well.
    for (const char* args : {"--seed 2 --park 5 --innings 6 --policy auto", "--seed 3 --policy never"}) {
        const CliRun first = RunCli(std::string("play-game --json ") + args);
        const CliRun second = RunCli(std::string("play-game --json ") + args);
        ASSERT_EQ(first.status, 0) << args << first.err;
        EXPECT_EQ(first.out, second.out) << args;
        const auto game = nlohmann::json::parse(first.out);
        EXPECT_EQ(game["hash"].get<std::string>().size(), 16u);
        EXPECT_GT(game["plays"].get<int>(), 0);
        const auto& home = game["home"];
        const auto& away = game["away"];
        // A derby adds one run to a final score but none to the innings. A game level at 4-4 that
        // ends 5-4 has 9 runs in its totals and 8 in its innings, and the extra 1 closes the gap.
        const int derbyRun = game["derby"].is_null() ? 0 : 1;
        EXPECT_EQ(home["runs"].get<int>() + away["runs"].get<int>(), Runs(home) + Runs(away) + derbyRun) << args;
        // A game may not end level, with or without a derby.
        EXPECT_NE(home["runs"], away["runs"]);
        EXPECT_EQ(home["batting"].size(), 9u);
    }
    // Without --json the same command prints a readable report, checked only for its two labels.
    const CliRun text = RunCli("play-game --seed 3");
    ASSERT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("Event-log hash: "), std::string::npos);
    EXPECT_NE(text.out.find("Winner: "), std::string::npos);
}

TEST_F(PlayGameCli, BadOptionsAreRefused)
{
    for (const char* args : {"play-game", "play-game --seed 1 --policy sometimes", "play-game --seed 1 --park 0",
                             "play-game --seed 1 --park 14", "play-game --seed 1 --innings 7"}) {
        const CliRun run = RunCli(args);
        // Exactly 2 is required, so a tool that fails in some other way does not count as
        // refusing.
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_TRUE(run.out.empty()) << args;
    }
}

}  // namespace
