// A single to the outfield, told by the event log: the ball drops in front of
// the outfield, an outfielder takes it and throws it back in, and the
// batter-runner is held on first.
#include <gtest/gtest.h>

#include "plays_fixture.h"

namespace pennantry::defence_test {
namespace {

TEST_F(Plays, ALineDriveInFrontOfTheOutfieldIsASingleWithTheBatterHeldOnFirst)
{
    const int outsBefore = g().outs;
    Hit(kLineDrive, 30, 8.3f, 8.5f);
    ASSERT_TRUE(game.RunUntil([this] { return ball().state == BallState::Held; }, 10)) << Log();
    EXPECT_GE(Since("ball", "OnGround"), 1) << "it fell in: " << Log();
    const FielderController* holder = GameSituation::Instance->FielderWithBall;
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(IsOutfielder(holder->Position)) << holder->node().name();

    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("record", "AddBasehit 1"), 1) << Log();
    EXPECT_EQ(Hits(), 1) << Log();
    EXPECT_EQ(g().outs, outsBefore);
    EXPECT_EQ(Since("state", "EndPlay"), 1) << Log();
    ASSERT_EQ(g().runners->RunnerCount(), 1);
    EXPECT_EQ(g().runners->FirstRunnerBase(), 1);
    EXPECT_EQ(GameSituation::Instance->unattendedBalls, 0);
}

}  // namespace
}  // namespace pennantry::defence_test
