/*
 * Checks the walkthrough switch, what Continue does with the chosen club, and that opening the
 * screen restores the clubs' original names. Tests that depend on earlier state write it to the
 * league before Open, since they check what the screen makes of it.
 */
#include <gtest/gtest.h>

#include "league/core/global_settings.h"
#include "team_select_fixture.h"

namespace pennantry::team_select_test {
namespace {

using namespace team_select;

TEST_F(TeamSelect, TheWalkthroughSwitchShowsAndSetsTheTutorialFlags)
{
    pny.globalSettings.tutorialComplete = false;
    // Starts from a state other than greetings so that a reset can be seen: switching off keeps
    // `roster`, and switching on again goes back to `greetings`.
    pny.globalSettings.tutorialState = TutorialState::roster;
    Open();
    // The switch shows the opposite of tutorialComplete: false is pressed, true is released.
    EXPECT_TRUE(Pressed(kTutorial));
    driver.Click(kTutorial);
    EXPECT_FALSE(Pressed(kTutorial));
    EXPECT_TRUE(pny.globalSettings.tutorialComplete);
    EXPECT_EQ(pny.globalSettings.tutorialState, TutorialState::roster);
    driver.Click(kTutorial);
    EXPECT_TRUE(Pressed(kTutorial));
    EXPECT_FALSE(pny.globalSettings.tutorialComplete);
    EXPECT_EQ(pny.globalSettings.tutorialState, TutorialState::greetings);
}

TEST_F(TeamSelect, ACompletedWalkthroughShowsTheSwitchOff)
{
    pny.globalSettings.tutorialComplete = true;
    Open();
    EXPECT_FALSE(Pressed(kTutorial));
}

// Continue makes every roster, starts the franchise, saves it once with its
// backup, and opens the hub.
TEST_F(TeamSelect, ContinueMakesTheLeagueSavesItAndOpensTheHub)
{
    Open();
    driver.Click(TeamButton("WVR", "DV"));
    driver.Click(kContinue);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
    Team& user = pny.TeamForCode("DV");
    EXPECT_EQ(pny.userTeam, &user);
    for (const Team* team : pny.teams) {
        EXPECT_EQ(team->players.size(), 15u) << team->location;
        // Compares the flag with whether this is the chosen club, so a second club marked as the
        // user's fails too.
        EXPECT_EQ(team->is_user_controlled, team == &user) << team->location;
    }
    EXPECT_EQ(pny.franchiseManager.year, 2048);
    EXPECT_EQ(pny.franchiseManager.currentDay, 0);
    EXPECT_FALSE(pny.freeAgents.players.empty());
    EXPECT_FALSE(pny.schedule.EVQ_Schedule.empty());
    // An exact count, so saving twice is as much a failure as not saving.
    EXPECT_EQ(league.saves.Count("SaveGame"), 1);
    EXPECT_EQ(league.saves.Count("CreateBackupFile"), 1);
}

// Names, codes and colours that an earlier league of this run changed are
// the originals again.
TEST_F(TeamSelect, ClubsShowTheirOriginalNamesAgain)
{
    // The reference is taken while the code is still "DV" and read again after Open, so the checks
    // follow the same club through the renaming.
    Team& dustvale = pny.TeamForCode("DV");
    dustvale.location = "Renamed";
    dustvale.location_code = "RN";
    Open();
    EXPECT_EQ(dustvale.location, "Dustvale");
    EXPECT_EQ(dustvale.location_code, "DV");
    EXPECT_EQ(driver.ReadText(TeamButton("WVR", "DV") + "/teamName"), "Dustvale");
}

}  // namespace
}  // namespace pennantry::team_select_test
