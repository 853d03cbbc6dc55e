/*
 * Opens the team editor from the roster screen and leaves it by saving, by Cancel and by Escape.
 * After each way out the editor panel has to be gone; a save also has to show the new name on the
 * roster at once and call the save system, while the other two must save nothing. The recorded
 * save calls are cleared before the clicks under test, so the checks count just what those clicks
 * caused.
 */
#include <gtest/gtest.h>

#include <string>

#include "league/core/pennantry.h"
#include "roster_fixture.h"
#include "screens/common/team_editor/team_editor_panel.h"

namespace pennantry {
namespace {

using RosterTeamEdit = roster_test::RosterTest;

// The editor's widget paths start below the canvas, so each needs this prefix before the driver
// can find it.
std::string InEditor(const char* path) { return std::string("Canvas/") + path; }

TEST_F(RosterTeamEdit, TheTeamEditorOpensOnTheTeamShownAndItsSaveShowsTheNewName)
{
    Open(scenes::kRoster);
    driver.Click(roster::kNextTeam);
    Team& shown = *pny.teams.at(1);
    ASSERT_EQ(driver.ReadText(roster::kTeamName), shown.location);
    driver.Click(roster::kEditTeam);
    ASSERT_TRUE(driver.Visible(roster::kEditTeamPanel));
    EXPECT_EQ(driver.ReadText(InEditor(team_editor::kLocation)), shown.location);
    ASSERT_TRUE(driver.TryReplaceText(InEditor(team_editor::kLocation), "Cinder Cove"));
    // Clearing here, after the typing and just before Save, lets the exact comparison below fail
    // on a second or different call too.
    league.saves.Clear();
    driver.Click(InEditor(team_editor::kSave));
    EXPECT_FALSE(driver.Visible(roster::kEditTeamPanel));
    EXPECT_EQ(shown.location, "Cinder Cove");
    EXPECT_EQ(driver.ReadText(roster::kTeamName), "Cinder Cove");
    // Not the user's team: saved, and no file renamed.
    EXPECT_EQ(league.saves.calls, std::vector<std::string>{"SaveGame"});
    EXPECT_TRUE(driver.Visible(roster::kNextTeam));
}

TEST_F(RosterTeamEdit, CancelGoesBackToTheRosterAndEscapeDoesTheSame)
{
    Open(scenes::kRoster);
    league.saves.Clear();
    driver.Click(roster::kEditTeam);
    driver.Click(InEditor(team_editor::kCancel));
    EXPECT_FALSE(driver.Visible(roster::kEditTeamPanel));
    EXPECT_TRUE(driver.Visible(roster::kNextTeam));
    driver.Click(roster::kEditTeam);
    driver.PressKey(engine::TestDriver::Key::Escape);
    EXPECT_FALSE(driver.Visible(roster::kEditTeamPanel));
    EXPECT_EQ(driver.SceneName(), scenes::kRoster);
    EXPECT_EQ(league.saves.Count("SaveGame"), 0);
}

}  // namespace
}  // namespace pennantry
