/*
 * Checks how the home page and its save slots look and respond before any league is loaded: which
 * page shows, which buttons can be used, and what each slot says. Saves are placed in the
 * temporary folder first, then Open() shows the home page, or OpenSlots() goes on to the slots.
 * Most tests walk a table of expectations, streaming the slot or page into the failure message.
 */
#include <gtest/gtest.h>

#include <string>

#include "home_fixture.h"
#include "league/save/save_slots.h"

namespace pennantry::home_test {
namespace {

TEST_F(HomeTest, StartsOnTheHomePageWithPlayReady)
{
    Open();
    EXPECT_TRUE(driver.Visible(home::kHomePage));
    for (const char* hidden : {home::kSaves, home::kCredits, home::kPrivacy, home::kEula, home::kDelete}) {
        EXPECT_FALSE(driver.Visible(hidden)) << hidden;
    }
    EXPECT_TRUE(driver.Interactable(home::kContinue));
    // Enter works here as a press of Continue, leading to the save slots.
    driver.PressKey(engine::TestDriver::Key::Enter);
    EXPECT_TRUE(driver.Visible(home::kSaves));
    // Enter means nothing once the home page has gone.
    driver.PressKey(engine::TestDriver::Key::Enter);
    EXPECT_TRUE(driver.Visible(home::kSaves));
}

TEST_F(HomeTest, EmptyFolderShowsFiveNewGamesWithNothingToLoadOrDelete)
{
    OpenSlots();
    EXPECT_TRUE(driver.Visible(home::kSaves));
    EXPECT_FALSE(driver.Visible(home::kHomePage));
    // Slots are numbered from 1, so the bound is inclusive.
    for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
        EXPECT_EQ(driver.ReadText(home::SlotText(slot)), "New Game") << slot;
        // An empty slot can still be clicked, since that is how a new game starts; only its Delete
        // and Backup buttons are off.
        EXPECT_TRUE(driver.Interactable(home::Slot(slot))) << slot;
        EXPECT_FALSE(driver.Interactable(home::SlotDelete(slot))) << slot;
        EXPECT_FALSE(driver.Interactable(home::SlotBackup(slot))) << slot;
    }
}

TEST_F(HomeTest, FilledSlotsShowTheirLabelsAndOnlyTheirButtons)
{
    PutSave(2);
    // A year other than the default shows that the label follows the save: "4 KP 2049".
    PutSave(4, 2049);
    // Slot 5 has lost its file: its backup still fills it.
    PutSave(5);
    std::filesystem::remove(folder.path() / "5_KP_2048.txt");
    OpenSlots();
    // What one slot should show: filled says whether Delete can be used, backup says the same for
    // the Backup button, and state is the extra text, empty for a slot in normal order.
    struct Row {
        int slot;
        const char* label;
        bool filled;
        bool backup;
        const char* state;
    };
    // Slot 5 keeps its label and both buttons although only its backup is left; "Backup only" is
    // what sets it apart from slots 2 and 4.
    const Row rows[] = {
        {1, "New Game", false, false, ""},        {2, "2 KP 2048", true, true, ""}, {3, "New Game", false, false, ""},
        {4, "4 KP 2049", true, true, ""}, {5, "5 KP 2048", true, true, "Backup only"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(driver.ReadText(home::SlotText(row.slot)), row.label) << row.slot;
        EXPECT_EQ(driver.Interactable(home::SlotDelete(row.slot)), row.filled) << row.slot;
        EXPECT_EQ(driver.Interactable(home::SlotBackup(row.slot)), row.backup) << row.slot;
        EXPECT_EQ(driver.ReadText(home::SlotState(row.slot)), row.state) << row.slot;
    }
}

TEST_F(HomeTest, SidePagesOpenAndLeadBack)
{
    Open();
    struct Page {
        const char* button;
        const char* page;
        const char* back;
    };
    // The save slots count as a side page here, with Continue as their button. Each round must end
    // on the home page, or the next button could not be reached.
    const Page pages[] = {
        {home::kCreditsButton, home::kCredits, home::kCreditsBack},
        {home::kPrivacyButton, home::kPrivacy, home::kPrivacyBack},
        {home::kEulaButton, home::kEula, home::kEulaBack},
        {home::kContinue, home::kSaves, home::kSavesBack},
    };
    for (const Page& p : pages) {
        driver.Click(p.button);
        EXPECT_TRUE(driver.Visible(p.page)) << p.page;
        EXPECT_FALSE(driver.Visible(home::kHomePage)) << p.page;
        // The title is looked up by path as a child of the page, so every page listed needs a
        // child named Title.
        EXPECT_FALSE(driver.ReadText(std::string(p.page) + "/Title").empty()) << p.page;
        driver.Click(p.back);
        EXPECT_FALSE(driver.Visible(p.page)) << p.page;
        EXPECT_TRUE(driver.Visible(home::kHomePage)) << p.page;
    }
}

TEST_F(HomeTest, QuitEndsTheRunWithoutSaving)
{
    PutSave(2);
    // Taken before the session exists, so the comparison covers opening the page as well as
    // quitting.
    const auto before = Files();
    Open();
    driver.Click(home::kQuit);
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(Files(), before);
}

}  // namespace
}  // namespace pennantry::home_test
