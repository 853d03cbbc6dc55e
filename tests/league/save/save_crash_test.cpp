// A process killed in the middle of saving never loses the league. The child
// is stopped at every step of every file write of each save operation in
// turn (through the file layer's write-step hook), so that each run covers
// the same points; PENNANTRY_LONG_TESTS=1 adds more seasons and kills after
// random waits, which also land inside the store's transactions.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/kv_store.h"
#include "engine/core/random.h"
#include "league/save/league_text.h"
#include "league/save/save_error.h"
#include "league/save/save_format.h"
#include "league/save/save_slots.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

using save_test::EmptyLeague;
using save_test::NewLeague;
using save_test::SaveFolder;

bool LongRun()
{
    const char* value = std::getenv("PENNANTRY_LONG_TESTS");
    return value != nullptr && std::string(value) == "1";
}

// One save operation: what it changes in the league, then what it writes.
// Each writes every file at most once, so a file a write did not finish
// must still hold what it held before the operation.
struct Operation {
    const char* name;
    std::function<void(Pennantry&)> change;
    std::function<void(Pennantry&, SaveSystem&)> write;
};

const Operation kOperations[] = {
    {"a day's save", [](Pennantry& p) { p.bytes.bytes += 1; }, [](Pennantry& p, SaveSystem& s) { s.SaveGame(p); }},
    {"the backup", [](Pennantry&) {}, [](Pennantry& p, SaveSystem& s) { s.CreateBackupFile(p); }},
    {"the new season's rename", [](Pennantry& p) { p.franchiseManager.year += 1; },
     [](Pennantry& p, SaveSystem& s) { s.UpdateFileName(p); }},
    {"the new season's save", [](Pennantry&) {}, [](Pennantry& p, SaveSystem& s) { s.SaveGame(p); }},
};

// Where the child was stopped, as it told the parent.
struct Stop {
    bool stopped = false;
    int step = -1;
    std::string target;  // the file's name in the data folder
};

// Runs `write` in a child that kills itself at its `at`-th write step
// (counting from 0), or at a random moment when `at` is negative.
Stop RunChild(Pennantry& pny, const Operation& op, int at, long waitMicros)
{
    int pipeFds[2];
    EXPECT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        int reached = 0;
        engine::SetWriteStepHook([&](engine::WriteStep step, const std::filesystem::path& target) {
            if (reached++ == at) {
                const std::string note = std::to_string(static_cast<int>(step)) + " " + target.filename().string();
                [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], note.data(), note.size());
                ::raise(SIGKILL);
            }
        });
        SaveSystem saves;
        op.write(pny, saves);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    if (at < 0) {
        timespec pause{0, waitMicros * 1000};
        ::nanosleep(&pause, nullptr);
        ::kill(child, SIGKILL);
    }
    char note[512] = {};
    size_t got = 0;
    for (ssize_t n; (n = ::read(pipeFds[0], note + got, sizeof note - 1 - got)) > 0;) {
        got += static_cast<size_t>(n);
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    Stop stop;
    stop.stopped = WIFSIGNALED(status);
    EXPECT_TRUE(stop.stopped || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << op.name;
    if (got > 0) {
        const std::string text(note, got);
        stop.step = std::stoi(text);
        stop.target = text.substr(text.find(' ') + 1);
    }
    return stop;
}

class SaveCrash : public ::testing::Test {
protected:
    SaveCrash() : pny(NewLeague(41))
    {
        pny->saveNumber = 1;
        SaveSystem saves;
        saves.SaveGame(*pny);
        saves.CreateBackupFile(*pny);
    }

    // What the next start of the game finds after the kill: the checks of one stop.
    void CheckAfterKill(const std::string& where, const std::string& before, const std::string& after)
    {
        SaveSystem next;
        next.OpenForWriting();
        for (const auto& [name, content] : f.Files()) {
            EXPECT_FALSE(engine::TemporaryFileWriter(name)) << where << ": " << name << " outlived the next start";
        }
        // The slot loads from its primary file (a sound file is never taken
        // for a damaged one), with the league from before or after the operation.
        const SlotInfo slot = SaveSystem::LoadSaveFileNames()[0];
        ASSERT_TRUE(slot.filled) << where;
        auto fresh = EmptyLeague();
        try {
            const auto result = next.LoadGame(*fresh, "1", slot.fileName);
            EXPECT_FALSE(result.fromBackup) << where << ": " << result.primaryProblem;
        } catch (const std::exception& e) {
            ADD_FAILURE() << where << ": " << e.what();
            return;
        }
        const std::string loaded = fresh->GetSaveString();
        EXPECT_TRUE(loaded == before || loaded == after) << where << ": " << slot.fileName;
        // The snapshot is one transaction: its keys always come from the same save.
        const std::string franchise = *next.Store().Get("1_franchiseManager");
        const std::string year(save::Split(franchise, ",")[1]);
        const auto root = *next.Store().Get("1_pennantry");
        EXPECT_NE(root.find("_" + year + ".txt"), std::string::npos) << where << ": " << root << " in " << year;
    }

    // Stops one operation at each of its write steps in turn; then it runs whole.
    void StopAtEveryStep(const Operation& op, const std::string& round)
    {
        const std::string before = pny->GetSaveString();
        op.change(*pny);
        const std::string after = pny->GetSaveString();
        int stops = 0;
        for (int at = 0;; ++at) {
            const auto files = f.TextFiles();
            const Stop stop = RunChild(*pny, op, at, 0);
            if (!stop.stopped) {
                break;
            }
            ++stops;
            const std::string where = round + op.name + ", stopped at step " + std::to_string(stop.step) + " of " +
                                      std::to_string(at) + " (" + stop.target + ")";
            // Until the rename the file is the old one, byte for byte: no write goes over it in place.
            if (stop.step != static_cast<int>(engine::WriteStep::kRenamed)) {
                const auto old = files.find(stop.target);
                const auto now = f.TextFiles();
                const auto current = now.find(stop.target);
                EXPECT_EQ(current != now.end(), old != files.end()) << where;
                if (old != files.end() && current != now.end()) {
                    EXPECT_TRUE(current->second == old->second) << where << ": the file changed before its rename";
                }
            }
            CheckAfterKill(where, before, after);
            if (HasFatalFailure()) {
                return;
            }
        }
        // Every operation writes a file, each through a temporary one (four steps).
        EXPECT_GE(stops, 4) << round << op.name << ": its writes do not go through a temporary file";
        CheckAfterKill(round + op.name + ", whole", after, after);
        // The child that ran whole moved the slot to its file; the league here follows.
        pny->currentSave = SaveSystem::LoadSaveFileNames()[0].fileName;
    }

    SaveFolder f;
    save_test::SessionLeague pny;
};

TEST_F(SaveCrash, AKillAtAnyStepOfASaveLeavesTheSlotLoadableAndNoLeftovers)
{
    const int seasons = LongRun() ? 20 : 1;
    for (int season = 0; season < seasons && !HasFatalFailure(); ++season) {
        for (const Operation& op : kOperations) {
            StopAtEveryStep(op, "season " + std::to_string(season) + ", ");
        }
    }
    if (!LongRun()) {
        return;
    }
    engine::Random waits(97);
    for (int round = 0; round < 300 && !HasFatalFailure(); ++round) {
        const Operation& op = kOperations[static_cast<size_t>(round) % std::size(kOperations)];
        const std::string before = pny->GetSaveString();
        op.change(*pny);
        RunChild(*pny, op, -1, waits.Range(200, 8000));
        CheckAfterKill("random kill " + std::to_string(round) + ", " + op.name, before, pny->GetSaveString());
        // Whatever the kill left, the operation is then made whole, as the next day would.
        SaveSystem saves;
        op.write(*pny, saves);
    }
}

}  // namespace
}  // namespace pennantry
