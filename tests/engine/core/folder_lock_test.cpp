/*
 * Checks that the lock on the data folder keeps other processes out while being shared inside one
 * process. Contention comes from real child processes, because a second Acquire in the same
 * process just hands back the lock already held. A child answers with a string, and the parent
 * compares that text.
 */
#include "engine/core/folder_lock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"
#include "support/child_process.h"

namespace {

class FolderLockTest : public ::testing::Test {
protected:
    FolderLockTest() { engine::SetDataDir(temp_.path() / "data"); }
    ~FolderLockTest() override { engine::SetDataDir({}); }

    // What another process gets when it asks for the lock now.
    static std::string AnotherProcessTries()
    {
        // An exception cannot cross from one process to another, so the outcome is turned into
        // text in the child. The lock taken here is a temporary, dropped at the end of the
        // statement, so a successful try leaves the folder free again.
        return engine_test::RunInChild([]() -> std::string {
            try {
                engine::DataFolderLock::Acquire();
                return "taken";
            } catch (const engine::FolderInUse& e) {
                return "in use by " + std::to_string(e.holder()) + ": " + e.what();
            }
        });
    }

    engine_test::TempFolder temp_;
};

TEST_F(FolderLockTest, AnotherProcessIsRefusedWithTheHoldersIdUntilTheLastHolderLetsGo)
{
    auto first = engine::DataFolderLock::Acquire();
    auto second = engine::DataFolderLock::Acquire();
    EXPECT_EQ(first, second);  // one lock per folder in a process
    EXPECT_TRUE(first->HeldByThisProcess());
    const std::string pid = std::to_string(::getpid());
    const std::string refused = AnotherProcessTries();
    EXPECT_TRUE(refused.starts_with("in use by " + pid + ": ")) << refused;
    EXPECT_NE(refused.find("process " + pid), std::string::npos) << refused;
    // One of two references goes; the folder must stay locked until the second is reset too.
    first.reset();
    EXPECT_TRUE(AnotherProcessTries().starts_with("in use by")) << "still held by the second holder";
    second.reset();
    EXPECT_EQ(AnotherProcessTries(), "taken");
}

TEST_F(FolderLockTest, ALockOfAKilledProcessNeverBlocks)
{
    int fds[2];
    // The pipe has to exist before the fork so that both processes share it.
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        auto lock = engine::DataFolderLock::Acquire();
        // This byte tells the parent that the lock is held. Without it the parent could call
        // Acquire first and get the lock itself.
        [[maybe_unused]] const ssize_t n = ::write(fds[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(fds[0], &c, 1), 1);
    try {
        engine::DataFolderLock::Acquire();
        ADD_FAILURE() << "taken while the other process holds it";
    } catch (const engine::FolderInUse& e) {
        EXPECT_EQ(e.holder(), holder);
    }
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // SIGKILL runs no destructors, so the release cannot depend on the holder's cleanup code.
    EXPECT_NO_THROW(engine::DataFolderLock::Acquire());
    ::close(fds[0]);
    ::close(fds[1]);
}

TEST_F(FolderLockTest, AFolderThatCannotBeWrittenCannotBeLocked)
{
    // The folder must exist before its write permission can be taken away.
    engine::EnsureDataDir();
    engine_test::OpenForReading(temp_.path() / "data");
    std::filesystem::permissions(temp_.path() / "data", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_EQ(engine_test::RunWithoutWriteRights([]() -> std::string {
                  try {
                      engine::DataFolderLock::Acquire();
                      return "locked";
                  } catch (const engine::FolderInUse& e) {
                      return std::string("in use: ") + e.what();
                  } catch (const engine::FileError& e) {
                      // An empty string stands for the expected error; other outcomes return text
                      // that shows up in the failed comparison.
                      return std::string(e.what()).starts_with("cannot write the data folder") ? "" : e.what();
                  }
              }),
              "");
}

}  // namespace
