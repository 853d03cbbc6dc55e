// A fly ball off the foul pole is a home run even when a fielder takes it on
// its way down: nobody is out and the batter trots home to end the play.
#include <gtest/gtest.h>

#include "plays_fixture.h"

namespace pennantry::defence_test {
namespace {

class TakenWithoutAnOut : public Plays {};

TEST_F(TakenWithoutAnOut, AFlyBallOffThePoleIsAHomeRunEvenWhenTheLeftFielderTakesItComingDown)
{
    const int outsBefore = g().outs;
    const int runsBefore = g().away_score;
    // Down the left-field line, just high enough to meet the pole in the air
    // and drop by it, where the left fielder has run.
    Hit(kFlyBall, -45, 8.7f, 9.25f);
    ASSERT_TRUE(PlayEnds()) << Log();
    ASSERT_EQ(Since("sound", "PlayMetalPipe"), 1) << Log();
    const int pipe = game.log().Find("sound", "PlayMetalPipe", from_);
    EXPECT_GE(game.log().Find("sound", "PlayAudioCatchBall", static_cast<size_t>(pipe)), 0) << Log();
    EXPECT_EQ(Since("sound", "PlayAudioOut"), 0) << Log();
    EXPECT_EQ(g().outs, outsBefore);
    EXPECT_EQ(g().away_score, runsBefore + 1);
    EXPECT_EQ(Since("state", "EndPlay"), 1) << Log();
}

}  // namespace
}  // namespace pennantry::defence_test
