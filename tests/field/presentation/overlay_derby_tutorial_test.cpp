// The derby's panel and batter chooser, and the in-game walkthrough with its
// per-game and app-wide flags.
#include <gtest/gtest.h>

#include "league/core/pennantry.h"
#include "league/team/team.h"
#include "overlay_fixture.h"

namespace pennantry::overlay_test {
namespace {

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

    ASSERT_TRUE(harness->Press(std::string(paths::kDerbyChooser) + "/Batter3")) << harness->driver().lastError();
    EXPECT_EQ(batter.player, User().lineup[2].get());
    EXPECT_FALSE(Shown(paths::kDerbyChooser));
    EXPECT_TRUE(Shown(paths::kBatting));
    const std::string name = Read("Canvas/Batting/BatterUI/name");
    EXPECT_TRUE(name.ends_with(User().lineup[2]->position + " - " + User().lineup[2]->lname)) << name;

    // Each derby out and home run shows at the end of its play.
    g().derbyOuts = 2;
    g().userDerby = 1;
    g().UpdateGameState(GameState::EndPlay);
    ASSERT_TRUE(harness->RunUntil([&] { return Read(panel + "/derbyOuts") == "Outs: 2"; }, 2));
    EXPECT_EQ(Read(panel + "/derbyUser"), User().location_code + ": 1");
}

class GameWalkthrough : public OverlayTest {
protected:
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
    Pitch(false);
    EXPECT_FALSE(Shown(paths::kControlsTutorial)) << "away while the pitch is played";
    UntilPitchable();
    EXPECT_TRUE(Shown(paths::kControlsTutorial)) << "back before the next";
    ASSERT_TRUE(harness->Press(paths::kControlsDone)) << harness->driver().lastError();
    EXPECT_FALSE(Shown(paths::kControlsTutorial));
    PitchAndWait(false);
    EXPECT_FALSE(Shown(paths::kControlsTutorial)) << "done for this game";
    EXPECT_FALSE(league.pny.globalSettings.tutorialComplete) << "the simulated half's walkthrough is still to come";
}

TEST_F(GameWalkthrough, TheSimulationStepsRunInOrderAndBothDoneCompleteTheTutorialForGood)
{
    OpenWith(false);
    ASSERT_TRUE(harness->Press(paths::kControlsDone));
    g().UpdateGameState(GameState::Sim);
    const std::string sim = paths::kSimTutorial;
    EXPECT_TRUE(Shown(sim));
    for (int step = 1; step <= 4; ++step) {
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(Shown(sim + "/Step" + std::to_string(k)), k == step) << "step " << step << ", card " << k;
        }
        if (step < 4) {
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

TEST_F(GameWalkthrough, ACompletedTutorialShowsNothing)
{
    OpenWith(true);
    EXPECT_FALSE(Shown(paths::kTutorial));
    EXPECT_FALSE(Shown(paths::kControlsTutorial));
    g().UpdateGameState(GameState::Sim);
    EXPECT_FALSE(Shown(paths::kSimTutorial));
}

}  // namespace
}  // namespace pennantry::overlay_test
