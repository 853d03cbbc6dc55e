// A foul fly caught in the air, on the event log: the out stands, the play
// ends half a second after the catch as a foul that comes down does, only
// the batter's own runner leaves the field, and the next batter comes up
// with a fresh count.
#include <gtest/gtest.h>

#include "plays_fixture.h"

namespace pennantry::defence_test {
namespace {

TEST_F(Plays, AFoulFlyCaughtIsAnOutAndThePlayEndsAsALandedFoulDoes)
{
    RunnerOnFirst();
    const int outsBefore = g().outs;
    const Player* hitter = g().CurrentBatter();
    // A high fly that drifts foul beyond third and comes down where the
    // fielders get under it.
    Hit(kFlyBall, -50.5f, 9.1f, 9.5f);
    ASSERT_TRUE(PlayEnds()) << Log();

    const int foul = game.log().Find("state", "Foul", from_);
    ASSERT_GE(foul, 0) << Log();
    const int caught = game.log().Find("ball", "Caught", static_cast<size_t>(foul));
    ASSERT_GE(caught, 0) << Log();
    EXPECT_EQ(Since("ball", "OnGround"), 0) << "taken before it came down: " << Log();
    const int end = game.log().Find("overlay", "FreezeInput", static_cast<size_t>(caught));
    ASSERT_GE(end, 0) << Log();
    const auto& e = game.log().entries();
    EXPECT_EQ(e[static_cast<size_t>(end)].tick - e[static_cast<size_t>(caught)].tick, 300) << Log();
    EXPECT_EQ(Since("state", "EndPlay"), 1) << Log();

    // One out, charged to the batter as an at-bat; no hit.
    EXPECT_EQ(g().outs, outsBefore + 1);
    // The catch calls the out and the recorded out calls it again.
    EXPECT_EQ(Since("sound", "PlayAudioOut"), 2) << Log();
    EXPECT_EQ(Since("record", "AtBatRegistered"), 1) << Log();
    EXPECT_EQ(Hits(), 0) << Log();
    // The runner on first is still there; the next batter is up, at 0-0.
    ASSERT_EQ(g().runners->RunnerCount(), 1);
    EXPECT_EQ(g().runners->FirstRunnerBase(), 1);
    EXPECT_NE(g().CurrentBatter(), hitter);
    EXPECT_EQ(g().strikes, 0);
    EXPECT_EQ(g().balls, 0);
    // Nothing is left waiting.
    EXPECT_EQ(g().state, GameState::PrePitch);
    EXPECT_EQ(g().PendingWaits(), 0);
}

}  // namespace
}  // namespace pennantry::defence_test
