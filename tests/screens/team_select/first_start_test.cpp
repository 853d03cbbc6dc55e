/*
 * Walks through the game from its first start with the real scenes and the save system writing to
 * a temporary folder. The steps are clicks and keys alone; the league and the folder are read only
 * to check the outcome. Scene changes along the way are asserted, because the next clicks use
 * paths that belong to the scene just reached.
 */
#include <gtest/gtest.h>

#include "first_start_fixture.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "screens/franchise_home/franchise_home_scene.h"
#include "screens/home/home_scene.h"
#include "screens/league_setup/league_setup_scene.h"
#include "screens/team_select/team_select_scene.h"

namespace pennantry::first_start {
namespace {

using Key = engine::TestDriver::Key;

// Home page, an empty slot, the names by keyboard, a club, and the hub of
// the new franchise, its first save and backup on disk.
TEST_F(FirstStart, AnEmptyFolderLeadsThroughSetupAndTeamSelectionToTheHub)
{
    ASSERT_EQ(driver.SceneName(), scenes::kHome);
    driver.Click(home::kContinue);
    EXPECT_EQ(driver.ReadText(home::SlotText(1)), "New Game");
    driver.Click(home::Slot(1));
    ASSERT_EQ(driver.SceneName(), scenes::kLeagueSetup);

    ASSERT_TRUE(driver.TryType(league_setup::kFname, "Ada", false));
    driver.PressKey(Key::Tab);
    ASSERT_TRUE(driver.TryType(league_setup::kLname, "Lane", false));
    driver.Click(league_setup::kInnings9);
    driver.Click(league_setup::kHard);
    driver.PressKey(Key::Enter);
    ASSERT_EQ(driver.SceneName(), scenes::kTeamSelect);

    // Team selection opens on the other league, so the tab has to be clicked before this club's
    // button can be.
    driver.Click(team_select::kEVRTab);
    driver.Click(team_select::TeamButton("EVR", "KP"));
    EXPECT_EQ(driver.ReadText(team_select::kChosenName), "Kestrel Point");
    driver.Click(team_select::kContinue);
    ASSERT_EQ(driver.SceneName(), scenes::kFranchiseHome);
    EXPECT_TRUE(driver.Visible(franchise_home::kContinue));

    // The file name joins slot, club code and year: slot 1, KP and 2048 give "1_KP_2048.txt", and
    // the backup puts "BAK_" in front.
    EXPECT_TRUE(Exists("1_KP_2048.txt"));
    EXPECT_TRUE(Exists("BAK_1_KP_2048.txt"));
    // Stops the test before the null pointer would be dereferenced below.
    ASSERT_NE(pny.userTeam, nullptr);
    EXPECT_EQ(pny.userTeam->location_code, "KP");
    EXPECT_EQ(pny.userTeam->players.size(), 15u);
    // From here on, what was typed and clicked in league setup must have come through to the new
    // league.
    EXPECT_EQ(pny.GM.fname, "Ada");
    EXPECT_EQ(pny.GM.lname, "Lane");
    EXPECT_EQ(pny.settings.Innings, 9);
    EXPECT_EQ(pny.settings.difficulty, PennantrySettings::Difficulty::hard);
    EXPECT_EQ(pny.franchiseManager.year, 2048);

    // The home page lists the new league in its slot.
    driver.Click(franchise_home::kHome);
    ASSERT_EQ(driver.SceneName(), scenes::kHome);
    driver.Frames(1);  // the home page starts
    driver.Click(home::kContinue);
    // The slot that read "New Game" at the start now shows the same slot, code and year as the
    // file name.
    EXPECT_EQ(driver.ReadText(home::SlotText(1)), "1 KP 2048");
}

TEST_F(FirstStart, EscapeStepsBackFromTeamSelectionToSetupToTheHomePage)
{
    driver.Click(home::kContinue);
    driver.Click(home::Slot(2));
    ASSERT_TRUE(driver.TryType(league_setup::kFname, "Ada", false));
    // With true as the last argument the typing also submits: team selection is open next without
    // an Enter key press, which the test above needs after typing with false.
    ASSERT_TRUE(driver.TryType(league_setup::kLname, "Lane", true));
    ASSERT_EQ(driver.SceneName(), scenes::kTeamSelect);
    driver.PressKey(Key::Escape);
    ASSERT_EQ(driver.SceneName(), scenes::kLeagueSetup);
    driver.PressKey(Key::Escape);
    EXPECT_EQ(driver.SceneName(), scenes::kHome);
    // Nothing was saved on the way.
    EXPECT_FALSE(SaveSystem::LoadSaveFileNames()[1].filled);
}

}  // namespace
}  // namespace pennantry::first_start
