// The umpires' calls: the pose and bubble of each call, who makes it after
// each pitch outcome of a played game, and when the bubbles come down.
#include <gtest/gtest.h>

#include "presentation_fixture.h"

namespace pennantry::presentation_test {
namespace {

using art::UmpirePose;

// Checks the umpires' calls at three levels: the plain table from call to pose and bubble, the
// plate umpire over a run of pitches, and the routing of fouls, outs and safes to the bases. The
// played tests read all four bubbles as one list ordered first, second, third, home. A call made
// by the wrong umpire therefore fails just as a missing one does.
TEST(UmpireLooks, EachCallHasItsPoseAndBubble)
{
    struct Case {
        UmpireCall call;
        UmpirePose pose;
        const char* bubble;
    };
    // Strike and Strikeout share a pose, as do Ball and Walk with Idle, so only the bubble's text
    // tells those pairs apart.
    for (const Case& c : {Case{UmpireCall::Strike, UmpirePose::Strike, "Strike"},
                          Case{UmpireCall::Strikeout, UmpirePose::Strike, "Strike 3"},
                          Case{UmpireCall::Ball, UmpirePose::Idle, "Ball"},
                          Case{UmpireCall::Walk, UmpirePose::Idle, "Ball 4"},
                          Case{UmpireCall::Foul, UmpirePose::Foul, "Foul"},
                          Case{UmpireCall::Out, UmpirePose::Out, "Out"},
                          Case{UmpireCall::Safe, UmpirePose::Safe, "Safe"}}) {
        const UmpireLook look = LookOfCall(c.call);
        EXPECT_EQ(look.pose, c.pose) << c.bubble;
        EXPECT_EQ(look.bubble, c.bubble);
    }
}

using UmpireCalls = PresentationTest;

TEST_F(UmpireCalls, ThePlateUmpireCallsEachPitchOutcomeUntilTheNextPitchIsSetUp)
{
    // Strike one and two, ball one to three, strike three; then a walk of
    // the next batter.
    struct Case {
        bool strike;
        const char* bubble;
        UmpirePose pose;
    };
    // Strike three comes on the sixth pitch at three balls and two strikes. The four balls after
    // it reach "Ball 4" only if the count started afresh for the next batter.
    const Case cases[] = {{true, "Strike", UmpirePose::Strike},  {true, "Strike", UmpirePose::Strike},
                          {false, "Ball", UmpirePose::Idle},     {false, "Ball", UmpirePose::Idle},
                          {false, "Ball", UmpirePose::Idle},     {true, "Strike 3", UmpirePose::Strike},
                          {false, "Ball", UmpirePose::Idle},     {false, "Ball", UmpirePose::Idle},
                          {false, "Ball", UmpirePose::Idle},     {false, "Ball 4", UmpirePose::Idle}};
    int k = 0;
    for (const Case& c : cases) {
        Pitch(c.strike);
        harness->Frames(10);
        EXPECT_EQ(Bubbles(), (std::vector<std::string>{"", "", "", c.bubble})) << "pitch " << k;
        EXPECT_EQ(home().pose(), c.pose) << "pitch " << k;
        // Running on to the next pitchable moment is what takes the bubble down; nothing here
        // resets the umpires by hand.
        UntilPitchable();
        EXPECT_EQ(Bubbles(), (std::vector<std::string>{"", "", "", ""})) << "down by the next pitch " << k;
        EXPECT_EQ(home().pose(), UmpirePose::Idle);
        log().Clear();
        ++k;
    }
}

TEST_F(UmpireCalls, AFoulIsCalledByAllFourAndOutsAndSafesByTheUmpireOfTheirBase)
{
    // No frames run before the bubbles are read, so the state change itself has to raise all four.
    g().UpdateGameState(GameState::Foul);
    EXPECT_EQ(Bubbles(), (std::vector<std::string>(4, "Foul")));
    for (int b = 1; b <= 4; ++b) {
        EXPECT_EQ(umpires().AtBase(b)->pose(), UmpirePose::Foul);
    }
    // Bubbles stay up until reset, and the comparisons below cover all four bases, so the fouls
    // must be cleared first.
    umpires().ResetAll();

    struct Case {
        const char* cue;
        std::vector<std::string> bubbles;
    };
    // A cue is the call, a space and a base from 1 to 4: "Safe 2" fills the second entry. Bases 0
    // and 5, a missing base and trailing text as in "2x" raise no bubble.
    for (const Case& c : {Case{"Out 1", {"Out", "", "", ""}}, Case{"Safe 2", {"", "Safe", "", ""}},
                          Case{"Out 3", {"", "", "Out", ""}}, Case{"Safe 4", {"", "", "", "Safe"}},
                          Case{"Out 0", {"", "", "", ""}}, Case{"Safe 5", {"", "", "", ""}},
                          Case{"Out", {"", "", "", ""}}, Case{"Out 2x", {"", "", "", ""}}}) {
        RaiseCue(CueKind::Umpire, c.cue);
        EXPECT_EQ(Bubbles(), c.bubbles) << c.cue;
        umpires().ResetAll();
    }
}

}  // namespace
}  // namespace pennantry::presentation_test
