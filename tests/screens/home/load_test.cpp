/*
 * Checks what loading a slot puts in memory and which scene follows, for a good file, a damaged or
 * missing one, and a slot with nothing readable. LoadSlot gives the file and its backup different
 * Bytes, so the amount in the loaded league tells which of the two was read. Each test damages or
 * removes files before OpenSlots(), then clicks and inspects the session's league through pny().
 */
#include <gtest/gtest.h>

#include <string>

#include "home_fixture.h"
#include "league/core/pennantry.h"
#include "league/team/team.h"

namespace pennantry::home_test {
namespace {

// Slot 2 whose backup holds 1000 Bytes less than its file.
class LoadSlot : public HomeTest {
protected:
    // PutSave writes file and backup with 100000 Bytes; the second SaveGame then rewrites the file
    // alone with 101000. The shared league still carries slot 2 and year 2048 from PutSave, so
    // both writes go to 2_KP_2048.txt.
    LoadSlot()
    {
        League()->bytes.bytes = 100000;
        PutSave(2);
        League()->bytes.bytes = 101000;
        SaveSystem writer;
        SaveService::Scoped installed(writer);
        writer.SaveGame(*League());
        RegisterStandIns({scenes::kFranchiseHome});
    }
};

TEST_F(LoadSlot, SlotLoadsItsFileAndOpensTheHub)
{
    OpenSlots();
    driver.Click(home::Slot(2));
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
    // A fatal check, because the next line dereferences the pointer.
    ASSERT_NE(pny().userTeam, nullptr);
    EXPECT_EQ(pny().userTeam->location_code, "KP");
    EXPECT_EQ(pny().saveNumber, 2);
    EXPECT_EQ(pny().currentSave, "2_KP_2048.txt");
    EXPECT_EQ(pny().bytes.bytes, 101000);
}

TEST_F(LoadSlot, BackupButtonLoadsTheBackupAsTheSlotsLeague)
{
    OpenSlots();
    driver.Click(home::SlotBackup(2));
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
    EXPECT_EQ(pny().bytes.bytes, 100000);
    // The next save writes the slot's own file again.
    EXPECT_EQ(pny().currentSave, "2_KP_2048.txt");
}

TEST_F(LoadSlot, DamagedFileLoadsItsBackupAndSaysSoBeforeTheHub)
{
    folder.Put("2_KP_2048.txt", "this is not a league\n");
    OpenSlots();
    driver.Click(home::Slot(2));
    // The backup is already in memory at this point, but the hub waits until the notice is
    // dismissed with Continue.
    EXPECT_EQ(driver.SceneName(), scenes::kHome);
    ASSERT_TRUE(driver.Visible(home::kBackupLoaded));
    const std::string notice = driver.ReadText(home::kBackupLoadedText);
    EXPECT_NE(notice.find("backup copy was loaded"), std::string::npos) << notice;
    EXPECT_NE(notice.find("2_KP_2048.txt"), std::string::npos) << notice;
    // The notice must also give the DAMAGED_ name, besides the slot's usual file name.
    EXPECT_NE(notice.find("DAMAGED_2_KP_2048.txt"), std::string::npos) << notice;
    EXPECT_EQ(pny().bytes.bytes, 100000);
    driver.Click(home::kBackupLoadedContinue);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
}

// A slot whose file is gone but whose backup is left opens from the backup.
TEST_F(LoadSlot, SlotWithOnlyItsBackupLoadsIt)
{
    std::filesystem::remove(folder.path() / "2_KP_2048.txt");
    OpenSlots();
    ASSERT_EQ(driver.ReadText(home::SlotState(2)), "Backup only");
    driver.Click(home::Slot(2));
    ASSERT_TRUE(driver.Visible(home::kBackupLoaded));
    driver.Click(home::kBackupLoadedContinue);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
    ASSERT_NE(pny().userTeam, nullptr);
    EXPECT_EQ(pny().saveNumber, 2);
    EXPECT_EQ(pny().bytes.bytes, 100000);
}

TEST_F(LoadSlot, SlotWithNothingReadableIsRefusedAndShownDamaged)
{
    folder.Put("2_KP_2048.txt", "this is not a league\n");
    folder.Put("BAK_2_KP_2048.txt", "nor is this\n");
    // Taken after the damage and before the page opens, so a refused load that renames or rewrites
    // either file shows up as a difference.
    const auto before = Files();
    OpenSlots();
    driver.Click(home::Slot(2));
    EXPECT_EQ(driver.SceneName(), scenes::kHome);
    EXPECT_TRUE(driver.Visible(home::kSaves));
    EXPECT_NE(driver.ReadText(home::kNote).find("Slot 2 could not be loaded, and nothing was changed"),
              std::string::npos)
        << driver.ReadText(home::kNote);
    EXPECT_EQ(driver.ReadText(home::SlotState(2)), "Damaged");
    // The session's league started without a user team, and a refused load must not leave a
    // half-read one behind.
    EXPECT_EQ(pny().userTeam, nullptr);
    EXPECT_EQ(Files(), before);
    // The damaged backup is refused the same way.
    driver.Click(home::SlotBackup(2));
    EXPECT_EQ(driver.SceneName(), scenes::kHome);
    EXPECT_EQ(Files(), before);
}

// A slot saved under a code the user gave the team loads its own files.
TEST_F(HomeTest, LabelStandsForItsSlotsFiles)
{
    // League() is one static object shared by the tests, so the code is changed only while PutSave
    // writes and is put back to KP at once; otherwise later saves would get XYZ in their names.
    // The year needs no such care, since PutSave sets it on each call.
    Team& user = *League()->userTeam;
    user.location_code = "XYZ";
    PutSave(3, 2049);
    user.location_code = "KP";
    RegisterStandIns({scenes::kFranchiseHome});
    OpenSlots();
    EXPECT_EQ(driver.ReadText(home::SlotText(3)), "3 XYZ 2049");
    driver.Click(home::SlotBackup(3));
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
    EXPECT_EQ(pny().currentSave, "3_XYZ_2049.txt");
    EXPECT_EQ(pny().userTeam->location_code, "XYZ");
    EXPECT_EQ(pny().franchiseManager.year, 2049);
}

}  // namespace
}  // namespace pennantry::home_test
