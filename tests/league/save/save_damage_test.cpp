// A save file damaged on disk, a folder that cannot be written, a full disk:
// the league is loaded from what is sound, nothing more is lost, and a save
// that cannot be made says so and changes nothing.
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <string>

#include <sys/resource.h>

#include "engine/core/files.h"
#include "engine/core/kv_store.h"
#include "league/save/save_error.h"
#include "league/save/save_files_record.h"
#include "support/child_process.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

using save_test::EmptyLeague;
using save_test::NewLeague;
using save_test::SaveFolder;

constexpr const char* kPrimary = "1_KP_2048.txt";
constexpr const char* kBackup = "BAK_1_KP_2048.txt";

class SaveDamage : public ::testing::Test {
protected:
    SaveDamage() : pny(NewLeague(61))
    {
        pny->saveNumber = 1;
        f.saves.SaveGame(*pny);
        f.saves.CreateBackupFile(*pny);
        // The primary moves on a day; the backup stays at the start.
        pny->bytes.bytes = 4321;
        f.saves.SaveGame(*pny);
        backupText = f.folder.Get(kBackup);
    }

    std::string PrimaryWith(const std::string& from, const std::string& to) const
    {
        std::string text = f.folder.Get(kPrimary);
        text.replace(text.find(from), from.size(), to);
        return text;
    }

    SaveFolder f;
    save_test::SessionLeague pny;
    std::string backupText;
};

TEST_F(SaveDamage, ADamagedOrMissingPrimaryLoadsTheBackupAndIsKeptAside)
{
    struct Case {
        const char* name;
        std::string primary;  // "" removes the file
        const char* problem;  // a part of the reason given
    };
    const std::string sound = f.folder.Get(kPrimary);
    const Case cases[] = {
        // Still a league to the reader; only its checksum tells.
        {"a changed digit", PrimaryWith("4321,100000", "4322,100000"), "checksum"},
        {"cut short", sound.substr(0, sound.size() / 2), "checksum"},
        {"missing", "", "no save file 1_KP_2048.txt"},
    };
    for (const Case& c : cases) {
        engine::DeleteFile(std::string("DAMAGED_") + kPrimary);
        f.folder.Put(kBackup, backupText);
        if (c.primary.empty()) {
            engine::DeleteFile(kPrimary);
        } else {
            f.folder.Put(kPrimary, c.primary);
        }
        auto loaded = EmptyLeague();
        const auto result = f.saves.LoadGame(*loaded, "1", kPrimary);
        EXPECT_TRUE(result.fromBackup) << c.name;
        EXPECT_EQ(result.file, kBackup) << c.name;
        EXPECT_NE(result.primaryProblem.find(c.problem), std::string::npos) << c.name << ": " << result.primaryProblem;
        EXPECT_EQ(loaded->bytes.bytes, 100000) << c.name;
        EXPECT_EQ(loaded->currentSave, kPrimary) << c.name;
        // This system writes the folder: the damaged file is moved aside at once, whole.
        const auto files = f.TextFiles();
        EXPECT_FALSE(files.count(kPrimary)) << c.name;
        EXPECT_EQ(files.at(kBackup), backupText) << c.name;
        if (c.primary.empty()) {
            EXPECT_EQ(result.damagedKeptAs, "") << c.name;
            EXPECT_EQ(files.size(), 1u) << c.name;
        } else {
            EXPECT_TRUE(result.damagedMoved) << c.name;
            EXPECT_EQ(result.damagedKeptAs, std::string("DAMAGED_") + kPrimary) << c.name;
            EXPECT_EQ(files.at(result.damagedKeptAs), c.primary) << c.name;
        }
        // The slot goes on from the backup and keeps the damaged file out of the way.
        f.saves.SaveGame(*loaded);
        EXPECT_FALSE(f.saves.LoadGame(*EmptyLeague(), "1", kPrimary).fromBackup) << c.name;
        EXPECT_EQ(SaveSystem::LoadSaveFileNames()[0].fileName, kPrimary) << c.name;
    }
}

TEST_F(SaveDamage, ALoadThatCannotWriteMovesTheDamagedFileAsideAtTheNextSave)
{
    const std::string damaged = PrimaryWith("4321,100000", "4322,100000");
    f.folder.Put(kPrimary, damaged);
    f.folder.Put("DAMAGED_" + std::string(kPrimary), "an older damage");
    // Another copy of the game holds the folder: this one loads without writing.
    const std::string failure = engine_test::RunInChild([&]() -> std::string {
        SaveSystem reader;
        auto loaded = EmptyLeague();
        const auto result = reader.LoadGame(*loaded, "1", kPrimary);
        if (!result.fromBackup || result.damagedMoved || result.damagedKeptAs != "DAMAGED2_1_KP_2048.txt") {
            return "not a load from the backup that waits for a save: " + result.damagedKeptAs;
        }
        return engine::ReadFile(kPrimary) == damaged ? "" : "the load wrote";
    });
    EXPECT_EQ(failure, "");
    // A system that has not written yet loads without writing too; its next
    // save keeps the damaged file before anything else.
    SaveSystem later;
    auto loaded = EmptyLeague();
    const auto result = later.LoadGame(*loaded, "1", kPrimary);
    EXPECT_FALSE(result.damagedMoved);
    EXPECT_EQ(f.folder.Get(kPrimary), damaged);
    EXPECT_TRUE(result.fromBackup);
    later.SaveGame(*loaded);
    const auto files = f.TextFiles();
    EXPECT_EQ(files.at("DAMAGED2_1_KP_2048.txt"), damaged);
    EXPECT_EQ(files.at("DAMAGED_1_KP_2048.txt"), "an older damage");
    EXPECT_EQ(files.at(kPrimary), loaded->GetSaveString());
}

TEST_F(SaveDamage, AFileWithoutARecordedChecksumLoadsAsBefore)
{
    // As a league saved before checksums were kept: no record in the store.
    f.saves.Store().Delete(save::SaveFilesKey(1));
    f.folder.Put(kPrimary, PrimaryWith("4321,100000", "4322,100000"));
    auto loaded = EmptyLeague();
    const auto result = f.saves.LoadGame(*loaded, "1", kPrimary);
    EXPECT_FALSE(result.fromBackup);
    EXPECT_EQ(loaded->bytes.bytes, 4322);
    // A file the reader refuses still falls back to the backup.
    f.folder.Put(kPrimary, f.folder.Get(kPrimary).substr(0, 5000));
    const auto cut = f.saves.LoadGame(*EmptyLeague(), "1", kPrimary);
    EXPECT_TRUE(cut.fromBackup);
    EXPECT_NE(cut.primaryProblem.find("1_KP_2048.txt is damaged: section"), std::string::npos) << cut.primaryProblem;
    // Its next save records one.
    f.saves.SaveGame(*loaded);
    f.folder.Put(kPrimary, PrimaryWith("4322,100000", "4323,100000"));
    EXPECT_TRUE(f.saves.LoadGame(*EmptyLeague(), "1", kPrimary).fromBackup);
}

TEST_F(SaveDamage, WhenTheBackupFailsTooNothingIsLoadedAndNothingChanges)
{
    f.folder.Put(kPrimary, PrimaryWith("4321,100000", "4322,100000"));
    f.folder.Put(kBackup, backupText.substr(0, 1000));
    const auto before = f.TextFiles();
    const std::string league = pny->GetSaveString();
    try {
        f.saves.LoadGame(*pny, "1", kPrimary);
        ADD_FAILURE() << "loaded";
    } catch (const engine::FileError& e) {
        const std::string why = e.what();
        EXPECT_NE(why.find("checksum"), std::string::npos) << why;
        EXPECT_NE(why.find("its backup cannot be loaded either"), std::string::npos) << why;
    }
    EXPECT_EQ(f.TextFiles(), before);
    EXPECT_EQ(pny->GetSaveString(), league);
}

TEST_F(SaveDamage, NeitherAReloadInPlaceNorTheBackupCopyTakesADamagedFile)
{
    const std::string damaged = PrimaryWith("4321,100000", "4322,100000");
    f.folder.Put(kPrimary, damaged);
    const std::string league = pny->GetSaveString();
    // A reload in place would undo the league's latest days by going back to the backup.
    EXPECT_THROW(f.saves.HotReload(*pny, "1", kPrimary), engine::FileError);
    EXPECT_EQ(pny->GetSaveString(), league);
    EXPECT_THROW(f.saves.CreateBackupFile(*pny), engine::FileError);
    EXPECT_EQ(f.folder.Get(kBackup), backupText);
    EXPECT_EQ(f.folder.Get(kPrimary), damaged);
}

TEST_F(SaveDamage, AFolderThatCannotBeWrittenLoadsAndRefusesToSaveSayingWhy)
{
    f.folder.Put(kPrimary, PrimaryWith("4321,100000", "4322,100000"));
    engine_test::OpenForReading(f.folder.path());
    std::filesystem::permissions(f.folder.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    const auto before = f.Files();
    const std::string failure = engine_test::RunWithoutWriteRights([&]() -> std::string {
        SaveSystem saves;
        const auto slots = SaveSystem::LoadSaveFileNames();
        auto loaded = EmptyLeague();
        // The checksums are read too: the damaged file is found, and stays where it is.
        const auto result = saves.LoadGame(*loaded, "1", slots[0].fileName);
        if (!result.fromBackup || result.damagedMoved || loaded->bytes.bytes != 100000) {
            return "not loaded from the backup: " + result.primaryProblem;
        }
        loaded->bytes.bytes = 5;
        try {
            saves.SaveGame(*loaded);
            return "saved";
        } catch (const engine::FileError& e) {
            if (std::string(e.what()).find("cannot write the data folder") == std::string::npos) {
                return std::string("unclear: ") + e.what();
            }
        }
        return loaded->bytes.bytes == 5 && loaded->currentSave == kPrimary ? "" : "the league in memory changed";
    });
    EXPECT_EQ(failure, "");
    // SQLite's shared-memory file changes when the store is only read.
    auto after = f.Files();
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [name, content] : after) {
        EXPECT_TRUE(name.ends_with("-shm") || (before.count(name) && before.at(name) == content)) << name;
    }
}

TEST_F(SaveDamage, ASaveOnAFullDiskFailsSayingWhyAndTheNextOneWorks)
{
    const auto before = f.TextFiles();
    pny->bytes.bytes = 99;
    const std::string league = pny->GetSaveString();
    // A file size limit makes every write past it fail, as a full disk would.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    for (const rlim_t limit : {rlim_t{0}, rlim_t{64 * 1024}}) {
        rlimit small = old;
        small.rlim_cur = limit;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        EXPECT_ANY_THROW(f.saves.SaveGame(*pny)) << limit;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
        EXPECT_EQ(f.TextFiles(), before) << limit;
        EXPECT_EQ(pny->GetSaveString(), league) << limit;
    }
    std::signal(SIGXFSZ, oldHandler);
    f.saves.SaveGame(*pny);
    auto loaded = EmptyLeague();
    EXPECT_FALSE(f.saves.LoadGame(*loaded, "1", kPrimary).fromBackup);
    EXPECT_EQ(loaded->bytes.bytes, 99);
}

}  // namespace
}  // namespace pennantry
