// Pause before a pitch with its sound switch, and the popups after a pitch
// or a batted ball.
#include <gtest/gtest.h>

#include "field/ball/homerun_distance.h"
#include "league/core/pennantry.h"
#include "overlay_fixture.h"

namespace pennantry::overlay_test {
namespace {

// Exercises the pause panel and the popups by setting game states, pressing widgets and reading
// back texts and sprites. Some tests write the state field directly to try a single rule, while
// others go through UpdateGameState so that the overlay reacts as it does in play. The runners are
// the fixture's own, so a test can load or empty the bases at any moment.
class PausePanel : public OverlayTest {
protected:
    PausePanel() { Open(); }
};

TEST_F(PausePanel, PausesOnlyBeforeAPitchAndFreezesTheControlsUntilResumed)
{
    for (const GameState s : {GameState::MidPitch, GameState::PostPitch, GameState::InPlay, GameState::EndPlay}) {
        // Written straight to the field, so nothing but the check inside Pause can keep the panel
        // closed.
        g().state = s;
        menu().Pause();
        EXPECT_FALSE(Shown(paths::kPausePanel)) << GameStateName(s);
    }
    g().state = GameState::PrePitch;
    ASSERT_TRUE(harness->Press(paths::kPause)) << harness->driver().lastError();
    EXPECT_TRUE(Shown(paths::kPausePanel));
    EXPECT_FALSE(Shown(paths::kPitch));
    // Press returns false for a control that can't be reached, so a refusal is the expected result
    // here and no error.
    EXPECT_FALSE(harness->Press(paths::kPitch)) << "frozen";
    EXPECT_FALSE(harness->Press(paths::kPause)) << "the panel covers the rest";
    EXPECT_EQ(g().state, GameState::PrePitch);

    ASSERT_TRUE(harness->Press(paths::kResume)) << harness->driver().lastError();
    EXPECT_FALSE(Shown(paths::kPausePanel));
    // The button that was refused above works again, which shows that resuming gives the controls
    // back.
    EXPECT_TRUE(harness->Press(paths::kPitch));
    EXPECT_EQ(g().state, GameState::MidPitch);
}

TEST_F(PausePanel, TheSoundSwitchShowsAndFlipsTheSetting)
{
    PennantrySettings& settings = league.pny.settings;
    // Runs from both starting values, so a switch that could only turn the sound off, or a sprite
    // that did not follow the setting, would fail one of the turns.
    for (const bool on : {true, false}) {
        settings.Sound = on;
        menu().Pause();
        EXPECT_EQ(harness->driver().ReadSprite(paths::kPauseSound), on ? "ui/toggle_on" : "ui/toggle_off");
        ASSERT_TRUE(harness->Press(paths::kPauseSound)) << harness->driver().lastError();
        EXPECT_EQ(settings.Sound, !on);
        EXPECT_EQ(harness->driver().ReadSprite(paths::kPauseSound), on ? "ui/toggle_off" : "ui/toggle_on");
        // Closes the panel so that the next turn opens it anew with the other setting.
        menu().Unpause();
    }
}

class OverlayPopups : public OverlayTest {
protected:
    OverlayPopups() { Open(); }
};

TEST_F(OverlayPopups, AHomeRunWithTheBasesLoadedIsAGrandSlamWithItsDistance)
{
    ASSERT_TRUE(HomerunDistance::Instance);
    // Set by hand, so the popup's number is known without a batted ball.
    HomerunDistance::Instance->projectedDist = 412;
    struct Case {
        std::array<bool, 3> on;
        const char* popup;
    };
    for (const Case& c : {Case{{true, true, true}, "Grand Slam! 412 ft"}, Case{{true, true, false}, "Homerun! 412 ft"},
                          Case{{false, false, false}, "Homerun! 412 ft"}}) {
        PlaceRunners(c.on[0], c.on[1], c.on[2]);
        runners.extraRunners = 1;
        g().UpdateGameState(GameState::Homerun);
        EXPECT_TRUE(Shown(paths::kPopup));
        EXPECT_EQ(Read(paths::kPopupText), c.popup);
        runners.extraRunners = 0;
    }
    // Sent home before the announcement, the runners still made it a slam.
    PlaceRunners(true, true, true);
    runners.on = {};
    g().UpdateGameState(GameState::Homerun);
    EXPECT_EQ(Read(paths::kPopupText), "Grand Slam! 412 ft");
}

TEST_F(OverlayPopups, FoulsAndAutomaticDoublesAreShownAndEveryPopupGoesAtTheEndOfThePlay)
{
    g().UpdateGameState(GameState::Foul);
    EXPECT_EQ(Read(paths::kPopupText), "Foul");
    // Raised while the foul is still up, so the new text must replace the old one.
    RaiseCue(CueKind::Overlay, "AutomaticDouble");
    EXPECT_EQ(Read(paths::kPopupText), "Automatic Double");
    g().UpdateGameState(GameState::InPlay);
    EXPECT_TRUE(Shown(paths::kPitchSpeed));
    EXPECT_TRUE(Shown(paths::kExitVelo));
    // Only the unit is checked, since no ball was hit and the test sets no speed of its own.
    EXPECT_NE(Read(std::string(paths::kExitVelo) + "/Value").find(" MPH"), std::string::npos);
    g().UpdateGameState(GameState::EndPlay);
    UntilPitchable();
    for (const char* p : {paths::kPopup, paths::kPitchSpeed, paths::kExitVelo}) {
        EXPECT_FALSE(Shown(p)) << p;
    }
}

TEST_F(OverlayPopups, ClosingThePitchSpeedEmptiesItAndClosingTheExitVelocityPutsThePlayerPanelsAway)
{
    g().UpdateGameState(GameState::InPlay);
    ASSERT_TRUE(harness->Press(paths::kPitchSpeedClose)) << harness->driver().lastError();
    EXPECT_FALSE(Shown(paths::kPitchSpeed));
    EXPECT_EQ(Read(std::string(paths::kPitchSpeed) + "/Value"), "");
    // Still shown after the first close, so it is the second close that puts the player panels
    // away.
    EXPECT_TRUE(Shown("Canvas/Batting/BatterUI"));
    ASSERT_TRUE(harness->Press(paths::kExitVeloClose)) << harness->driver().lastError();
    EXPECT_FALSE(Shown(paths::kExitVelo));
    EXPECT_FALSE(Shown("Canvas/Batting/BatterUI"));
    EXPECT_FALSE(Shown("Canvas/Batting/PitcherUI"));
}

}  // namespace
}  // namespace pennantry::overlay_test
