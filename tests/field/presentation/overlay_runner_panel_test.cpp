// The runner panel: its bases and speeds, and the steal toggles with the
// forcing rule, pressed as a player would.
#include <gtest/gtest.h>

#include <vector>

#include "field/runners/runner_buttons.h"
#include "overlay_fixture.h"

namespace pennantry::overlay_test {
namespace {

// Places runners on chosen bases, presses the steal toggles and checks three things against each
// other: the buttons, the runners' own flags and the sprites shown. PlaceRunners sets the bases,
// clears the runners' flags and refreshes the panel, so it has to come before any press. The last
// test moves through the game states to see the toggles reset and the run buttons appear.
class RunnerPanel : public OverlayTest {
protected:
    RunnerPanel() { Open(); }

    std::string Steal(int base) { return std::string(paths::kRunnerPanel) + "/steal" + std::to_string(base); }
};

TEST_F(RunnerPanel, ShowsEachOccupiedBaseWithItsSpeedAndStealToggleOnly)
{
    EXPECT_FALSE(Shown(paths::kRunnerPanel)) << "nobody on";
    PlaceRunners(true, false, true);
    EXPECT_TRUE(Shown(paths::kRunnerPanel));
    const std::string panel = paths::kRunnerPanel;
    EXPECT_TRUE(Shown(panel + "/runner1"));
    EXPECT_FALSE(Shown(panel + "/runner2"));
    EXPECT_TRUE(Shown(panel + "/runner3"));
    EXPECT_EQ(Read(panel + "/r1Speed"), "SPD 7");
    EXPECT_EQ(Read(panel + "/r2Speed"), "");
    EXPECT_EQ(Read(panel + "/r3Speed"), "SPD 9");
    EXPECT_TRUE(Shown(Steal(1)));
    EXPECT_FALSE(Shown(Steal(2)));
    EXPECT_TRUE(Shown(Steal(3)));
}

TEST_F(RunnerPanel, AStealForcesTheRunnersAheadAndARunnerCannotStopWhileTheOneBehindSteals)
{
    struct Case {
        const char* what;
        std::array<bool, 3> on;
        std::vector<int> presses;  // bases
        std::array<bool, 3> stealing;
    };
    // In "second stays while first steals", pressing 1 takes the runner on second along, and
    // pressing 2 is then refused. In "first stops, then second", the second press of 1 frees only
    // first; second goes on stealing until its own press, which now counts because nobody steals
    // behind it.
    const Case cases[] = {
        {"second forces third", {false, true, true}, {2}, {false, true, true}},
        {"second, then first", {true, true, false}, {2, 1}, {true, true, false}},
        {"first forces all", {true, true, true}, {1}, {true, true, true}},
        {"third is not forced from first", {true, false, true}, {1}, {true, false, false}},
        {"second stays while first steals", {true, true, false}, {1, 2}, {true, true, false}},
        {"first stops, then second", {true, true, false}, {1, 1, 2}, {false, false, false}},
        {"third stays while second steals", {false, true, true}, {2, 3}, {false, true, true}},
        {"a lone runner toggles", {false, false, true}, {3, 3, 3}, {false, false, true}},
    };
    for (const Case& c : cases) {
        // Starts each case afresh; a toggle left down by the case before would show up in the
        // comparison below.
        PlaceRunners(c.on[0], c.on[1], c.on[2]);
        for (const int base : c.presses) {
            // The press must land even where the rule then refuses the change, so a refused steal
            // is told from an unreachable button.
            ASSERT_TRUE(harness->Press(Steal(base))) << c.what << ": " << harness->driver().lastError();
        }
        EXPECT_EQ(Toggles(), c.stealing) << c.what;
        // The runners keep their own flags and flip them on request, so one flip too many or too
        // few leaves them at odds with the buttons.
        EXPECT_EQ(runners.stealing, c.stealing) << c.what << ": the runners follow their toggles";
        for (int base = 1; base <= 3; ++base) {
            // An empty base shows no toggle, so its sprite is not compared.
            if (c.on[static_cast<size_t>(base - 1)]) {
                EXPECT_EQ(harness->driver().ReadSprite(Steal(base)),
                          c.stealing[static_cast<size_t>(base - 1)] ? "ui/toggle_on" : "ui/toggle_off")
                    << c.what << ", base " << base;
            }
        }
    }
}

TEST_F(RunnerPanel, TheTogglesComeUpAtTheNextPitchAndTheRunButtonsAreHeldOnlyInPlay)
{
    PlaceRunners(true, false, false);
    ASSERT_TRUE(harness->Press(Steal(1)));
    g().UpdateGameState(GameState::PrePitch);
    EXPECT_EQ(Toggles(), (std::array<bool, 3>{false, false, false}));
    EXPECT_FALSE(Shown(paths::kAdvance));
    EXPECT_FALSE(Shown(paths::kReturn));

    // Counts the batter as a runner, as after a hit.
    runners.extraRunners = 1;
    g().UpdateGameState(GameState::InPlay);
    EXPECT_FALSE(Shown(paths::kRunnerPanel));
    EXPECT_FALSE(Shown(paths::kPitch));
    EXPECT_FALSE(Shown(paths::kSwing));
    ASSERT_TRUE(harness->Hold(paths::kAdvance)) << harness->driver().lastError();
    EXPECT_TRUE(runForwards::Instance->canAdvance) << "the runners read it while held";
    // The flag must follow the hold in both directions; if it stayed set, the runners would keep
    // advancing after the button was let go.
    harness->Release();
    EXPECT_FALSE(runForwards::Instance->canAdvance);
    ASSERT_TRUE(harness->Hold(paths::kReturn)) << harness->driver().lastError();
    EXPECT_TRUE(runBackwards::Instance->goBack);
    harness->Release();
}

}  // namespace
}  // namespace pennantry::overlay_test
