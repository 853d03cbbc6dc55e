// The game executable opens a screen on a league saved by pennantry-cli.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "support/temp_folder.h"

namespace {

class OpenSavedLeague : public ::testing::Test {
protected:
    // The build's folder: tests/ holds this test, src/ the game and tools/ the tool.
    static std::filesystem::path Build()
    {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    }
    // Runs `program args` on the test's data folder; the exit code, and all it printed in `out`.
    int Run(const std::filesystem::path& program, const std::string& args)
    {
        const auto log = folder.path() / "out.log";
        const std::string command = "PENNANTRY_DATA_DIR=" + data().string() + " " + program.string() + " " + args +
                                    " >" + log.string() + " 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(log);
        out.assign(std::istreambuf_iterator<char>(in), {});
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int Game(const std::string& args) { return Run(Build() / "src" / "pennantry", "--headless " + args); }
    std::filesystem::path data() const { return folder.path() / "data"; }

    engine_test::TempFolder folder;
    std::string out;
};

TEST_F(OpenSavedLeague, AScreenOfASavedSlotIsRendered)
{
    ASSERT_EQ(Run(Build() / "tools" / "pennantry-cli", "save --slot 2 --seed 5 --continue 3"), 0) << out;
    for (const char* scene : {"franchise_home", "league_summary"}) {
        const auto png = folder.path() / (std::string(scene) + ".png");
        ASSERT_EQ(Game("--slot 2 --scene " + std::string(scene) + " --frames 2 --screenshot " + png.string()), 0)
            << out;
        EXPECT_GT(std::filesystem::file_size(png), 10000u) << scene;
    }
    // Without a scene the slot opens on the hub.
    EXPECT_EQ(Game("--slot 2 --frames 1"), 0) << out;
}

TEST_F(OpenSavedLeague, AnEmptyOrUnknownSlotIsRefused)
{
    EXPECT_EQ(Game("--slot 4 --scene franchise_home"), 1);
    EXPECT_NE(out.find("slot 4"), std::string::npos) << out;
    EXPECT_NE(out.find("empty"), std::string::npos) << out;
    EXPECT_EQ(Game("--slot 6"), 64);
    EXPECT_EQ(Game("--slot x"), 64);
}

}  // namespace
