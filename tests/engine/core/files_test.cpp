/*
 * Tests the file layer that keeps all game data inside one folder: finding the folder, reading,
 * writing, copying, renaming, deleting and listing. A write goes to a temporary file that is then
 * renamed over the target, so a failure before the rename leaves the old content. Most tests
 * therefore compare both the content and the full list of entries, to catch a temporary file left
 * behind. Failures are provoked with size limits, permissions, a hook in the write steps and paths
 * that lead outside.
 */
#include "engine/core/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/data_folder.h"
#include "support/temp_folder.h"
#include "support/child_process.h"

namespace {

namespace fs = std::filesystem;

// Points the file layer at a fresh folder for each test and clears the setting afterwards. The
// setting is global, so tests that use it cannot run at the same time in one process.
class DataFilesTest : public ::testing::Test {
protected:
    DataFilesTest() { engine::SetDataDir(data_); }
    ~DataFilesTest() override { engine::SetDataDir({}); }

    // Everything in the folder, temporary files included.
    std::vector<std::string> AllEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay above data_, whose initializer reads its path; members are initialized in order of
    // declaration.
    engine_test::TempFolder temp_;
    fs::path data_ = temp_.path() / "data";  // missing until first use
};

TEST(DataDir, ResolvesFromTheEnvironmentInOrder)
{
    // The first argument is used as it stands, the second gets "pennantry" appended, and the home
    // folder is the last resort. An empty string counts as unset.
    EXPECT_EQ(engine::ResolveDataDir("/a/b", "/x", "/home/u"), fs::path("/a/b"));
    EXPECT_EQ(engine::ResolveDataDir("", "/x", "/home/u"), fs::path("/x/pennantry"));
    EXPECT_EQ(engine::ResolveDataDir(nullptr, nullptr, "/home/u"), fs::path("/home/u/.local/share/pennantry"));
    // A relative XDG_DATA_HOME is invalid and ignored.
    EXPECT_EQ(engine::ResolveDataDir(nullptr, "rel", "/home/u"), fs::path("/home/u/.local/share/pennantry"));
    EXPECT_TRUE(engine::ResolveDataDir("rel/dir", nullptr, nullptr).is_absolute());
    EXPECT_THROW(engine::ResolveDataDir(nullptr, nullptr, nullptr), engine::FileError);
}

TEST_F(DataFilesTest, FolderIsCreatedOnFirstUse)
{
    ASSERT_FALSE(fs::exists(data_));
    // Even a question about a missing file creates the folder.
    EXPECT_FALSE(engine::FileExists("x.txt"));
    EXPECT_TRUE(fs::is_directory(data_));
}

TEST_F(DataFilesTest, WriteReplacesTheWholeFile)
{
    // The long text comes first so that any remains of it after the short write would show.
    engine::WriteFile("1_ABC_2048.txt", std::string(10000, 'a'));
    engine::WriteFile("1_ABC_2048.txt", "short");
    EXPECT_EQ(engine::ReadFile("1_ABC_2048.txt"), "short");
    engine::WriteFile("empty.txt", "");
    EXPECT_EQ(engine::ReadFile("empty.txt"), "");
    // The length is given because the text holds a zero byte, where a plain C string would end.
    const std::string binary("a\0b\r\n\xff", 6);
    // The write creates the missing subfolder itself.
    engine::WriteFile("sub/bin.dat", binary);
    EXPECT_EQ(engine::ReadFile("sub/bin.dat"), binary);
    EXPECT_EQ(AllEntries(), (std::vector<std::string>{"1_ABC_2048.txt", "empty.txt", "sub"}));
}

TEST_F(DataFilesTest, WriteOverAFolderFailsAndLeavesNoTemporaryFile)
{
    // A folder already has the target's name, so a file cannot be renamed over it, and the
    // temporary file has to be cleared away.
    fs::create_directories(data_ / "save.txt");
    EXPECT_THROW(engine::WriteFile("save.txt", "new"), engine::FileError);
    EXPECT_TRUE(fs::is_directory(data_ / "save.txt"));
    EXPECT_EQ(AllEntries(), (std::vector<std::string>{"save.txt"}));
}

TEST_F(DataFilesTest, WriteThatRunsOutOfSpaceKeepsTheOldFile)
{
    engine::WriteFile("save.txt", "old");
    // A file size limit makes the write fail part way, as a full disk would.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process. Ignored, it lets the write return an error instead.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Lowers only the soft limit, so the old value can be put back. The 5000 bytes written below
    // pass it part way.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(engine::WriteFile("save.txt", std::string(5000, 'n')), engine::FileError);
    // Restored before the checks, so that nothing after this point runs under the limit.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(engine::ReadFile("save.txt"), "old");
    EXPECT_EQ(AllEntries(), (std::vector<std::string>{"save.txt"}));
}

TEST_F(DataFilesTest, WriteIntoAReadOnlyFolderKeepsTheOldFile)
{
    engine::WriteFile("save.txt", "old");
    engine_test::OpenForReading(data_);
    // Read and enter, but no write: entries in the folder can be neither added, replaced nor
    // removed.
    fs::permissions(data_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                               fs::perms::others_exec);
    // The function reports through its returned text instead of EXPECT, and the check is made out
    // here. Empty text means that all four operations threw and the file still reads "old".
    const std::string failure = engine_test::RunWithoutWriteRights([] {
        std::string failed;
        for (const auto& [what, write] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
                 {"WriteFile", [] { engine::WriteFile("save.txt", "new"); }},
                 {"CopyFile", [] { engine::CopyFile("save.txt", "BAK_save.txt"); }},
                 {"RenameFile", [] { engine::RenameFile("save.txt", "other.txt"); }},
                 {"DeleteFile", [] { engine::DeleteFile("save.txt"); }},
             }) {
            try {
                write();
                // Reached only if the call did not throw; the text then names each operation that
                // got through.
                failed += std::string(what) + " wrote; ";
            } catch (const engine::FileError&) {
            }
        }
        return failed + (engine::ReadFile("save.txt") == "old" ? "" : "the old file changed");
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(engine::ReadFile("save.txt"), "old");
    EXPECT_EQ(AllEntries(), (std::vector<std::string>{"save.txt"}));
}

TEST_F(DataFilesTest, AWriteThatFailsAtAnyStepBeforeTheRenameKeepsTheOldFile)
{
    using engine::WriteStep;
    for (const WriteStep failAt : {WriteStep::kTemporaryCreated, WriteStep::kTemporaryWritten,
                                   WriteStep::kTemporaryFlushed, WriteStep::kRenamed}) {
        // The previous round may have left "new" behind, so each starts from "old" again.
        engine::WriteFile("save.txt", "old");
        std::vector<WriteStep> steps;
        engine::SetWriteStepHook([&](WriteStep step, const fs::path& target) {
            EXPECT_EQ(target, data_ / "save.txt");
            steps.push_back(step);
            if (step == failAt) {
                throw engine::FileError("injected");
            }
        });
        EXPECT_THROW(engine::WriteFile("save.txt", "new"), engine::FileError);
        // Cleared before the next round, whose first write would otherwise reach the hook of this
        // one.
        engine::SetWriteStepHook(nullptr);
        const int at = static_cast<int>(failAt);
        // Steps count from 0 in the order they happen, and none follows the fault: failing at step
        // 2 means steps 0, 1 and 2 were reported, which is three.
        EXPECT_EQ(steps.size(), static_cast<size_t>(at + 1));
        // Only a fault after the rename leaves the new file; none leaves a temporary file.
        EXPECT_EQ(engine::ReadFile("save.txt"), failAt == WriteStep::kRenamed ? "new" : "old") << at;
        EXPECT_EQ(AllEntries(), (std::vector<std::string>{"save.txt"})) << at;
    }
}

TEST_F(DataFilesTest, RenameReplacesTheTarget)
{
    engine::WriteFile("a.txt", "a");
    engine::WriteFile("b.txt", "b");
    engine::RenameFile("a.txt", "b.txt");
    EXPECT_EQ(AllEntries(), (std::vector<std::string>{"b.txt"}));
    EXPECT_EQ(engine::ReadFile("b.txt"), "a");
    // The source went with the first rename, so a second one has nothing to move.
    EXPECT_THROW(engine::RenameFile("a.txt", "c.txt"), engine::FileError);
    EXPECT_THROW(engine::RenameFile("b.txt", "../c.txt"), engine::FileError);
}

TEST(TemporaryFiles, TheWriterIsReadFromTheNameOfAWritesTemporaryFile)
{
    struct Case {
        const char* name;
        long writer;  // -1: not a temporary file of a write
    };
    // The accepted form is a dot, the target's name, a dot, the writer's process id, a dash, a
    // number and ".tmp". Each refused name lacks one part or has a bad one, such as "1x" for the
    // id or an id of eleven digits.
    const Case cases[] = {
        {".1_KP_2048.txt.4321-7.tmp", 4321}, {".pennantry.db.1-1.tmp", 1}, {".a.12-3.tmp", 12},
        {"1_KP_2048.txt.4321-7.tmp", -1},    {".a.12-3.txt", -1},          {".a.12.tmp", -1},
        {".a.-3.tmp", -1},                   {".a.12-.tmp", -1},           {".a.1x-3.tmp", -1},
        {".12-3.tmp", -1},                   {".hidden.txt", -1},          {".a.12345678901-3.tmp", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::TemporaryFileWriter(c.name).value_or(-1), c.writer) << c.name;
    }
}

TEST_F(DataFilesTest, LeftoverTemporaryFilesOfThisOrOfEndedProcessesAreRemoved)
{
    // A process that has ended, and one that is running (the parent).
    const pid_t ended = ::fork();
    if (ended == 0) {
        ::_exit(0);
    }
    ::waitpid(ended, nullptr, 0);
    // A file bearing this process's own id counts as left over too, as does one from a process
    // that has ended.
    const std::string own = ".1_KP_2048.txt." + std::to_string(::getpid()) + "-1.tmp";
    const std::string dead = ".BAK_1_KP_2048.txt." + std::to_string(ended) + "-4.tmp";
    const std::string live = ".2_KP_2048.txt." + std::to_string(::getppid()) + "-2.tmp";
    // Besides the three writers there is a hidden file without a writer's id and an ordinary save;
    // both must stay.
    for (const std::string& name : {own, dead, live, std::string(".hidden.tmp"), std::string("1_KP_2048.txt")}) {
        temp_.Put(fs::path("data") / name, "x");
    }
    temp_.Put("data/sub/" + own, "x");
    auto removed = engine::RemoveStaleTemporaryFiles();
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, (std::vector<std::string>{own, dead}));
    EXPECT_EQ(AllEntries(), (std::vector<std::string>{live, ".hidden.tmp", "1_KP_2048.txt", "sub"}));
    // The cleanup looks at the top level only: the same name in a subfolder is kept.
    EXPECT_TRUE(fs::exists(data_ / "sub" / own));
}

TEST_F(DataFilesTest, ReadOfMissingFileOrFolderFails)
{
    fs::create_directories(data_ / "folder");
    EXPECT_THROW(engine::ReadFile("missing.txt"), engine::FileError);
    EXPECT_THROW(engine::ReadFile("folder"), engine::FileError);
    try {
        // The message must name the file, so that a reported error can be traced to it.
        engine::ReadFile("missing.txt");
    } catch (const engine::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.txt"), std::string::npos) << e.what();
    }
}

TEST_F(DataFilesTest, ListsMatchingFilesSortedByName)
{
    for (const char* name : {"3_XY_2049.txt", "1_ABC_2048.txt", "BAK_1_ABC_2048.txt", "notes.md", "1_x.dat"}) {
        temp_.Put(fs::path("data") / name, "x");
    }
    // A hidden file and a folder, both ending in ".txt": "*.txt" must list neither. Hidden names
    // appear only when the pattern itself starts with a dot.
    temp_.Put("data/.hidden.txt", "x");
    fs::create_directories(data_ / "dir.txt");
    using Names = std::vector<std::string>;
    EXPECT_EQ(engine::ListFiles("*.txt"), (Names{"1_ABC_2048.txt", "3_XY_2049.txt", "BAK_1_ABC_2048.txt"}));
    EXPECT_EQ(engine::ListFiles("1_*"), (Names{"1_ABC_2048.txt", "1_x.dat"}));
    // "?" stands for exactly one character, which keeps the name starting with "BAK_" out.
    EXPECT_EQ(engine::ListFiles("?_*_20??.txt"), (Names{"1_ABC_2048.txt", "3_XY_2049.txt"}));
    EXPECT_EQ(engine::ListFiles("notes.md"), (Names{"notes.md"}));
    EXPECT_EQ(engine::ListFiles("*.png"), Names{});
    EXPECT_EQ(engine::ListFiles(".*"), (Names{".hidden.txt"}));
    // A pattern applies to names in the data folder itself, so one with a slash is refused, not
    // taken as a subfolder.
    EXPECT_THROW(engine::ListFiles("sub/*.txt"), engine::FileError);
    EXPECT_THROW(engine::ListFiles(""), engine::FileError);
}

TEST(MatchesPattern, GlobCases)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // In "abcbd" against "a*bd" the first "b" is a false start, and the star has to grow to cover
    // "bc". The long row of "a" with many stars has no match, and takes exponential time in a
    // matcher that retries every star.
    const Case cases[] = {
        {"a.txt", "*.txt", true},     {"a.txt.bak", "*.txt", false}, {".txt", "*.txt", true},
        {"abc", "a*c", true},         {"ac", "a*c", true},           {"ab", "a*c", false},
        {"aXbXc", "a*b*c", true},     {"abcbd", "a*bd", true},       {"abc", "???", true},
        {"ab", "???", false},         {"", "*", true},               {"", "?", false},
        {"abc", "abc", true},         {"abc", "ABC", false},         {"a*c", "a*c", true},
        {"aaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*c", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::MatchesPattern(c.name, c.pattern), c.match) << c.name << " vs " << c.pattern;
    }
}

TEST_F(DataFilesTest, CopyOverwritesTheTarget)
{
    engine::WriteFile("1_ABC_2048.txt", "league v2");
    // Longer than the new content, so a copy that did not cut the target short would leave a tail.
    engine::WriteFile("BAK_1_ABC_2048.txt", "league v1, longer than the new one");
    engine::CopyFile("1_ABC_2048.txt", "BAK_1_ABC_2048.txt");
    EXPECT_EQ(engine::ReadFile("BAK_1_ABC_2048.txt"), "league v2");
    engine::CopyFile("1_ABC_2048.txt", "2_ABC_2048.txt");
    EXPECT_EQ(engine::ReadFile("2_ABC_2048.txt"), "league v2");
    EXPECT_THROW(engine::CopyFile("missing.txt", "BAK_1_ABC_2048.txt"), engine::FileError);
    // A copy whose source is missing must fail before it touches the existing backup.
    EXPECT_EQ(engine::ReadFile("BAK_1_ABC_2048.txt"), "league v2");
}

TEST_F(DataFilesTest, DeleteSaysWhetherTheFileWasThere)
{
    engine::WriteFile("save.txt", "x");
    EXPECT_TRUE(engine::FileExists("save.txt"));
    EXPECT_TRUE(engine::DeleteFile("save.txt"));
    EXPECT_FALSE(engine::FileExists("save.txt"));
    // A missing file is an ordinary answer, false, while a folder under that name is an error and
    // stays in place.
    EXPECT_FALSE(engine::DeleteFile("save.txt"));
    fs::create_directories(data_ / "folder");
    EXPECT_FALSE(engine::FileExists("folder"));
    EXPECT_THROW(engine::DeleteFile("folder"), engine::FileError);
    EXPECT_TRUE(fs::is_directory(data_ / "folder"));
}

TEST_F(DataFilesTest, PathsThatLeaveTheFolderAreRejected)
{
    temp_.Put("outside.txt", "secret");
    temp_.Put("data/inside.txt", "x");
    // Two links whose names look harmless but lead out of the folder, one to its parent and one to
    // a file. Checking the text of a path would not catch them; the links have to be resolved.
    fs::create_symlink(temp_.path(), data_ / "up");
    fs::create_symlink(temp_.path() / "outside.txt", data_ / "link.txt");
    // The entry with a zero byte is given its length, 8 + 1 + 4 = 13. System calls would stop at
    // the zero and open "save.txt", so such a path is refused as a whole.
    const std::string bad[] = {
        "",
        "/etc/passwd",
        "..",
        "../outside.txt",
        "sub/../../outside.txt",
        "sub/../inside.txt",  // ".." is refused even when it would stay inside
        ".",
        "./",
        "sub/",
        std::string("save.txt\0../x", 13),
        "up/outside.txt",
        "link.txt",
    };
    for (const std::string& path : bad) {
        EXPECT_THROW(engine::DataPath(path), engine::FileError) << path;
        EXPECT_THROW(engine::ReadFile(path), engine::FileError) << path;
        EXPECT_THROW(engine::WriteFile(path, "x"), engine::FileError) << path;
        EXPECT_THROW(engine::DeleteFile(path), engine::FileError) << path;
        // The source is valid here, so the exception must come from the target path.
        EXPECT_THROW(engine::CopyFile("inside.txt", path), engine::FileError) << path;
    }
    // None of the refused writes, deletes or copies may have reached the file outside.
    EXPECT_EQ(temp_.Get("outside.txt"), "secret");
    // A leading "./" and doubled slashes are tidied away, not refused.
    EXPECT_EQ(engine::DataPath("./a//b.txt"), data_ / "a" / "b.txt");
    // Only a whole path part equal to ".." is refused; a name may begin with two dots.
    EXPECT_EQ(engine::DataPath("..names.txt"), data_ / "..names.txt");
}

}  // namespace
