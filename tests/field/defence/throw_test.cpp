// Throws between fielders: caught by the receiver, or flying past him and
// chased down, slowing as it goes.
#include <gtest/gtest.h>

#include "defence_fixture.h"
#include "field/game/game_manager.h"

namespace pennantry::defence_test {
namespace {

using P = FielderPosition;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class Throws : public DefenceTest {};

TEST_F(Throws, TheShortstopThrowsToFirstAndTheFirstBasemanTakesIt)
{
    runners.count = 1;
    runners.running = true;
    // The lead picks the base to throw to: 1 here brings the throw to first, and 2 in the last
    // test calls for second.
    runners.lead = 1;
    FielderController& ss = F(P::Shortstop);
    FielderController& first = F(P::First);
    GiveBall(ss);
    EXPECT_EQ(coordinator().FielderWithBall, &ss);
    // He had the ball standing, runners running: he throws.
    EXPECT_EQ(ss.state, FielderState::Throw);
    ASSERT_TRUE(Until([&] { return ball().state == BallState::Thrown; }, 60));
    EXPECT_EQ(throwing().target, &first.node());
    EXPECT_EQ(throwing().thrower, &ss.node());
    // The glove is emptied at the release, so thrower and receiver don't both hold the ball.
    EXPECT_FALSE(ss.hasBall);
    // The ball flies at his throwing speed, as his rating gives it.
    EXPECT_FLOAT_EQ(throwing().speed, ss.throwSpeed);
    EXPECT_FLOAT_EQ(throwing().speed, 4.75f) << "a shortstop without a player: the middle rating";
    ASSERT_TRUE(Until([&] { return first.hasBall; }, 120));
    EXPECT_EQ(ball().state, BallState::Held);
    EXPECT_FALSE(throwing().throwingError);
    EXPECT_FALSE(ball().overthrown);
}

TEST_F(Throws, AThrowToAFielderWhoMovedOffTheLineIsAnErrorOnceAndIsChasedDown)
{
    runners.count = 1;
    runners.running = true;
    runners.lead = 1;
    FielderController& ss = F(P::Shortstop);
    FielderController& first = F(P::First);
    GiveBall(ss);
    // Wait for the release before moving the receiver: the throw has to be on its way to his old
    // spot for it to miss him.
    ASSERT_TRUE(Until([&] { return ball().state == BallState::Thrown; }, 60));
    // The receiver steps away: the throw flies past where he stood.
    first.node().SetWorldPosition(first.Where() + engine::Vec2{0, 3});
    first.UpdateFielderState(FielderState::Idle, FielderSubState::none);
    ASSERT_TRUE(Until([&] { return throwing().throwingError; }, 120));
    EXPECT_TRUE(ball().overthrown);
    // Taken at the miss, so the drop six frames later shows the ball slowing once it is past him.
    const float speedAtMiss = throwing().speed;
    app.RunFrames(6);
    EXPECT_LT(throwing().speed, speedAtMiss);
    // Someone goes after it and picks it up.
    bool chased = false;
    // Whoever goes is accepted, but one fielder must both be running to the ball and have it as
    // his target.
    for (FielderController* f : coordinator().fielderControllers) {
        chased = chased || (f->state == FielderState::RunToBall && f->targettingBall);
    }
    EXPECT_TRUE(chased);
    ASSERT_TRUE(Until([&] { return ball().state == BallState::Held; }, 600));
    // Picking the ball up clears the error flag, so it can't be read after this point to learn
    // whether the throw was wild.
    EXPECT_FALSE(throwing().throwingError);
}

TEST_F(Throws, AnErrantThrowWithNobodyOnBaseIsNoErrorButStillStops)
{
    runners.count = 1;
    runners.running = true;
    runners.lead = 1;
    FielderController& ss = F(P::Shortstop);
    FielderController& first = F(P::First);
    GiveBall(ss);
    ASSERT_TRUE(Until([&] { return ball().state == BallState::Thrown; }, 60));
    // The bases are emptied only after the release; with no runners from the start the holder
    // would keep the ball and there would be no throw to miss.
    runners.count = 0;
    runners.running = false;
    first.node().SetWorldPosition(first.Where() + engine::Vec2{0, 3});
    // Errant and throwingError are separate: the first says the throw got by, the second that it
    // is charged as an error.
    ASSERT_TRUE(Until([&] { return throwing().Errant(); }, 120));
    EXPECT_FALSE(throwing().throwingError);
    ASSERT_TRUE(Until([&] { return ball().state == BallState::Held; }, 600));
}

TEST_F(Throws, APlayOverWithAThrowInFlightLeavesTheBallStillForTheNextPlay)
{
    runners.count = 1;
    runners.running = true;
    runners.lead = 1;
    GiveBall(F(P::Shortstop));
    ASSERT_TRUE(Until([&] { return ball().state == BallState::Thrown; }, 60));
    app.RunFrames(2);
    // The third out was made elsewhere while the ball flew.
    GameManager::OnGameStateChanged.Invoke(GameState::EndPlay);
    // No frame runs between the event and this check, so the throw must be dropped by the event's
    // own handlers, not by a later update.
    EXPECT_FALSE(throwing().thrown);
    const engine::Vec2 shadowAt = ball().shadow->WorldPosition();
    app.RunFrames(30);
    // Exact equality is right here: a stopped ball isn't moved at all, so even a tiny drift over
    // the 30 frames should fail.
    EXPECT_EQ(ball().shadow->WorldPosition(), shadowAt);
}

TEST_F(Throws, WithNoRunnersTheHolderKeepsTheBallAndNobodyThrows)
{
    FielderController& ss = F(P::Shortstop);
    GiveBall(ss);
    // Puts him in the throwing state by hand, to show that he falls back to idle with the ball
    // when there is nobody to throw out.
    ss.UpdateFielderState(FielderState::Throw, FielderSubState::inProgress);
    app.RunFrames(40);
    EXPECT_TRUE(ss.hasBall);
    EXPECT_EQ(ss.state, FielderState::Idle);
    EXPECT_EQ(ball().state, BallState::Held);
    EXPECT_EQ(throwing().target, nullptr);
}

TEST_F(Throws, WithNobodyCoveringSecondNoTargetIsSetAndTheHolderKeepsIt)
{
    runners.count = 1;
    runners.running = true;
    runners.lead = 2;
    FielderController& third = F(P::Third);
    GiveBall(third);
    // Entering the throwing state doesn't mean a throw will follow: the target is found
    // separately, and while it is null the ball stays in his glove.
    EXPECT_EQ(third.state, FielderState::Throw);
    app.RunFrames(2);
    EXPECT_EQ(throwing().target, nullptr);
    EXPECT_TRUE(third.hasBall);
    EXPECT_NE(ball().state, BallState::Thrown);
}

}  // namespace
}  // namespace pennantry::defence_test
