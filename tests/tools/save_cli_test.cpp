// The save commands of pennantry-cli on a data folder of their own.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/wait.h>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

std::string ReadAndRemove(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string text(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(file);
    return text;
}

class SaveCli : public ::testing::Test {
protected:
    static std::filesystem::path Cli()
    {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "pennantry-cli";
    }
    // The tool with `args` on the data folder, as a shell command, its output to `output`.
    std::string Command(const std::string& args, const std::filesystem::path& output, const std::string& as = "") const
    {
        return as + Cli().string() + " " + args + " --dir " + data().string() + " >" + output.string() + " 2>&1";
    }
    // Runs the built tool with `args` on the test's folder; the exit code, and the output in `out`.
    // `as` goes before the tool on the command line (another user).
    int Run(const std::string& args, const std::string& as = "")
    {
        const auto output = folder.path() / "out.log";
        const int status = std::system(Command(args, output, as).c_str());
        out = ReadAndRemove(output);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The data folder itself: the test's folder holds the tool's output beside it.
    std::filesystem::path data() const { return folder.path() / "data"; }
    std::string Get(const std::string& name) const { return folder.Get(std::filesystem::path("data") / name); }
    void Put(const std::string& name, const std::string& text) const
    {
        folder.Put(std::filesystem::path("data") / name, text);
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

    ASSERT_EQ(Run("check-save " + (data() / "3_DV_2048.txt").string()), 0) << out;
    EXPECT_TRUE(out.starts_with("ok\n")) << out;

    ASSERT_EQ(Run("delete --slot 3"), 0) << out;
    EXPECT_FALSE(std::filesystem::exists(data() / "3_DV_2048.txt"));
    EXPECT_FALSE(std::filesystem::exists(data() / "BAK_3_DV_2048.txt"));
    EXPECT_EQ(Run("load --slot 3"), 1);
}

TEST_F(SaveCli, CheckSaveNamesTheFirstFault)
{
    ASSERT_EQ(Run("save --slot 1 --seed 4 --user KP"), 0) << out;
    std::string text = Get("1_KP_2048.txt");
    text.replace(text.find("|SAVE_SEPERATOR|100000,"), 23, "|SAVE_SEPERATOR|10O000,");
    folder.Put("broken.txt", text);
    ASSERT_EQ(Run("check-save " + (folder.path() / "broken.txt").string() + " --json"), 1) << out;
    const auto report = nlohmann::json::parse(out);
    EXPECT_EQ(report["ok"], false);
    EXPECT_EQ(report["section"], 2);
    EXPECT_EQ(report["field"], "bytes");
    EXPECT_EQ(Run("check-save " + (folder.path() / "missing.txt").string()), 1);
}

TEST_F(SaveCli, ADamagedSlotLoadsItsBackupAndSaysSoWithoutWriting)
{
    ASSERT_EQ(Run("save --slot 2 --seed 4 --user KP --continue 1"), 0) << out;
    // One digit changed on disk: still a league to the reader, not the one written.
    std::string text = Get("2_KP_2048.txt");
    text.replace(text.find("|SAVE_SEPERATOR|False,2048,"), 27, "|SAVE_SEPERATOR|False,2049,");
    Put("2_KP_2048.txt", text);
    ASSERT_EQ(Run("load --slot 2"), 0) << out;
    EXPECT_TRUE(out.starts_with("slot 2 \"2 KP 2048\" from BAK_2_KP_2048.txt\nnote: the save file 2_KP_2048.txt does "
                                "not match the checksum recorded when it was written"))
        << out;
    EXPECT_NE(out.find("note: the damaged file is kept; the league's next save moves it to DAMAGED_2_KP_2048.txt\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(Get("2_KP_2048.txt"), text);
    ASSERT_EQ(Run("load --slot 2 --json"), 0) << out;
    const auto loaded = nlohmann::json::parse(out);
    EXPECT_EQ(loaded["file"], "BAK_2_KP_2048.txt");
    EXPECT_EQ(loaded["damagedKeptAs"], "DAMAGED_2_KP_2048.txt");
}

TEST_F(SaveCli, TwoSavesToOneSlotAtOnceLeaveOneLeagueAndOneRefusal)
{
    // Both start together; each plays a few days, saving as it goes.
    const auto outA = folder.path() / "a.log";
    const auto outB = folder.path() / "b.log";
    const std::string script = "(" + Command("save --slot 1 --seed 4 --user ASH --continue 8", outA) +
                               "; echo $? >" + outA.string() + ".status) & (" +
                               Command("save --slot 1 --seed 5 --user PCL --continue 8", outB) + "; echo $? >" +
                               outB.string() + ".status) & wait";
    ASSERT_EQ(std::system(("sh -c '" + script + "'").c_str()), 0);
    const std::string statuses = ReadAndRemove(outA.string() + ".status") + ReadAndRemove(outB.string() + ".status");
    const std::string outputs = ReadAndRemove(outA) + ReadAndRemove(outB);
    EXPECT_TRUE(statuses == "0\n1\n" || statuses == "1\n0\n") << statuses << outputs;
    // The later one is refused by the lock, or, if the first was done, by the filled slot.
    const bool inUse = outputs.find("is in use by another copy of the game (process ") != std::string::npos;
    EXPECT_TRUE(inUse || outputs.find("delete it first") != std::string::npos) << outputs;
    ASSERT_EQ(Run("list --json"), 0) << out;
    const auto slots = nlohmann::json::parse(out);
    const std::string code = slots[0]["label"].get<std::string>().substr(2, 3);
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(data())) {
        if (entry.path().extension() == ".txt") {
            files.insert(entry.path().filename().string());
        }
    }
    EXPECT_EQ(files, (std::set<std::string>{"1_" + code + "_2048.txt", "BAK_1_" + code + "_2048.txt"})) << outputs;
}

TEST_F(SaveCli, AFolderTheUserCanReadButNotWriteLoadsAndListsButRefusesToSave)
{
    ASSERT_EQ(Run("save --slot 1 --seed 4 --user KP --continue 2"), 0) << out;
    engine_test::OpenForReading(data());
    std::filesystem::permissions(data(), std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                             std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    // Root writes through folder permissions; the tool then runs as a user without rights.
    std::string as;
    if (::geteuid() == 0) {
        ASSERT_EQ(std::system("command -v setpriv >/dev/null"), 0) << "setpriv (util-linux) is needed to test as root";
        as = "setpriv --reuid=" + std::to_string(engine_test::kNobody) + " --regid=" +
             std::to_string(engine_test::kNoGroup) + " --clear-groups ";
    }
    // The tool's output goes where that user may write it.
    const auto before = std::filesystem::last_write_time(data() / "1_KP_2048.txt");
    const auto output = std::filesystem::temp_directory_path() / ("pennantry-ro-" + std::to_string(::getpid()));
    auto run = [&](const std::string& args) {
        std::filesystem::remove(output);
        const int status = std::system(Command(args, output, as).c_str());
        out = ReadAndRemove(output);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    ASSERT_EQ(run("load --slot 1"), 0) << out;
    EXPECT_TRUE(out.starts_with("slot 1 \"1 KP 2048\" from 1_KP_2048.txt\n")) << out;
    ASSERT_EQ(run("list"), 0) << out;
    EXPECT_TRUE(out.starts_with("1  1 KP 2048\n")) << out;
    EXPECT_EQ(run("save --slot 2 --seed 1"), 1) << out;
    EXPECT_NE(out.find("cannot write the data folder"), std::string::npos) << out;
    EXPECT_EQ(run("delete --slot 1"), 1) << out;
    EXPECT_TRUE(std::filesystem::exists(data() / "1_KP_2048.txt"));
    EXPECT_EQ(std::filesystem::last_write_time(data() / "1_KP_2048.txt"), before);
}

// What the reader refuses, check-save refuses by name: a number past what the
// game can produce, text after the last section, and files that are no save
// at all (a device, a file larger than any save) without reading them.
TEST_F(SaveCli, CheckSaveRefusesNumbersPastTheirRangeTrailingTextAndNonFiles)
{
    ASSERT_EQ(Run("save --slot 1 --seed 4 --user KP"), 0) << out;
    const std::string text = Get("1_KP_2048.txt");
    // The first player's salary is the eleventh field after "|PLAYERS|".
    size_t at = text.find("|PLAYERS|") + std::string("|PLAYERS|").size();
    for (int field = 0; field < 10; ++field) {
        at = text.find(',', at) + 1;
    }
    std::string rich = text;
    rich.replace(at, text.find(',', at) - at, "2147483647");
    struct Case {
        const char* name;
        std::string content;
        int section;
        const char* field;
    };
    const Case cases[] = {
        {"a salary of 2147483647", rich, 4, "salary"},
        {"garbage appended", text + "garbage", 12, ""},
        {"a second league appended", text + text, 12, ""},
    };
    for (const Case& c : cases) {
        folder.Put("damaged.txt", c.content);
        ASSERT_EQ(Run("check-save " + (folder.path() / "damaged.txt").string() + " --json"), 1) << c.name << out;
        const auto report = nlohmann::json::parse(out);
        EXPECT_EQ(report["ok"], false) << c.name;
        EXPECT_EQ(report["section"], c.section) << c.name << out;
        EXPECT_EQ(report["field"], c.field) << c.name << out;
    }
    ASSERT_EQ(Run("check-save " + (folder.path() / "damaged.txt").string()), 1);
    ASSERT_EQ(Run("check-save " + (data() / "1_KP_2048.txt").string()), 0) << out;

    EXPECT_EQ(Run("check-save /dev/zero"), 1);
    EXPECT_NE(out.find("not a regular file"), std::string::npos) << out;
    folder.Put("huge.txt", "");
    std::filesystem::resize_file(folder.path() / "huge.txt", 17u << 20);  // sparse: nothing is written
    EXPECT_EQ(Run("check-save " + (folder.path() / "huge.txt").string()), 1);
    EXPECT_NE(out.find("longer than"), std::string::npos) << out;
}

}  // namespace
