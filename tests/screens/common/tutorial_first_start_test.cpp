/*
 * Plays a first start from the opening scene through slot choice, name entry and team selection to
 * the franchise hub, once with the walkthrough left on and once with it switched off. Each round
 * takes a save slot of its own, 1 and then 2.
 */
#include <gtest/gtest.h>

#include "flow/scene_names.h"
#include "screens/common/tutorial_panels.h"
#include "screens/home/home_scene.h"
#include "screens/league_setup/league_setup_scene.h"
#include "screens/team_select/first_start_fixture.h"
#include "screens/team_select/team_select_scene.h"

namespace pennantry::first_start {
namespace {

namespace paths = tutorial_paths;

// Team selection's walkthrough switch decides whether the new hub tours.
TEST_F(FirstStart, TheWalkthroughSwitchOfTeamSelectionDecidesWhetherTheNewHubTours)
{
    for (bool tour : {true, false}) {
        app.LoadSceneNow(FirstScene(app));
        driver.Frames(1);
        driver.Click(home::kContinue);
        driver.Click(home::Slot(tour ? 1 : 2));
        ASSERT_TRUE(driver.TryType(league_setup::kFname, "Ada", false));
        ASSERT_TRUE(driver.TryType(league_setup::kLname, "Lane", false));
        driver.Click(league_setup::kContinue);
        ASSERT_EQ(driver.SceneName(), scenes::kTeamSelect);
        driver.Click(team_select::kEVRTab);
        driver.Click(team_select::TeamButton("EVR", "KP"));
        // The switch starts on, so one click turns it off and the touring round leaves it alone.
        if (!tour) {
            driver.Click(team_select::kTutorial);
        }
        driver.Click(team_select::kContinue);
        ASSERT_EQ(driver.SceneName(), scenes::kFranchiseHome);
        EXPECT_EQ(driver.Visible(paths::WalkthroughPanel(TutorialState::greetings)), tour) << tour;
        EXPECT_EQ(driver.Visible(paths::kWalkthrough), tour);
        // Declining the tour is stored as a completed walkthrough, which keeps the hub from
        // showing it.
        EXPECT_EQ(pny.globalSettings.tutorialComplete, !tour);
    }
}

}  // namespace
}  // namespace pennantry::first_start
