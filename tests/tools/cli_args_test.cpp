// Every command of pennantry-cli takes its arguments by the same rules, and
// refuses a bad one with its usage line and exit status 2, writing nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli_run.h"
#include "support/temp_folder.h"

namespace {

using pennantry::cli_test::CliRun;
using pennantry::cli_test::RunCli;

class CliArgs : public pennantry::cli_test::CliTest {
protected:
    // `args` with "DIR" standing for a data folder of the test's own.
    CliRun Run(std::string args)
    {
        for (size_t at; (at = args.find("DIR")) != std::string::npos;) {
            args.replace(at, 3, (folder.path() / "data").string());
        }
        return RunCli(args);
    }

    engine_test::TempFolder folder;
};

TEST_F(CliArgs, EveryRefusalPrintsTheUsageLineAndExitsWithTwo)
{
    const char* refused[] = {
        // Slots are plain digits 1 to 5.
        "save --slot ' 1' --seed 1 --dir DIR", "save --slot +1 --seed 1 --dir DIR", "save --slot 01 --seed 1 --dir DIR",
        "save --slot '1 ' --seed 1 --dir DIR", "save --slot 0 --seed 1 --dir DIR", "save --slot 6 --seed 1 --dir DIR",
        "save --seed 1 --dir DIR", "load --slot x --dir DIR", "load --dir DIR", "delete --slot 9 --dir DIR",
        // Seeds are whole numbers from 0 in every command.
        "save --slot 1 --dir DIR", "save --slot 1 --seed -1 --dir DIR", "run --seed -1",
        "new-league --seed 99999999999999999999", "new-league --seed 1.5",
        "sim-game --seed -1 --home PCL --away ASH",
        // A team code is never empty.
        "save --slot 1 --seed 1 --user '' --dir DIR", "new-league --seed 1 --user ''", "run --seed 1 --user ''",
        "sim-game --seed 1 --home '' --away ASH", "save --slot 1 --seed 1 --user NOPE --dir DIR",
        // Counts have a stated maximum.
        "save --slot 1 --seed 1 --continue 10001 --dir DIR", "save --slot 1 --seed 1 --continue -1 --dir DIR",
        "run --seed 1 --seasons 0", "run --seed 1 --seasons 1001",
        // And the rest.
        "list --dir", "new-league --seed 1 --type mixed", "sim-game --seed 1 --home PCL --away ASH --innings 09",
        "sim-game --seed 1 --home PCL --away PCL", "check-save",
    };
    for (const char* args : refused) {
        const CliRun run = Run(args);
        EXPECT_EQ(run.status, 2) << args << "\n" << run.err;
        EXPECT_EQ(run.out, "") << args;
        const std::string command = std::string(args).substr(0, std::string(args).find(' '));
        EXPECT_NE(run.err.find("\nusage: pennantry-cli " + command + " "), std::string::npos) << args << "\n" << run.err;
    }
    // Nothing was written anywhere.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data"));
}

TEST_F(CliArgs, TheEdgesOfEachRangeAreTaken)
{
    EXPECT_EQ(Run("sim-game --seed 0 --home PCL --away ASH --innings 9").status, 0);
    EXPECT_EQ(Run("save --slot 5 --seed 9223372036854775807 --continue 0 --dir DIR").status, 0);
    EXPECT_EQ(Run("load --slot 5 --dir DIR").status, 0);
}

}  // namespace
