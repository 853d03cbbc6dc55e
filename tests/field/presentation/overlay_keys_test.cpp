// The desktop's keys for the batting controls: space, and the arrows held.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "field/harness/headless_game.h"
#include "field/plate/batter_controller.h"
#include "field/plate/pitch_traverse_trajectory.h"
#include "field/runners/runner_buttons.h"
#include "overlay_fixture.h"

namespace pennantry::overlay_test {
namespace {

using engine::ControlKey;

// Sends keys to the overlay and checks that they do what the on-screen buttons do and are refused
// when those buttons are. The fixture's helpers read the flags that the run buttons set, so the
// tests see what the runners would read. The last test uses no fixture: it plays the same seeded
// game twice, by pointer and by keys, and compares the two logs as whole strings.
class OverlayKeys : public OverlayTest {
protected:
    OverlayKeys() { Open(); }
    engine::TestDriver& driver() { return harness->driver(); }
    bool Advancing() { return runForwards::Instance->canAdvance; }
    bool GoingBack() { return runBackwards::Instance->goBack; }
};

TEST_F(OverlayKeys, SpaceAsksForThePitchBeforeItAndSwingsWhileItComes)
{
    UntilPitchable();
    driver().PressKey(ControlKey::Space);
    EXPECT_EQ(g().state, GameState::MidPitch) << "the only thing to do before a pitch";
    // The press that asks for the pitch also moves the game to MidPitch, where space means swing,
    // so one press must not be taken twice.
    EXPECT_FALSE(BatterController::Instance->didSwing) << "one press, one button";
    // Lets the first pitch finish, so the second half sets up its own MidPitch from a settled
    // game.
    ASSERT_TRUE(harness->RunUntil([this] { return g().PitchAllowed(); }, 30));

    zone.touched = true;
    g().UpdateGameState(GameState::MidPitch);
    driver().PressKey(ControlKey::Space);
    EXPECT_TRUE(BatterController::Instance->didSwing);
}

TEST_F(OverlayKeys, ThePausedGameTakesNoKeysUntilResumed)
{
    UntilPitchable();
    ASSERT_TRUE(harness->Press(paths::kPause)) << driver().lastError();
    driver().PressKey(ControlKey::Space);
    // Right is held and let go again inside the pause, so no held key is carried over into the
    // resumed game.
    driver().HoldKey(ControlKey::Right);
    EXPECT_EQ(g().state, GameState::PrePitch);
    EXPECT_TRUE(Shown(paths::kPausePanel));
    driver().ReleaseKey(ControlKey::Right);
    ASSERT_TRUE(harness->Press(paths::kResume)) << driver().lastError();
    // The same key that did nothing above now starts the pitch, which shows that the pause and not
    // the setup held it back.
    driver().PressKey(ControlKey::Space);
    EXPECT_EQ(g().state, GameState::MidPitch);
}

TEST_F(OverlayKeys, TheArrowsHoldAdvanceAndReturnOnlyWhileTheBallIsInPlay)
{
    UntilPitchable();
    for (const ControlKey k : {ControlKey::Right, ControlKey::Up, ControlKey::Left, ControlKey::Down}) {
        driver().HoldKey(k);
        EXPECT_FALSE(Advancing() || GoingBack()) << "the run buttons are hidden before a pitch";
        // Released before the next key is tried, so each of the four is tested alone.
        driver().ReleaseKey(k);
    }

    PlaceRunners(true, false, false);
    runners.extraRunners = 1;
    g().UpdateGameState(GameState::InPlay);
    // Space is tried before the arrows, since a ball in play leaves it neither a pitch nor a swing
    // to give.
    driver().PressKey(ControlKey::Space);
    EXPECT_FALSE(BatterController::Instance->didSwing) << "no swing with the ball in play";
    driver().HoldKey(ControlKey::Right);
    EXPECT_TRUE(Advancing());
    // Up goes down before Right comes up, so the two holds overlap; the advance must last until
    // the second key is released.
    driver().HoldKey(ControlKey::Up);
    driver().ReleaseKey(ControlKey::Right);
    EXPECT_TRUE(Advancing()) << "up still holds it";
    driver().ReleaseKey(ControlKey::Up);
    EXPECT_FALSE(Advancing());

    driver().HoldKey(ControlKey::Down);
    EXPECT_TRUE(GoingBack());
    driver().ReleaseKey(ControlKey::Down);
    driver().HoldKey(ControlKey::Left);
    EXPECT_TRUE(GoingBack());
    // Left is still down here. The end of the play must drop the hold by itself, without waiting
    // for the key to come up.
    g().UpdateGameState(GameState::EndPlay);
    UntilPitchable();
    EXPECT_FALSE(GoingBack()) << "the play's end lets go, as for the pointer";
    EXPECT_FALSE(Shown(paths::kReturn));
    driver().ReleaseKey(ControlKey::Left);
    // A fresh hold after the release must do nothing either, as the return button is hidden again
    // before a pitch.
    driver().HoldKey(ControlKey::Left);
    EXPECT_FALSE(GoingBack());
}

// The same pitch, swing and run played once by the buttons and once by the
// keys, frame for frame, leaves the same record of the game.
TEST(OverlayKeysPlay, TheKeysPlayAPitchAndItsBallInPlayExactlyAsTheButtons)
{
    // The three ways of touching a control, so that one play routine serves both runs and they can
    // differ only in the hands.
    struct Hands {
        std::function<bool(HeadlessGame&, std::string_view)> press;
        std::function<bool(HeadlessGame&, std::string_view)> hold;
        std::function<void(HeadlessGame&, std::string_view)> release;
    };
    // Pitch and swing both fall through to Space; which of them a press means depends on the
    // game's state when it comes.
    const auto keyOf = [](std::string_view control) {
        return control == game_controls::kAdvance  ? ControlKey::Right
               : control == game_controls::kReturn ? ControlKey::Left
                                                   : ControlKey::Space;
    };
    // The pointer's release takes no control name, as it lets go of whatever is held.
    const Hands pointer{[](HeadlessGame& h, std::string_view c) { return h.Press(c); },
                        [](HeadlessGame& h, std::string_view c) { return h.Hold(c); },
                        [](HeadlessGame& h, std::string_view) { h.Release(); }};
    // Key presses report nothing here, so true is returned to fit the shared signature. A key that
    // did nothing shows up in the later waits or in the log comparison instead.
    const Hands keys{[&](HeadlessGame& h, std::string_view c) {
                         h.driver().PressKey(keyOf(c));
                         return true;
                     },
                     [&](HeadlessGame& h, std::string_view c) {
                         h.driver().HoldKey(keyOf(c));
                         return true;
                     },
                     [&](HeadlessGame& h, std::string_view c) { h.driver().ReleaseKey(keyOf(c)); }};
    const auto play = [](const Hands& hands) {
        PlayedGameSetup setup;
        setup.seed = 5;
        setup.userHome = false;
        HeadlessGame game(setup);
        game.Open();
        // Seed and forced values are the same in both runs, so the pitch, the swing and the ball's
        // direction can't make the logs differ.
        game.Force("pitch.type", {0});
        game.Force("pitch.location", {0});
        game.Force("pitch.aim_x", {0});
        game.Force("pitch.aim_y", {-4.08});
        game.Force("swing.kind", {500});
        game.Force("ball.direction", {55});
        EXPECT_TRUE(hands.press(game, game_controls::kPitch));
        // Taken after Open in each run, so it refers to the current game's trajectory and not to
        // the one from the run before.
        const pitchTraverseTrajectory& flight = *pitchTraverseTrajectory::Instance;
        // Waits on the flight's own progress, at least 0.8 of the way by tParam, so both runs
        // swing at the same point of the pitch.
        EXPECT_TRUE(game.RunUntil([&] { return flight.InFlight() && flight.tParam >= 0.8f; }, 2));
        EXPECT_TRUE(hands.press(game, game_controls::kSwing));
        EXPECT_TRUE(game.RunUntil([&] { return game.game().state == GameState::InPlay; }, 1));
        EXPECT_TRUE(hands.hold(game, game_controls::kAdvance));
        EXPECT_TRUE(runForwards::Instance->canAdvance);
        // Held on past first, the batter-runner goes on and the fielders
        // throw again.
        game.Frames(150);
        hands.release(game, game_controls::kAdvance);
        EXPECT_TRUE(hands.hold(game, game_controls::kReturn));
        // A fixed number of frames and not a condition, which keeps the two runs in step up to the
        // release.
        game.Frames(20);
        hands.release(game, game_controls::kReturn);
        EXPECT_TRUE(game.RunUntil([&] { return game.game().PitchAllowed(); }, 30));
        return game.log().Text(0);
    };
    const std::string byButtons = play(pointer);
    // Makes sure the ball was really put in play; two equal logs of a pitch that was missed would
    // prove little.
    EXPECT_NE(byButtons.find("state InPlay"), std::string::npos) << byButtons;
    EXPECT_EQ(play(keys), byButtons);
}

}  // namespace
}  // namespace pennantry::overlay_test
