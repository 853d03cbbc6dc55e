// The derby's panel and batter chooser, and the in-game walkthrough with its
// per-game and app-wide flags and its place over the simulation panel.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "field/sim_panel/sim_panel_view.h"
#include "league/core/pennantry.h"
#include "league/team/team.h"
#include "overlay_fixture.h"

namespace pennantry::overlay_test {
namespace {

// Drives the overlay through its derby panel and its tutorial cards by changing the game state and
// pressing widgets by path, then reads back what is shown. The derby fixture opens the game in its
// constructor, while the walkthrough fixture leaves opening to each test because the app-wide flag
// has to be set first. Small geometry helpers turn widget positions into canvas rectangles, so
// that one test can walk the simulation views and prove that a card covers none of their text or
// buttons.
class DerbyPanel : public OverlayTest {
protected:
    DerbyPanel() { Open(); }
    Team& User() { return *league.pny.userTeam; }
};

TEST_F(DerbyPanel, TheDerbyShowsItsScoreAndTheChooserWhoseBatterThenBats)
{
    EXPECT_FALSE(Shown(paths::kDerbyPanel));
    EXPECT_FALSE(Shown(paths::kDerbyChooser));
    g().UpdateGameState(GameState::Derby);
    EXPECT_TRUE(Shown(paths::kDerbyChooser));
    EXPECT_TRUE(Shown(paths::kDerbyPanel));
    EXPECT_FALSE(Shown(paths::kBatting));
    const std::string panel = paths::kDerbyPanel;
    EXPECT_EQ(Read(panel + "/derbyOuts"), "Outs: 0");
    EXPECT_EQ(Read(panel + "/derbyUser"), User().location_code + ": 0");
    EXPECT_EQ(Read(panel + "/derbyCPU"), g().matchup->cpuTeam->location_code + ": " + std::to_string(g().cpuDerby));

    // The chooser's buttons count from 1 and the lineup from 0, so Batter3 must send up lineup[2].
    ASSERT_TRUE(harness->Press(std::string(paths::kDerbyChooser) + "/Batter3")) << harness->driver().lastError();
    EXPECT_EQ(batter.player, User().lineup[2].get());
    EXPECT_FALSE(Shown(paths::kDerbyChooser));
    EXPECT_TRUE(Shown(paths::kBatting));
    const std::string name = Read("Canvas/Batting/BatterUI/name");
    // Only the end of the line is compared, so the test does not depend on what stands before the
    // position and last name.
    EXPECT_TRUE(name.ends_with(User().lineup[2]->position + " - " + User().lineup[2]->lname)) << name;

    // Each derby out and home run shows at the end of its play.
    g().derbyOuts = 2;
    g().userDerby = 1;
    g().UpdateGameState(GameState::EndPlay);
    // The counters were written straight into the game, so the panel catches up only as the end of
    // the play runs; the test waits for the outs and then reads the score, which must have changed
    // with them.
    ASSERT_TRUE(harness->RunUntil([&] { return Read(panel + "/derbyOuts") == "Outs: 2"; }, 2));
    EXPECT_EQ(Read(panel + "/derbyUser"), User().location_code + ": 1");
}

class GameWalkthrough : public OverlayTest {
protected:
    // Sets the flag before opening, so the overlay starts with the value under test.
    void OpenWith(bool appWideComplete)
    {
        league.pny.globalSettings.tutorialComplete = appWideComplete;
        Open();
    }
};

TEST_F(GameWalkthrough, TheControlsCardShowsBeforeEachPitchUntilDone)
{
    OpenWith(false);
    EXPECT_TRUE(Shown(paths::kControlsTutorial));
    EXPECT_FALSE(Shown(paths::kSimTutorial));
    // Pitch returns while the pitch is still under way, which lets the test see the card hidden;
    // PitchAndWait further down is used where only the state after the play matters.
    Pitch(false);
    EXPECT_FALSE(Shown(paths::kControlsTutorial)) << "away while the pitch is played";
    UntilPitchable();
    EXPECT_TRUE(Shown(paths::kControlsTutorial)) << "back before the next";
    ASSERT_TRUE(harness->Press(paths::kControlsDone)) << harness->driver().lastError();
    EXPECT_FALSE(Shown(paths::kControlsTutorial));
    PitchAndWait(false);
    EXPECT_FALSE(Shown(paths::kControlsTutorial)) << "done for this game";
    // Finishing the controls card alone must not set the app-wide flag; that takes the simulation
    // steps as well.
    EXPECT_FALSE(league.pny.globalSettings.tutorialComplete) << "the simulated half's walkthrough is still to come";
}

TEST_F(GameWalkthrough, TheSimulationStepsRunInOrderAndBothDoneCompleteTheTutorialForGood)
{
    OpenWith(false);
    // The controls half is finished first, because the flag checked at the end needs both halves
    // done.
    ASSERT_TRUE(harness->Press(paths::kControlsDone));
    g().UpdateGameState(GameState::Sim);
    const std::string sim = paths::kSimTutorial;
    EXPECT_TRUE(Shown(sim));
    for (int step = 1; step <= 4; ++step) {
        // Looks at all four cards on each step, so a card left open behind the current one fails
        // as well as one that did not open.
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(Shown(sim + "/Step" + std::to_string(k)), k == step) << "step " << step << ", card " << k;
        }
        if (step < 4) {
            // Steps 1 to 3 offer no Done, so the walkthrough can't be ended early from them.
            EXPECT_FALSE(harness->driver().Find(sim + "/Step" + std::to_string(step) + "/Done"));
            ASSERT_TRUE(harness->Press(sim + "/Step" + std::to_string(step) + "/Next"))
                << harness->driver().lastError();
        }
    }
    EXPECT_FALSE(harness->driver().Find(sim + "/Step4/Next")) << "the last step has no Next";
    ASSERT_TRUE(harness->Press(sim + "/Step4/Done")) << harness->driver().lastError();
    EXPECT_FALSE(Shown(paths::kTutorial));
    EXPECT_TRUE(league.pny.globalSettings.tutorialComplete);
}

// A widget's rectangle on the canvas: its position summed up to the canvas.
engine::Rect OnCanvas(const engine::Node& n)
{
    engine::Point2 at = n.position;
    // Stops below the node named Canvas, whose own position is left out. A text at (5, 5) in a
    // panel at (100, 40) directly on the canvas comes out at (105, 45). Only positions are summed,
    // so scale plays no part.
    for (const engine::Node* p = n.parent(); p != nullptr && p->name() != "Canvas"; p = p->parent()) {
        at = at + p->position;
    }
    return {at.x, at.y, n.size.x, n.size.y};
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one from x 0 with
// width 10 and one starting at x 10 fail on 10 < 10.
bool Overlap(const engine::Rect& a, const engine::Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The walk begins at the node itself, so a node with the given name counts as under it.
bool Under(const engine::Node& n, std::string_view name)
{
    for (const engine::Node* p = &n; p != nullptr; p = p->parent()) {
        if (p->name() == name) {
            return true;
        }
    }
    return false;
}

TEST_F(GameWalkthrough, TheSimulationStepsCoverNoTitleTextOrButtonOfThePanelOrTheBullpen)
{
    OpenWith(false);
    g().UpdateGameState(GameState::Sim);
    const engine::Rect card = OnCanvas(harness->driver().Get(std::string(paths::kSimTutorial) + "/Step1"));
    // Only the starter of the side at bat, who does not pitch while it bats.
    int looked = 0;
    // Held in a std::function because the lambda calls itself for each child, which it can't do
    // through an auto variable of its own type.
    std::function<void(const engine::Node&)> look = [&](const engine::Node& n) {
        // Plain containers and pictures may lie under the card; only nodes carrying text or a
        // button are held against it.
        const bool drawn = n.GetComponent<engine::Text>() != nullptr || n.GetComponent<engine::Button>() != nullptr;
        if (drawn && !Under(n, "cpuPitcher")) {
            ++looked;
            EXPECT_FALSE(Overlap(card, OnCanvas(n))) << n.name() << " under the walkthrough";
        }
        for (size_t k = 0; k < n.ChildCount(); ++k) {
            look(n.Child(k));
        }
    };
    look(harness->driver().Get(sim_panel::kSimView));
    look(harness->driver().Get(sim_panel::kBullpenView));
    // Guards against an empty pass: if the walk found hardly any widgets, the overlap checks would
    // prove nothing.
    EXPECT_GT(looked, 50);
}

TEST_F(GameWalkthrough, ACompletedTutorialShowsNothing)
{
    OpenWith(true);
    // Checked before and after the move to the simulation, since each half has a card that could
    // wrongly open.
    EXPECT_FALSE(Shown(paths::kTutorial));
    EXPECT_FALSE(Shown(paths::kControlsTutorial));
    g().UpdateGameState(GameState::Sim);
    EXPECT_FALSE(Shown(paths::kSimTutorial));
}

}  // namespace
}  // namespace pennantry::overlay_test
