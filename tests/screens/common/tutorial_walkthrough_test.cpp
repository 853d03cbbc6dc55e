/*
 * Follows the hub's walkthrough from its greeting to the play panel. Progress lives in the global
 * settings as a begun flag, a complete flag and the current step, so it outlasts each load of the
 * hub. Entering the hub moves the step on by one, and so does a panel's Next button. Tests either
 * walk from the start or set the flags and step first and then enter.
 */
#include <gtest/gtest.h>

#include <string>

#include "screens/common/tutorial_manager.h"
#include "screens/common/tutorial_panels.h"
#include "screens/franchise_home/hub_fixture.h"
#include "support/screenshot.h"

namespace pennantry {
namespace {

namespace paths = tutorial_paths;
using Step = TutorialState;

// In the order of the tour. The tests step through this list and expect each entry to land on the
// next item, so the order matters as much as the contents.
constexpr Step kSteps[] = {Step::greetings, Step::teamInfo, Step::teamInfo2, Step::bytes, Step::frontOffice,
                           Step::roster,    Step::summary,  Step::settings,  Step::play};

class Walkthrough : public hub_test::HubTest {
protected:
    Walkthrough()
    {
        RegisterStandIns({scenes::kLeagueSummary});
        g.tutorialComplete = false;
    }

    // The hub entered once more, after a visit elsewhere.
    void Enter()
    {
        Open(scenes::kLeagueSummary);
        OpenIn(State::regularSeason);
    }
    // The one walkthrough panel shown, or "none".
    std::string Shown()
    {
        // Looks at all the steps without stopping at the first hit, so that two panels shown
        // together are reported.
        std::string shown = "none";
        for (Step s : kSteps) {
            if (driver.Visible(paths::WalkthroughPanel(s))) {
                EXPECT_EQ(shown, "none") << "two panels at once";
                shown = paths::WalkthroughPanel(s);
            }
        }
        return shown;
    }

    GlobalSettings& g = pny.globalSettings;
};

TEST_F(Walkthrough, TheFirstEntryGreetsAndMarksTheWalkthroughBegun)
{
    ASSERT_FALSE(g.tutorialInitiated);
    OpenIn(State::regularSeason);
    EXPECT_EQ(Shown(), paths::WalkthroughPanel(Step::greetings));
    EXPECT_TRUE(g.tutorialInitiated);
    EXPECT_EQ(g.tutorialState, Step::greetings);
    EXPECT_FALSE(g.tutorialComplete);
}

TEST_F(Walkthrough, EachEntryMovesOnOnePanelAndPlayIsTheLast)
{
    OpenIn(State::regularSeason);
    for (Step s : kSteps) {
        // The hub is already open at the greeting, so the first round must not enter again; doing
        // so would skip to teamInfo.
        if (s != Step::greetings) {
            Enter();
        }
        EXPECT_EQ(Shown(), paths::WalkthroughPanel(s));
        EXPECT_EQ(g.tutorialState, s);
    }
    // Entered at play, the hub shows no panel and nothing changes.
    Enter();
    EXPECT_EQ(Shown(), "none");
    EXPECT_EQ(g.tutorialState, Step::play);
    EXPECT_FALSE(g.tutorialComplete);
}

TEST_F(Walkthrough, NextMovesOnAtOnceAndTheNextEntryGoesOnFromThere)
{
    OpenIn(State::regularSeason);
    // Next moves from greetings to teamInfo within the same visit, and the entry after it goes on
    // to teamInfo2. The two ways of moving on share one step and do not repeat or skip a panel.
    driver.Click(paths::WalkthroughPanel(Step::greetings) + "/Next");
    EXPECT_EQ(Shown(), paths::WalkthroughPanel(Step::teamInfo));
    Enter();
    EXPECT_EQ(Shown(), paths::WalkthroughPanel(Step::teamInfo2));
}

TEST_F(Walkthrough, PassingFrontOfficeAndRosterMarksThem)
{
    g.tutorialInitiated = true;
    // Entry moves on before it shows anything, so starting from frontOffice marks that step passed
    // and shows roster. Roster itself is marked when Next leaves it.
    g.tutorialState = Step::frontOffice;
    OpenIn(State::regularSeason);
    auto* tour = driver.Find(paths::kWalkthrough)->GetComponent<TutorialManager>();
    EXPECT_TRUE(tour->foComplete);
    EXPECT_FALSE(tour->rosterComplete);
    EXPECT_EQ(g.tutorialState, Step::roster);
    driver.Click(paths::WalkthroughPanel(Step::roster) + "/Next");
    EXPECT_TRUE(tour->rosterComplete);
    EXPECT_EQ(g.tutorialState, Step::summary);
}

TEST_F(Walkthrough, FinishingOnThePlayPanelEndsItForGood)
{
    g.tutorialInitiated = true;
    // One step before the end, so that entering the hub brings up the play panel with its Finish
    // button.
    g.tutorialState = Step::settings;
    OpenIn(State::regularSeason);
    driver.Click(paths::WalkthroughPanel(Step::play) + "/Finish");
    EXPECT_TRUE(g.tutorialComplete);
    EXPECT_FALSE(driver.Visible(paths::kWalkthrough));
    // A fresh load shows that the end is kept in the settings and not just in the panel that was
    // closed.
    Enter();
    EXPECT_FALSE(driver.Visible(paths::kWalkthrough));
    EXPECT_EQ(g.tutorialState, Step::play);
}

TEST_F(Walkthrough, ACompletedWalkthroughShowsNothingAtAnyStep)
{
    g.tutorialComplete = true;
    for (bool initiated : {false, true}) {
        g.tutorialInitiated = initiated;
        // A step in the middle of the tour, where an entry would normally move on to teamInfo2.
        // With the complete flag set, neither the step nor the begun flag may change.
        g.tutorialState = Step::teamInfo;
        Enter();
        EXPECT_FALSE(driver.Visible(paths::kWalkthrough)) << initiated;
        EXPECT_EQ(Shown(), "none");
        EXPECT_EQ(g.tutorialState, Step::teamInfo);
        EXPECT_EQ(g.tutorialInitiated, initiated);
    }
}

TEST_F(Walkthrough, ThePanelLeavesTheTeamBarsBytesAndPlayInView)
{
    OpenIn(State::regularSeason);
    screen_test::Screenshot shot;
    shot.Shoot(app, "hub_walkthrough.png");
    const engine::Node* panel = driver.Find(paths::WalkthroughPanel(Step::greetings));
    ASSERT_NE(panel, nullptr);
    // The panel stands over the next games only: right of the bars, above Bytes and Play.
    const engine::Node& whole = *panel->parent()->parent();
    // Right edge of the bars at 444 and upper limit of the buttons at 442: the panel has to start
    // beyond the one and end above the other.
    EXPECT_GE(whole.position.x, 444);
    EXPECT_LE(whole.position.y + whole.size.y, 442);
    EXPECT_TRUE(driver.Visible(franchise_home::kContinue));
    EXPECT_GT(shot.Drawn({500, 150, 700, 80}), 200);
}

}  // namespace
}  // namespace pennantry
