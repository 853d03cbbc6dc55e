// One copy of the game at a time writes a data folder; what killed writers
// leave behind goes when the next one starts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/folder_lock.h"
#include "support/child_process.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

using save_test::EmptyLeague;
using save_test::NewLeague;
using save_test::SaveFolder;

// Another process's attempt to go on with the league of slot 1.
std::string AnotherCopySaves()
{
    return engine_test::RunInChild([]() -> std::string {
        SaveSystem saves;
        // Reading needs no lock: the slot lists and loads.
        const SlotInfo slot = SaveSystem::LoadSaveFileNames()[0];
        auto loaded = EmptyLeague();
        if (!slot.filled || saves.LoadGame(*loaded, "1", slot.fileName).fromBackup) {
            return "cannot read the slot";
        }
        loaded->bytes.bytes = 1;
        try {
            saves.SaveGame(*loaded);
            return "saved";
        } catch (const engine::FolderInUse& e) {
            const std::string holder = std::to_string(::getppid());
            if (e.holder() != ::getppid() || std::string(e.what()).find("process " + holder) == std::string::npos) {
                return std::string("refused without naming the holder: ") + e.what();
            }
        }
        try {
            saves.DeleteSaveFile(*loaded, slot.fileName, "1");
            return "deleted";
        } catch (const engine::FolderInUse&) {
        }
        return "refused";
    });
}

TEST(OneWriter, ASecondCopyIsRefusedNamingTheHolderButReadsTheSlot)
{
    SaveFolder f;
    auto pny = NewLeague(71);
    pny->saveNumber = 1;
    std::optional<SaveSystem> holder(std::in_place);
    holder->SaveGame(*pny);
    holder->CreateBackupFile(*pny);
    const auto files = f.Files();
    EXPECT_EQ(AnotherCopySaves(), "refused");
    EXPECT_EQ(f.folder.Get("1_KP_2048.txt"), files.at("1_KP_2048.txt"));
    EXPECT_EQ(f.folder.Get("BAK_1_KP_2048.txt"), files.at("BAK_1_KP_2048.txt"));
    // Once this copy lets the folder go, the other may write it.
    holder.reset();
    EXPECT_EQ(AnotherCopySaves(), "saved");
}

TEST(OneWriter, TheNextWriterAndADeleteRemoveWhatKilledWritersLeft)
{
    SaveFolder f;
    const pid_t ended = ::fork();
    if (ended == 0) {
        ::_exit(0);
    }
    ::waitpid(ended, nullptr, 0);
    const std::string dead = "." + std::string("1_KP_2048.txt.") + std::to_string(ended) + "-3.tmp";
    const std::string live = ".1_KP_2048.txt." + std::to_string(::getppid()) + "-1.tmp";
    f.folder.Put(dead, "half a league");
    f.folder.Put(live, "a league being written");
    auto pny = NewLeague(72);
    pny->saveNumber = 1;
    f.saves.SaveGame(*pny);
    EXPECT_FALSE(std::filesystem::exists(f.folder.path() / dead));
    EXPECT_TRUE(std::filesystem::exists(f.folder.path() / live));
    f.folder.Put(dead, "half a league");
    f.saves.DeleteSaveFile(*pny, "1_KP_2048.txt", "1");
    EXPECT_FALSE(std::filesystem::exists(f.folder.path() / dead));
    EXPECT_TRUE(std::filesystem::exists(f.folder.path() / live));
}

}  // namespace
}  // namespace pennantry
