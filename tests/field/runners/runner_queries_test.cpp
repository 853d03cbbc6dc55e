// What the defence asks of the runners: forces, the runner an out applies
// to, the easiest out, the lead runner, speed ratings, the tag-up judgement
// and outs at a base, with the answers for an empty field.
#include <gtest/gtest.h>

#include <vector>

#include "league/player/player.h"
#include "runner_fixture.h"

namespace pennantry::runner_test {
namespace {

// With no runner on base each query has to give a fixed answer that a caller can use without first
// asking whether anyone is on.
TEST_F(RunnerPlay, AnEmptyFieldAnswersWithTheDefaults)
{
    ASSERT_TRUE(UntilPitchable());
    // Bases run from 1 to 4, with 4 as home, so the loop asks about the plate as well.
    for (int b = 1; b <= 4; ++b) {
        EXPECT_FALSE(rm().isForceOutAtBase(b)) << b;
        EXPECT_EQ(rm().findRunnerRunningToBase(b), nullptr) << b;
    }
    EXPECT_EQ(rm().WhatIsLeadRunnerTarget(), 0);
    // With nobody to put out the answer is 4, a real base, while the lead runner's target is 0,
    // which is none.
    EXPECT_EQ(rm().GetEasiestOut(), 4);
    EXPECT_EQ(rm().GetRunnerSpeedAttr(1), 5);
    EXPECT_EQ(rm().deactivateRunner(Bases::First, nullptr), nullptr);
}

TEST_F(RunnerPlay, AForceAtABaseNeedsARunnerHeadingForEveryBaseBehindIt)
{
    struct Case {
        std::vector<int> heading;  // each runner's next base, oldest last
        int base;
        bool force;
    };
    // A base is forced when runners head for all the bases before it. With {1, 3} nobody heads for
    // 2, so base 3 is not forced. With {1, 2, 3} home is forced although nobody's next base is 4
    // yet. Base 5 does not exist and is never a force.
    const Case cases[] = {
        {{1}, 1, true},       {{1, 2}, 2, true},    {{2}, 2, false},      {{1, 3}, 3, false}, {{1, 2, 3}, 3, true},
        {{1, 2, 3}, 4, true}, {{1, 3, 4}, 4, false}, {{2, 3, 4}, 4, false}, {{1, 2}, 5, false},
    };
    for (const Case& c : cases) {
        // The runners of the previous case must go first, or runners[k] below would not be this
        // case's runners.
        rm().DestroyAllRunners();
        const std::vector<int> bases = {1, 2, 3};
        // Only the number of runners matters here: their next bases are overwritten in the loop
        // that follows.
        PutOn(std::vector<int>(bases.begin(), bases.begin() + static_cast<long>(c.heading.size())));
        for (size_t k = 0; k < c.heading.size(); ++k) {
            rm().runners[k]->nextBase = c.heading[k];
        }
        EXPECT_EQ(rm().isForceOutAtBase(c.base), c.force) << "base " << c.base << " with " << c.heading.size();
    }
}

TEST_F(RunnerPlay, ALastRunnerGoingBackIsForcedEverywhereOnlyWhenHeLeftTooEarly)
{
    PutOn({1});
    Runner* r = rm().runners.back();
    r->goingBack = true;
    // The runner is going back in both halves of the test, so the tag-up state alone makes the
    // difference between no force and a force at all four bases.
    rm().tagUpState = TagUpState::taggedUp;
    EXPECT_FALSE(rm().isForceOutAtBase(1));
    rm().tagUpState = TagUpState::didNotTagUp;
    for (int b = 1; b <= 4; ++b) {
        EXPECT_TRUE(rm().isForceOutAtBase(b)) << b;
    }
}

TEST_F(RunnerPlay, TheAdvanceButtonJudgesTheTagUpWhileAFlyBallIsUp)
{
    PutOn({1});
    LaunchFromThePlate(kFlyBall, 20, 9.0f, 8.0f);
    game.Frames(5);
    ASSERT_EQ(ball().state, BallState::InAir);
    EXPECT_EQ(rm().tagUpState, TagUpState::NA);
    // The tag-up stays NA until the button goes down, and the press judges it from where the
    // runner is at that moment.
    ASSERT_TRUE(game.Hold(game_controls::kAdvance)) << game.driver().lastError();
    EXPECT_EQ(rm().tagUpState, TagUpState::taggedUp) << "the runner on first still touched his base";
    // The button stays down while he runs off the base. It is released and pressed again so that a
    // second judgement is made.
    game.Frames(40);
    game.Release();
    ASSERT_TRUE(game.Hold(game_controls::kAdvance)) << game.driver().lastError();
    game.Release();
    // Checked so that the second judgement is known to have been made with the fly ball still up.
    ASSERT_EQ(ball().state, BallState::InAir);
    EXPECT_EQ(rm().tagUpState, TagUpState::didNotTagUp) << "he has left it";
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(rm().tagUpState, TagUpState::NA) << "cleared at the end of the play";
}

TEST_F(RunnerPlay, TheOutAtABaseFallsOnTheRunnerHeadingThereOrHeldOnIt)
{
    PutOn({1, 2});
    LaunchFromThePlate(kGrounder, 20, 6.9f, 8.0f);
    // The batter's runner joins at the front of the list, so the runners already on base come
    // after him.
    Runner* batterRunner = rm().runners.front();
    Runner* fromFirst = RunnerOn(1);
    ASSERT_EQ(fromFirst->state, RunnerState::Run);
    EXPECT_EQ(rm().findRunnerRunningToBase(1), batterRunner);
    EXPECT_EQ(rm().findRunnerRunningToBase(2), fromFirst);
    // The man from second leads and heads for 3. Nobody heads for home yet.
    EXPECT_EQ(rm().WhatIsLeadRunnerTarget(), 3);
    EXPECT_TRUE(rm().IsRunnerRunningToBase(3));
    EXPECT_FALSE(rm().IsRunnerRunningToBase(4));
    EXPECT_TRUE(rm().DoesAnyRunnerHaveThisNextBase(2));
    game.Frames(10);
    // Everyone moving: the farthest from his target is the easiest out.
    Runner* farthest = nullptr;
    // The expected answer is worked out apart from the manager, by the largest distance left to
    // the target base.
    for (Runner* r : rm().runners) {
        if (farthest == nullptr || r->distToBase > farthest->distToBase) {
            farthest = r;
        }
    }
    EXPECT_EQ(rm().GetEasiestOut(), farthest->nextBase);

    // The player is noted before the out, because the runner is taken out of the list by it.
    Player* out = fromFirst->player;
    const int before = rm().RunnerCount();
    EXPECT_EQ(rm().deactivateRunner(static_cast<Bases>(7), nullptr), nullptr) << "no such base";
    EXPECT_EQ(rm().RunnerCount(), before);
    // The base named is the one he is heading for, not the one he left: the out at second removes
    // the man who started on first.
    EXPECT_EQ(rm().deactivateRunner(Bases::Second, nullptr), out);
    EXPECT_EQ(rm().RunnerCount(), before - 1);
    EXPECT_EQ(RunnerOn(1), nullptr);
}

TEST_F(RunnerPlay, TheSpeedRatingAskedForIsTheFirstRunnerOnThatBase)
{
    PutOn({2});
    // A rating of 9 can be told from the 5 given for a base with no runner.
    RunnerOn(2)->player->speed = 9;
    EXPECT_EQ(rm().GetRunnerSpeedAttr(2), 9);
    EXPECT_EQ(rm().GetRunnerSpeedAttr(3), 5);
}

TEST_F(RunnerPlay, NoRunnerIsMadeInTheDerby)
{
    ASSERT_TRUE(UntilPitchable());
    // The flag has to be set before the ball is launched, since the launch would otherwise add the
    // batter's runner.
    rm().derby = true;
    LaunchFromThePlate(kGrounder, 20, 6.9f, 8.0f);
    EXPECT_EQ(rm().RunnerCount(), 0);
}

}  // namespace
}  // namespace pennantry::runner_test
