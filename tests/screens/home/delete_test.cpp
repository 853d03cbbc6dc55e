/*
 * Checks the delete question on the save slots page, with saves in slots 2 and 4 and the page
 * already open when each test body starts. Answering No or pressing Escape must leave the saved
 * files as they were, while Yes must clear slot 2 and leave slot 4 alone. Results are read from
 * the screen and from disk, through Files() and the key-value store.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/kv_store.h"
#include "home_fixture.h"

namespace pennantry::home_test {
namespace {

class DeleteSlot : public HomeTest {
protected:
    DeleteSlot()
    {
        // Both saves must be on disk before OpenSlots() makes the session and builds the page.
        PutSave(2);
        PutSave(4);
        OpenSlots();
    }
};

TEST_F(DeleteSlot, AsksFirstAndKeepsTheSlotOnNo)
{
    // Files() maps each .txt name to its contents, so comparing two snapshots catches added,
    // removed and rewritten files alike.
    const auto before = Files();
    driver.Click(home::SlotDelete(2));
    EXPECT_TRUE(driver.Visible(home::kDelete));
    EXPECT_FALSE(driver.Visible(home::kSaves));
    EXPECT_EQ(driver.ReadText(home::kDeleteText), "Are you sure you want to delete 2 KP 2048?");
    driver.Click(home::kDeleteNo);
    EXPECT_FALSE(driver.Visible(home::kDelete));
    EXPECT_TRUE(driver.Visible(home::kSaves));
    EXPECT_EQ(driver.ReadText(home::SlotText(2)), "2 KP 2048");
    EXPECT_EQ(Files(), before);
}

// Escape answers the question as No does, then leaves the slots for the home page.
TEST_F(DeleteSlot, EscapeKeepsTheSlotThenGoesBackToTheHomePage)
{
    const auto before = Files();
    driver.Click(home::SlotDelete(2));
    driver.PressKey(engine::TestDriver::Key::Escape);
    EXPECT_FALSE(driver.Visible(home::kDelete));
    EXPECT_TRUE(driver.Visible(home::kSaves));
    EXPECT_EQ(Files(), before);
    driver.PressKey(engine::TestDriver::Key::Escape);
    EXPECT_TRUE(driver.Visible(home::kHomePage));
    EXPECT_FALSE(driver.Visible(home::kSaves));
    // And from a side page too.
    driver.Click(home::kCreditsButton);
    driver.PressKey(engine::TestDriver::Key::Escape);
    EXPECT_TRUE(driver.Visible(home::kHomePage));
    EXPECT_FALSE(driver.Visible(home::kCredits));
}

TEST_F(DeleteSlot, YesRemovesTheSlotsFilesAndTeamKeysAlone)
{
    driver.Click(home::SlotDelete(2));
    driver.Click(home::kDeleteYes);
    EXPECT_TRUE(driver.Visible(home::kSaves));
    EXPECT_EQ(driver.ReadText(home::SlotText(2)), "New Game");
    EXPECT_FALSE(driver.Interactable(home::SlotDelete(2)));
    EXPECT_FALSE(driver.Interactable(home::SlotBackup(2)));
    EXPECT_EQ(driver.ReadText(home::SlotText(4)), "4 KP 2048");
    const auto files = Files();
    // A map's count is 0 or 1 per name, so a sum of 0 means neither file is left and 2 means both
    // are.
    EXPECT_EQ(files.count("2_KP_2048.txt") + files.count("BAK_2_KP_2048.txt"), 0u);
    EXPECT_EQ(files.count("4_KP_2048.txt") + files.count("BAK_4_KP_2048.txt"), 2u);
    const engine::KvStore store(engine::KvStore::kDefaultFileName, engine::KvStore::Access::kReadOnly);
    EXPECT_FALSE(store.Has("2_KP"));
    // The slot's 2_GM key outlives the deletion; of the keys checked here, only 2_KP goes.
    EXPECT_TRUE(store.Has("2_GM"));
    EXPECT_TRUE(store.Has("4_KP"));
}

}  // namespace
}  // namespace pennantry::home_test
