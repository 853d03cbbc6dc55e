/*
 * Drives an Animator in fixed steps of a sixtieth of a second and compares its states and events
 * with exact frame numbers. The fixture binds the pitcher's events to a log of name and frame, so
 * a test sets parameters, runs frames and reads the log. The tests cover event timing,
 * transitions, hiding and showing, and misuse of parameters. The last one breaks a valid
 * controller in one way at a time and checks the message from Validate.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Cond = AnimatorCondition;

// A pitcher: idles in a loop, pitches on "Pitch", and its pitch clip releases
// the ball and returns control to the game through events.
std::shared_ptr<AnimatorController> PitcherController()
{
    auto c = std::make_shared<AnimatorController>();
    c->name = "pitcher";
    c->parameters = {{"Pitch", ParameterType::Bool, 0},
                     {"Idle", ParameterType::Bool, 1},
                     {"IsAfterPitch", ParameterType::Bool, 0},
                     {"speed_x", ParameterType::Float, 0}};
    // The pitch clip lists 0.51 before 0.305 on purpose for the tests: events must fire by time,
    // not in the order listed.
    c->states = {
        {"Idle", {"idle", 0.5f, true, {{0, "IdleStart"}, {0.255f, "IdleMid"}}}, 1},
        {"Pitch", {"pitch", 0.9f, false, {{0.51f, "StartPitch"}, {0.305f, "AllowRunnersToStealI"}, {0.9f, "Idle"}}}, 1},
        {"AfterPitch", {"after", 0.3f, false, {}}, 1},
        {"Run", {"run", 0.4f, true, {}}, 1},
    };
    c->entryState = "Idle";
    // An empty condition list with the flag true makes AfterPitch leave when its clip ends. The
    // kAnyState entry stands after the others, yet it has to win over them.
    c->transitions = {
        {"Idle", "Pitch", {{"Pitch", Cond::Mode::IsTrue, 0}}, false, 1},
        {"Pitch", "AfterPitch", {{"IsAfterPitch", Cond::Mode::IsTrue, 0}}, false, 1},
        {"AfterPitch", "Idle", {}, true, 1},
        {kAnyState, "Run", {{"speed_x", Cond::Mode::Greater, 0.5f}}, false, 1},
        {"Run", "Idle", {{"speed_x", Cond::Mode::Less, 0.5f}}, false, 1},
    };
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : animator(PitcherController())
    {
        for (const char* name : {"IdleStart", "IdleMid", "StartPitch", "AllowRunnersToStealI", "Idle"}) {
            // The name is captured as a pointer, which stays valid because it points to a string
            // literal.
            animator.BindEvent(name, [this, name] { calls.push_back(std::string(name) + "@" + std::to_string(frame)); });
        }
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            // Counting before the update makes the first frame number 1 and stamps an event with
            // the frame that is running.
            ++frame;
            animator.Update(kFrame);
        }
    }

    Animator animator;
    std::vector<std::string> calls;
    int frame = 0;
};

using Calls = std::vector<std::string>;

TEST_F(AnimatorTest, EventsFireInTimeOrderAtTheFrameTheirClipTimeIsReached)
{
    Frames(1);
    // Frame 1 played the idle state and logged its time-zero event, which is not part of this
    // check.
    calls.clear();
    animator.SetBool("Pitch", true);
    animator.SetBool("Idle", false);
    // Frame 2 enters "Pitch" and plays its first 1/60 s; 0.305 s is reached
    // in its 19th frame (frame 20), 0.51 s in its 31st, 0.9 s in its 54th.
    Frames(60);
    EXPECT_EQ(calls, (Calls{"AllowRunnersToStealI@20", "StartPitch@32", "Idle@55"}));
    // The clip is over, but the way out of this state needs "IsAfterPitch", which is still false.
    EXPECT_EQ(animator.CurrentStateName(), "Pitch");
    EXPECT_FLOAT_EQ(animator.ClipTime(), 0.9f);  // a one-shot clip holds its end
}

TEST_F(AnimatorTest, ALoopFiresItsEventsEveryCycleAndTimeZeroOnEntry)
{
    Frames(60);  // one second: two cycles of 0.5 s
    // A new cycle starts in the frame that reaches the end of the last one.
    EXPECT_EQ(calls, (Calls{"IdleStart@1", "IdleMid@16", "IdleStart@30", "IdleMid@46", "IdleStart@60"}));
    // Normalized time counts cycles and does not wrap: 1 s over a 0.5 s clip is 2.
    EXPECT_NEAR(animator.NormalizedTime(), 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, TransitionsFollowTheParametersAndExitTime)
{
    animator.SetBool("Pitch", true);
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Pitch");
    animator.SetBool("IsAfterPitch", true);
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "AfterPitch");
    // Leaves only once its 0.3 s clip has played: 18 frames, the last being frame 19.
    Frames(17);
    // The state has now played 18 frames, the full 0.3 s, but the exit is taken by the next
    // update.
    EXPECT_EQ(animator.CurrentStateName(), "AfterPitch");
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    // "Pitch" is still set, so the idle state moves on at once.
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Pitch");
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndNeverReenterTheirState)
{
    animator.SetBool("Pitch", true);
    // Both the idle state's move to "Pitch" and the move to "Run" are now possible, so the result
    // shows which is tried first.
    animator.SetFloat("speed_x", 1);
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    Frames(10);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    // Re-entering on each frame would reset this time to a single frame, although the condition
    // still holds.
    EXPECT_NEAR(animator.StateTime(), 11 * kFrame, 1e-5f);
    animator.SetFloat("speed_x", 0.2f);
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AHiddenAnimatorStopsAndRestartsFromTheEntryStateWhenShown)
{
    animator.SetBool("Pitch", true);
    Frames(10);
    ASSERT_EQ(animator.CurrentStateName(), "Pitch");
    const float time = animator.StateTime();
    calls.clear();

    bool shown = false;
    // The query captures the variable by reference, so setting shown later is enough to reveal the
    // animator.
    animator.SetActiveQuery([&shown] { return shown; });
    Frames(30);
    EXPECT_EQ(calls, Calls{});
    EXPECT_FLOAT_EQ(animator.StateTime(), time);

    // Parameters set while hidden are kept.
    animator.SetBool("Pitch", false);
    shown = true;
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    // Hidden frames still advance the test's counter: 10 + 30 + 1 is 41.
    EXPECT_EQ(calls, Calls{"IdleStart@41"});
    EXPECT_FALSE(animator.GetBool("Pitch"));
}

TEST_F(AnimatorTest, HiddenAndShownBetweenFramesStillRestarts)
{
    animator.SetBool("Pitch", true);
    Frames(10);
    animator.SetActive(false);
    // No update runs while it is hidden, so the animator must remember the change itself and not
    // rely on seeing it during an update.
    animator.SetActive(true);
    animator.SetBool("Pitch", false);
    Frames(1);
    // No transition leads from "Pitch" straight to "Idle", so being here proves a restart.
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnEventThatHidesItsObjectStopsTheRestOfTheFrame)
{
    // Binding again replaces the fixture's receiver, which is why the log holds the name without a
    // frame number.
    animator.BindEvent("IdleStart", [this] {
        calls.push_back("IdleStart");
        animator.SetActive(false);
    });
    Frames(1);
    EXPECT_EQ(calls, Calls{"IdleStart"});
    Frames(30);
    // A running animator would have logged "IdleMid" at frame 16.
    EXPECT_EQ(calls, Calls{"IdleStart"});
}

TEST_F(AnimatorTest, UnknownParametersAndUnboundEventsAreIgnored)
{
    SetLogQuiet(true);
    animator.SetBool("Swing", true);
    animator.SetFloat("Pitch", 1);  // a bool set as a float
    EXPECT_FALSE(animator.GetBool("Swing"));
    EXPECT_FALSE(animator.GetBool("Pitch"));
    // "Idle" is a bool set to true, yet reading it as a float gives 0: the kind is checked on
    // reads too.
    EXPECT_FLOAT_EQ(animator.GetFloat("Idle"), 0);

    Animator unbound(PitcherController());
    unbound.Update(kFrame);  // "IdleStart" has no receiver: skipped
    EXPECT_EQ(unbound.CurrentStateName(), "Idle");
    EXPECT_TRUE(unbound.GetBool("Idle"));  // the default
}

TEST(AnimatorControllerTest, ValidationNamesWhatIsWrong)
{
    struct Case {
        const char* name;
        void (*spoil)(AnimatorController&);
        const char* message;
    };
    const Case cases[] = {
        {"unknown entry", [](AnimatorController& c) { c.entryState = "Wind"; }, "entry state 'Wind'"},
        {"duplicate state", [](AnimatorController& c) { c.states.push_back(c.states[0]); }, "state name 'Idle'"},
        {"zero-length clip", [](AnimatorController& c) { c.states[2].clip.lengthSeconds = 0; }, "'AfterPitch'"},
        {"event past the end", [](AnimatorController& c) { c.states[1].clip.events[0].timeSeconds = 2; },
         "event 'StartPitch'"},
        {"unknown target", [](AnimatorController& c) { c.transitions[0].to = "Windup"; }, "unknown state 'Windup'"},
        {"unknown parameter", [](AnimatorController& c) { c.transitions[0].conditions[0].parameter = "Swing"; },
         "parameter 'Swing'"},
        {"float tested as bool",
         [](AnimatorController& c) { c.transitions[0].conditions[0].parameter = "speed_x"; }, "wrong kind"},
    };
    for (const Case& c : cases) {
        // A fresh controller for each case keeps one fault from masking the next.
        auto controller = PitcherController();
        c.spoil(*controller);
        try {
            controller->Validate();
            // Reached when nothing was thrown; it records the failure and lets the remaining cases
            // run.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("animator 'pitcher'"), std::string::npos) << c.name;
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
    // The untouched controller passes, so the errors above come from the changes made to it.
    EXPECT_NO_THROW(PitcherController()->Validate());
}

}  // namespace
}  // namespace engine
