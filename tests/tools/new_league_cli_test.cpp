// Runs the built pennantry-cli the way a user does and checks its new-league output.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <sys/wait.h>

#include "cli_run.h"

namespace {

using pennantry::cli_test::CliRun;
using pennantry::cli_test::RunCli;

// The inherited SetUp fails each test at once when the tool has not been built.
class NewLeagueCli : public pennantry::cli_test::CliTest {};

TEST_F(NewLeagueCli, TheSameSeedPrintsTheSameJsonByteForByte)
{
    const CliRun first = RunCli("new-league --seed 1 --json");
    const CliRun second = RunCli("new-league --seed 1 --json");
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(first.out, second.out);
    // A second seed guards against output that is constant and would pass the comparison above.
    const CliRun other = RunCli("new-league --seed 2 --json");
    EXPECT_NE(first.out, other.out);
}

TEST_F(NewLeagueCli, TheJsonHoldsEveryRosterThePoolAndTheSchedule)
{
    const CliRun run = RunCli("new-league --seed 1 --json --type female --difficulty harder --user ASH");
    ASSERT_EQ(run.status, 0);
    // parse throws on malformed text, so the status is asserted first to give a clearer failure.
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["user"], "ASH");
    ASSERT_EQ(json["teams"].size(), 32u);
    std::set<std::string> codes;
    for (const auto& team : json["teams"]) {
        codes.insert(team["code"].get<std::string>());
        // Asserted rather than expected, so a wrong roster size ends the test before its players
        // are looked at.
        ASSERT_EQ(team["players"].size(), 15u);
        EXPECT_EQ(team["picks"].size(), 3u);
        EXPECT_FALSE(team["hitting_coach"]["lname"].get<std::string>().empty());
        for (const auto& p : team["players"]) {
            EXPECT_EQ(p["gender"], "female");
            EXPECT_FALSE(p["fname"].get<std::string>().empty());
            EXPECT_TRUE(p["portrait"].contains("skinTone"));
            // With --difficulty harder, each team but the user's must field players of fv 60 or
            // more; ASH, named by --user, is exempt from that floor.
            if (team["code"] != "ASH") {
                EXPECT_GE(p["fv"].get<int>(), 60);
            }
        }
    }
    // The set drops duplicates, so 32 codes from 32 teams means that no code is repeated.
    EXPECT_EQ(codes.size(), 32u);
    EXPECT_EQ(json["freeAgents"].size(), 45u);
    EXPECT_EQ(json["schedule"]["EVR"].size(), 20u);
    EXPECT_EQ(json["schedule"]["WVR"][0].size(), 8u);
    EXPECT_EQ(json["schedule"]["user"].size(), 20u);
}

TEST_F(NewLeagueCli, BadOptionsAreRefusedWithAnError)
{
    for (const char* args : {"new-league", "new-league --seed x", "new-league --seed 1 --type mixed",
                             "new-league --seed 1 --difficulty brutal", "new-league --seed 1 --user NOPE",
                             "new-league --seed -3"}) {
        const CliRun run = RunCli(args);
        EXPECT_NE(run.status, 0) << args;
        // RunCli keeps standard error apart in err, so a refusal may print its message there while
        // out must stay empty.
        EXPECT_TRUE(run.out.empty()) << args;
    }
}

}  // namespace
