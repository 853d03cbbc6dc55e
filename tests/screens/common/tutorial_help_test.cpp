/*
 * Checks when the league summary's two help panels appear and how their buttons lead through them.
 * The tests set the walkthrough flags in the global settings before opening the scene, since what
 * is shown depends on them, then look at panels by path.
 */
#include <gtest/gtest.h>

#include <string>

#include "flow/scene_names.h"
#include "screens/common/tutorial_panels.h"
#include "screens/league_summary/league_summary_scene.h"
#include "support/screen_test.h"
#include "support/screenshot.h"

namespace pennantry {
namespace {

namespace paths = tutorial_paths;

// The league summary's help list: two panels.
class HelpList : public screen_test::ScreenTest {
protected:
    HelpList() { Register(scenes::kLeagueSummary, BuildLeagueSummaryScene); }

    GlobalSettings& g = pny.globalSettings;
};

TEST_F(HelpList, ShowsOnlyWhileTheWalkthroughIsUnderWay)
{
    struct Case {
        bool initiated;
        bool complete;
        bool shown;
    };
    // All four combinations of the two flags; the first panel shows for just one, begun and not
    // yet complete.
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false},
                         Case{false, true, false}}) {
        g.tutorialInitiated = c.initiated;
        g.tutorialComplete = c.complete;
        Open(scenes::kLeagueSummary);
        EXPECT_EQ(driver.Visible(paths::HelpPanel(0)), c.shown) << c.initiated << c.complete;
        EXPECT_FALSE(driver.Visible(paths::HelpPanel(1)));
        // The outer help node follows the complete flag alone. Before the walkthrough begins it is
        // therefore visible while both of its panels are hidden.
        EXPECT_EQ(driver.Visible(paths::kHelp), !c.complete);
    }
}

TEST_F(HelpList, NextStepsThroughThePanelsAndTheLastOneCloses)
{
    g.tutorialInitiated = true;
    Open(scenes::kLeagueSummary);
    screen_test::Screenshot shot;
    shot.Shoot(app, "league_summary_help.png");
    driver.Click(paths::HelpPanel(0) + "/Next");
    EXPECT_FALSE(driver.Visible(paths::HelpPanel(0)));
    EXPECT_TRUE(driver.Visible(paths::HelpPanel(1)));
    // The last panel has Close in place of Next, and it hides the whole help node along with the
    // list.
    driver.Click(paths::HelpPanel(1) + "/Close");
    EXPECT_FALSE(driver.Visible(paths::kHelp));
    EXPECT_FALSE(driver.Visible(paths::kHelpPanels));
    // Closing the help leaves the walkthrough as it was.
    EXPECT_FALSE(g.tutorialComplete);
}

}  // namespace
}  // namespace pennantry
