// A ground ball to the shortstop, out at first, told by the event log: the
// left side's roles, his catch and hold, the throw to first, the force
// there, one out and no hit, and the end of play asked for by the defence.
#include <gtest/gtest.h>

#include "plays_fixture.h"

namespace pennantry::defence_test {
namespace {

TEST_F(Plays, AGroundBallToShortIsHeldThrownToFirstAndForcedThere)
{
    const int outsBefore = g().outs;
    // A slow batter: the long throw from short beats him to first.
    g().CurrentBatter()->speed = 1;
    // A ground ball's launch angle turns its side: toward 18 it goes left.
    Hit(kGrounder, 18, 6.0f, 10.0f);
    // The left side's ground-ball roles: first and second covered, the
    // shortstop, the third baseman and the outfield after the ball.
    EXPECT_EQ(F(FielderPosition::First).state, FielderState::RunToBase);
    EXPECT_EQ(F(FielderPosition::Second).state, FielderState::RunToBase);
    EXPECT_EQ(F(FielderPosition::Shortstop).state, FielderState::RunToBall);
    EXPECT_EQ(F(FielderPosition::Third).state, FielderState::RunToBall);
    EXPECT_EQ(F(FielderPosition::Pitcher).state, FielderState::RunToBase);
    EXPECT_EQ(F(FielderPosition::Catcher).state, FielderState::RunToBase);

    // The shortstop takes it and holds it before he throws.
    ASSERT_TRUE(game.RunUntil([this] { return ball().state == BallState::Held; }, 5)) << Log();
    EXPECT_TRUE(F(FielderPosition::Shortstop).hasBall) << Log();
    const int caught = game.log().Find("ball", "Caught", from_);
    const int held = game.log().Find("ball", "Held", from_);
    ASSERT_GE(caught, 0) << Log();
    EXPECT_LT(caught, held) << Log();

    // The throw to first, where the batter-runner is forced.
    ASSERT_TRUE(game.RunUntil([this] { return ball().state == BallState::Thrown; }, 5)) << Log();
    EXPECT_EQ(Throw::Instance->thrower, &F(FielderPosition::Shortstop).node());
    EXPECT_EQ(Throw::Instance->target, &F(FielderPosition::First).node());
    EXPECT_TRUE(RunnerManager::Instance->isForceOutAtBase(1));

    // The defence, all idle with the ball held, asks for the end of play.
    ASSERT_TRUE(game.RunUntil([this] { return g().state == GameState::EndPlay; }, 10)) << Log();
    EXPECT_TRUE(GameSituation::Instance->allFieldersIdle);
    EXPECT_EQ(ball().state, BallState::Held);
    EXPECT_TRUE(F(FielderPosition::First).hasBall);
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("umpire", "Out 1"), 1) << Log();
    EXPECT_EQ(Since("state", "Foul"), 0) << Log();
    ExpectOneOutAndNoHit(outsBefore);
    EXPECT_EQ(g().runners->RunnerCount(), 0);
    EXPECT_EQ(GameSituation::Instance->unattendedBalls, 0);
}

}  // namespace
}  // namespace pennantry::defence_test
