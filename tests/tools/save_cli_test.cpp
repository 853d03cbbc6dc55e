// The save commands of pennantry-cli on a data folder of their own.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "support/temp_folder.h"

namespace {

class SaveCli : public ::testing::Test {
protected:
    // Runs the built tool with `args` on the test's folder; the exit code, and the output in `out`.
    int Run(const std::string& args)
    {
        const auto cli = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" /
                         "pennantry-cli";
        const auto output = folder.path() / "out.log";
        const std::string command =
            cli.string() + " " + args + " --dir " + folder.path().string() + " >" + output.string() + " 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(output);
        out.assign(std::istreambuf_iterator<char>(in), {});
        std::filesystem::remove(output);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    engine_test::TempFolder folder;
    std::string out;
};

TEST_F(SaveCli, ASlotIsSavedListedLoadedCheckedAndDeleted)
{
    ASSERT_EQ(Run("save --slot 3 --seed 4 --user DV"), 0) << out;
    ASSERT_EQ(Run("list --json"), 0) << out;
    const auto slots = nlohmann::json::parse(out);
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_EQ(slots[2]["label"], "3 DV 2048");
    EXPECT_EQ(slots[2]["backup"], true);
    EXPECT_EQ(slots[0]["label"], "New Game");

    ASSERT_EQ(Run("load --slot 3 --backup --json"), 0) << out;
    const auto loaded = nlohmann::json::parse(out);
    EXPECT_EQ(loaded["league"]["userTeam"], "DV");
    EXPECT_EQ(loaded["league"]["freeAgents"], 45);

    // A filled slot is never overwritten by a new league.
    EXPECT_EQ(Run("save --slot 3 --seed 9"), 1);
    EXPECT_NE(out.find("delete it first"), std::string::npos) << out;

    ASSERT_EQ(Run("check-save " + (folder.path() / "3_DV_2048.txt").string()), 0) << out;
    EXPECT_TRUE(out.starts_with("ok\n")) << out;

    ASSERT_EQ(Run("delete --slot 3"), 0) << out;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "3_DV_2048.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "BAK_3_DV_2048.txt"));
    EXPECT_EQ(Run("load --slot 3"), 1);
}

TEST_F(SaveCli, CheckSaveNamesTheFirstFault)
{
    ASSERT_EQ(Run("save --slot 1 --seed 4 --user KP"), 0) << out;
    std::string text = folder.Get("1_KP_2048.txt");
    text.replace(text.find("|SAVE_SEPERATOR|100000,"), 23, "|SAVE_SEPERATOR|10O000,");
    folder.Put("broken.txt", text);
    ASSERT_EQ(Run("check-save " + (folder.path() / "broken.txt").string() + " --json"), 1) << out;
    const auto report = nlohmann::json::parse(out);
    EXPECT_EQ(report["ok"], false);
    EXPECT_EQ(report["section"], 2);
    EXPECT_EQ(report["field"], "bytes");
    EXPECT_EQ(Run("check-save " + (folder.path() / "missing.txt").string()), 1);
}

}  // namespace
