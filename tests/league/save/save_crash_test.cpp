#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "engine/core/kv_store.h"
#include "league/save/save_error.h"
#include "league/save/save_format.h"
#include "league/save/save_slots.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

using save_test::EmptyLeague;
using save_test::NewLeague;
using save_test::SaveFolder;

// In the child: save for ever as the game does, with backups and season renames between.
[[noreturn]] void SaveForEver(Pennantry& pny)
{
    SaveSystem saves;
    for (int i = 1;; ++i) {
        pny.bytes.bytes += 1;
        saves.SaveGame(pny);
        if (i % 3 == 0) {
            saves.CreateBackupFile(pny);
        }
        if (i % 5 == 0) {
            pny.franchiseManager.year += 1;
            saves.UpdateFileName(pny);
            saves.SaveGame(pny);
        }
    }
}

// Loads the slot as the home page would: its file, else its backup.
bool SlotLoads(SaveSystem& saves, std::string& why)
{
    const SlotInfo slot = SaveSystem::LoadSaveFileNames()[0];
    if (!slot.filled) {
        why = "the slot shows as empty";
        return false;
    }
    for (const std::string& name : {slot.fileName, BackupFileName(slot.fileName)}) {
        auto fresh = EmptyLeague();
        try {
            saves.LoadGame(*fresh, "1", name);
            return true;
        } catch (const std::exception& e) {
            why += name + ": " + e.what() + "; ";
        }
    }
    return false;
}

TEST(SaveCrash, AProcessKilledInTheMiddleOfSavesAlwaysLeavesALoadableSlot)
{
    SaveFolder f;
    auto pny = NewLeague(41);
    pny->saveNumber = 1;
    f.saves.SaveGame(*pny);
    f.saves.CreateBackupFile(*pny);

    engine::Random waits(97);
    for (int round = 0; round < 30; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveForEver(*pny);
        }
        // Somewhere in the middle of a save: a whole one takes a few milliseconds.
        const long waitMicros = waits.Range(500, 40000);
        timespec pause{0, waitMicros * 1000};
        ::nanosleep(&pause, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        std::string why;
        ASSERT_TRUE(SlotLoads(f.saves, why)) << "round " << round << ": " << why;
        // The snapshot is one transaction: its keys always come from the same save.
        const std::string franchise = *f.saves.Store().Get("1_franchiseManager");
        const std::string year(save::Split(franchise, ",")[1]);
        const auto root = *f.saves.Store().Get("1_pennantry");
        EXPECT_NE(root.find("_" + year + ".txt"), std::string::npos) << root << " in " << year;
    }
}

}  // namespace
}  // namespace pennantry
