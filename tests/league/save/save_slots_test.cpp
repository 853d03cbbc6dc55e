/*
 * Follows the files of a save slot through saving, renaming, backup loads and deletion. A slot's
 * file name is built from slot number, team code and year, so a new season or an edited code means
 * new files, and UpdateFileName followed by SaveGame has to leave one primary and one backup. The
 * fixture saves a league in slot 2 and adds a backup; tests then compare the whole set of file
 * names or load the slot through its label.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/kv_store.h"
#include "league/save/save_error.h"
#include "league/save/save_slots.h"
#include "league/save/snapshot.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

using save_test::EmptyLeague;
using save_test::NewLeague;
using save_test::SaveFolder;

// A set, so that comparisons do not depend on the order in which the folder is listed.
std::set<std::string> SaveFiles()
{
    const auto names = engine::ListFiles("*.txt");
    return {names.begin(), names.end()};
}

class Slots : public ::testing::Test {
protected:
    // Each test starts with 2_KP_2048.txt and BAK_2_KP_2048.txt. The slot number must be set
    // before the first save, which throws without a valid one.
    Slots() : pny(NewLeague(31))
    {
        pny->saveNumber = 2;
        f.saves.SaveGame(*pny);
        f.saves.CreateBackupFile(*pny);
    }

    // The league as a fresh start of the app would load it from the slot's label.
    std::unique_ptr<Pennantry> LoadLabel(int slot, bool backup = false)
    {
        auto fresh = EmptyLeague();
        // Slots count from 1 and the array from 0, so slot 2 is element 1.
        const SlotInfo info = SaveSystem::LoadSaveFileNames()[static_cast<size_t>(slot - 1)];
        const std::string name = LabelFileName(info.label);
        f.saves.LoadGame(*fresh, std::to_string(slot), backup ? BackupFileName(name) : name);
        return fresh;
    }

    // Declared before the league, so the save folder is set up before the league is generated and
    // goes away after it.
    SaveFolder f;
    save_test::SessionLeague pny;
};

TEST(SlotNames, LabelsAndFileNamesTurnIntoEachOther)
{
    EXPECT_EQ(SaveFileName(2, "KP", 2049), "2_KP_2049.txt");
    EXPECT_EQ(SlotLabel("2_KP_2049.txt"), "2 KP 2049");
    EXPECT_EQ(LabelFileName("2 KP 2049"), "2_KP_2049.txt");
    EXPECT_EQ(BackupFileName("2_KP_2049.txt"), "BAK_2_KP_2049.txt");
    EXPECT_EQ(SlotOfFileName("BAK_2_KP_2049.txt"), 2);
    EXPECT_EQ(SlotOfFileName("5_A_1.txt"), 5);
    // Slots run from 1 to 5, so 6 and 0 are refused; the others lack the underscore after the
    // digit, the digit itself or the exact BAK_ prefix.
    for (const char* other : {"6_KP_2049.txt", "0_KP.txt", "2KP.txt", "save.txt", "B_2_KP.txt", ""}) {
        EXPECT_FALSE(SlotOfFileName(other)) << other;
    }
}

TEST(SlotNames, TheCurrentFileIsTheRecordedOneElseTheLatestYearAsANumber)
{
    struct Case {
        std::vector<std::string> names;
        const char* recorded;
        const char* current;  // "" for none
    };
    const Case cases[] = {
        {{"1_KP_1000.txt", "1_KP_999.txt"}, "", "1_KP_1000.txt"},
        {{"1_KP_1000.txt", "1_KP_999.txt"}, "1_KP_999.txt", "1_KP_999.txt"},
        {{"1_AAA_2048.txt", "1_ZZZ_2048.txt"}, "1_AAA_2048.txt", "1_AAA_2048.txt"},
        {{"1_AAA_2048.txt", "1_ZZZ_2048.txt"}, "", "1_ZZZ_2048.txt"},
        {{"1_KP_2048.txt", "1_KP_x.txt"}, "1_KP_2050.txt", "1_KP_2048.txt"},
        {{}, "1_KP_2048.txt", ""},
    };
    for (const Case& c : cases) {
        // Year 1000 beats 999 although it sorts lower as text. A recorded name wins even over a
        // later year, but only if it is among the files: 1_KP_2050.txt is not, so 1_KP_2048.txt is
        // taken.
        EXPECT_EQ(CurrentFile(c.names, c.recorded).value_or(""), c.current) << c.recorded;
    }
    EXPECT_EQ(YearOfFileName("BAK_2_KP_10000.txt"), 10000);
    EXPECT_FALSE(YearOfFileName("2_KP_20x9.txt"));
}

TEST_F(Slots, AKillInTheMiddleOfARenameShowsTheNewFileAndTheNextSaveLeavesOnlyIt)
{
    f.folder.Put("2_KP_999.txt", "a league of long ago");
    pny->franchiseManager.year = 2049;
    // The new file is written, then the write of its backup fails: the old files stay.
    int writes = 0;
    engine::SetWriteStepHook([&](engine::WriteStep step, const std::filesystem::path&) {
        // The first temporary file belongs to the new primary, the second to its backup, so the
        // throw comes when 2_KP_2049.txt is already complete.
        if (step == engine::WriteStep::kTemporaryCreated && ++writes == 2) {
            throw engine::FileError("killed");
        }
    });
    EXPECT_THROW(f.saves.UpdateFileName(*pny), engine::FileError);
    // The hook refers to the local counter and would act on later writes too, so it is taken out
    // before anything else is saved.
    engine::SetWriteStepHook(nullptr);
    EXPECT_EQ(SaveFiles(),
              (std::set<std::string>{"2_KP_2048.txt", "2_KP_2049.txt", "2_KP_999.txt", "BAK_2_KP_2048.txt"}));
    EXPECT_EQ(SaveSystem::LoadSaveFileNames()[1].label, "2 KP 2049");
    EXPECT_EQ(LoadLabel(2)->franchiseManager.year, 2049);
    // The next save finishes the broken rename: it writes the missing backup and removes the
    // slot's older files, the one of year 999 included.
    f.saves.SaveGame(*pny);
    EXPECT_EQ(SaveFiles(), (std::set<std::string>{"2_KP_2049.txt", "BAK_2_KP_2049.txt"}));
}

TEST_F(Slots, TheHomePageShowsTheSlotFromItsFileButNotTheBackup)
{
    pny->franchiseManager.year = 2049;
    f.saves.UpdateFileName(*pny);
    // A text file whose name belongs to no slot must not fill one.
    f.folder.Put("notes.txt", "x");
    const auto slots = SaveSystem::LoadSaveFileNames();
    for (const SlotInfo& s : slots) {
        if (s.slot == 2) {
            EXPECT_TRUE(s.filled);
            EXPECT_EQ(s.label, "2 KP 2049");
            EXPECT_TRUE(s.hasPrimary);
            EXPECT_TRUE(s.hasBackup);
        } else {
            EXPECT_FALSE(s.filled) << s.slot;
            EXPECT_EQ(s.label, "New Game");
        }
    }
}

TEST_F(Slots, DeletingASlotRemovesItsFilesAndTeamKeysOnly)
{
    f.saves.DeleteSaveFile(*pny, "2_KP_2048.txt", "2");
    EXPECT_TRUE(SaveFiles().empty());
    engine::KvStore& store = f.saves.Store();
    for (const Team* t : pny->teams) {
        // Team keys are built from ogLocCode, so they do not move when the team's code is edited.
        EXPECT_FALSE(store.Has(save::SnapshotKey(2, t->ogLocCode))) << t->ogLocCode;
    }
    EXPECT_TRUE(store.Has("2_GM"));
    EXPECT_TRUE(store.Has("2_pennantry"));
    EXPECT_FALSE(SaveSystem::LoadSaveFileNames()[1].filled);
    // The league in memory has no slot any more: nothing brings the files back.
    EXPECT_FALSE(f.saves.LeagueActive());
    EXPECT_TRUE(pny->currentSave.empty());
    EXPECT_THROW(f.saves.DeleteSaveFile(*pny, "3_KP_2048.txt", "2"), engine::FileError);
}

TEST_F(Slots, TheSeasonAdvanceLeavesOneFileAndOneBackupUnderTheNewName)
{
    pny->franchiseManager.year = 2049;
    f.saves.UpdateFileName(*pny);
    f.saves.SaveGame(*pny);
    EXPECT_EQ(SaveFiles(), (std::set<std::string>{"2_KP_2049.txt", "BAK_2_KP_2049.txt"}));
    EXPECT_EQ(pny->currentSave, "2_KP_2049.txt");
    EXPECT_EQ(LoadLabel(2)->franchiseManager.year, 2049);
    // A changed team code moves the files the same way.
    pny->userTeam->location_code = "KPX";
    f.saves.UpdateFileName(*pny);
    f.saves.SaveGame(*pny);
    EXPECT_EQ(SaveFiles(), (std::set<std::string>{"2_KPX_2049.txt", "BAK_2_KPX_2049.txt"}));
}

TEST_F(Slots, ABackupLoadIsSavedBackAsTheSlotsPrimary)
{
    auto loaded = LoadLabel(2, true);
    // The league takes the primary's name, without BAK_, although it was read from the backup; the
    // save below therefore goes to the primary, where the balance of 7 is found.
    EXPECT_EQ(loaded->currentSave, "2_KP_2048.txt");
    loaded->bytes.bytes = 7;
    f.saves.SaveGame(*loaded);
    EXPECT_EQ(LoadLabel(2)->bytes.bytes, 7);
    // And the season advance after it: one file and one backup, the new year's.
    loaded->franchiseManager.year = 2049;
    f.saves.UpdateFileName(*loaded);
    f.saves.SaveGame(*loaded);
    EXPECT_EQ(SaveFiles(), (std::set<std::string>{"2_KP_2049.txt", "BAK_2_KP_2049.txt"}));
}

TEST_F(Slots, ARenameFromABackupLoadWithTheOldFilesGoneIsNoError)
{
    auto loaded = LoadLabel(2, true);
    // Both old files go, so the rename finds nothing to replace and must still succeed.
    engine::DeleteFile("2_KP_2048.txt");
    engine::DeleteFile("BAK_2_KP_2048.txt");
    loaded->franchiseManager.year = 2050;
    f.saves.UpdateFileName(*loaded);
    f.saves.SaveGame(*loaded);
    EXPECT_EQ(SaveFiles(), (std::set<std::string>{"2_KP_2050.txt", "BAK_2_KP_2050.txt"}));
}

TEST_F(Slots, ASlotWithOnlyItsBackupLeftIsFilledAndLoadsFromIt)
{
    pny->bytes.bytes = 1;
    f.saves.SaveGame(*pny);  // the backup keeps the earlier balance
    engine::DeleteFile("2_KP_2048.txt");
    const SlotInfo slot = SaveSystem::LoadSaveFileNames()[1];
    EXPECT_TRUE(slot.filled);
    EXPECT_FALSE(slot.hasPrimary);
    EXPECT_TRUE(slot.hasBackup);
    EXPECT_EQ(slot.label, "2 KP 2048");
    // Asks for the primary's name, which no longer exists; LoadGame falls back to the backup and
    // so returns the balance of 100000, not 1.
    auto loaded = LoadLabel(2);
    EXPECT_EQ(loaded->bytes.bytes, 100000);
    EXPECT_EQ(loaded->currentSave, "2_KP_2048.txt");
    // Saving a league loaded from its backup creates the primary again.
    f.saves.SaveGame(*loaded);
    EXPECT_TRUE(SaveSystem::LoadSaveFileNames()[1].hasPrimary);
}

TEST_F(Slots, SavingNeedsAChosenSlot)
{
    pny->saveNumber = 0;
    // A logic_error and not a FileError: the caller chose no valid slot, and no file operation
    // failed. Both 0 and 6 lie just outside the range of 1 to 5.
    EXPECT_THROW(f.saves.SaveGame(*pny), std::logic_error);
    pny->saveNumber = 6;
    EXPECT_THROW(f.saves.SaveGame(*pny), std::logic_error);
}

}  // namespace
}  // namespace pennantry
