// Whole plays on the field, told by the event log: batted balls launched
// with forced draws from where the bat meets the pitch, fielded, thrown and
// ended by the defence.
#include <gtest/gtest.h>

#include "league/game/player_game_stats.h"
#include "plays_fixture.h"

namespace pennantry::defence_test {
namespace {

TEST_F(Plays, AGroundBallToSecondIsFieldedAndThrownToFirstForTheOut)
{
    const int outsBefore = g().outs;
    // A ground ball's launch angle turns its side: toward -18 it goes right.
    Hit(kGrounder, -18, 6.0f, 10.0f);
    // The right side's ground-ball roles.
    EXPECT_EQ(F(FielderPosition::Second).state, FielderState::RunToBall);
    EXPECT_EQ(F(FielderPosition::First).state, FielderState::RunToBase);
    EXPECT_EQ(F(FielderPosition::Shortstop).state, FielderState::RunToBase);
    EXPECT_EQ(F(FielderPosition::Third).state, FielderState::RunToBase);
    EXPECT_EQ(F(FielderPosition::Pitcher).state, FielderState::RunToPosition);
    EXPECT_EQ(F(FielderPosition::Catcher).state, FielderState::RunToBase);
    ASSERT_TRUE(game.RunUntil([this] { return ball().state == BallState::Thrown; }, 5)) << Log();
    EXPECT_EQ(Throw::Instance->thrower, &F(FielderPosition::Second).node());
    EXPECT_EQ(Throw::Instance->target, &F(FielderPosition::First).node());
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("umpire", "Out 1"), 1) << Log();
    ExpectOneOutAndNoHit(outsBefore);
}

TEST_F(Plays, AFlyBallCaughtIsAnOutWithNoThrowAndNoHit)
{
    const int outsBefore = g().outs;
    Hit(kFlyBall, 0, 9.0f, 10.0f);
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("ball", "OnGround"), 0) << Log();
    // Called by the catch and again by the recorded out.
    EXPECT_EQ(Since("sound", "PlayAudioOut"), 2) << Log();
    ExpectOneOutAndNoHit(outsBefore);
}

TEST_F(Plays, ALineDriveIntoTheGapIsAHitAndTheBallComesBackIn)
{
    Hit(kLineDrive, -14, 8.4f, 9.5f);
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Hits(), 1) << Log();
    EXPECT_GE(Since("ball", "Held"), 1) << Log();
    EXPECT_EQ(Since("state", "EndPlay"), 1) << Log();
    EXPECT_EQ(GameSituation::Instance->unattendedBalls, 0);
}


TEST_F(Plays, AThrowInFlightAndTheCloseCallAtFirstAreDrawn)
{
    Hit(kGrounder, -18, 6.0f, 10.0f);
    ASSERT_TRUE(game.RunUntil(
        [this] { return ball().state == BallState::Thrown && Throw::Instance->GetArcPoint() > 0.45f; }, 10))
        << Log();
    Shot("throw_in_flight");
    // The ball a stride from the first baseman's glove, the runner at the bag.
    ASSERT_TRUE(game.RunUntil(
        [this] { return ball().state != BallState::Thrown || Throw::Instance->GetArcPoint() > 0.85f; }, 5))
        << Log();
    ASSERT_EQ(ball().state, BallState::Thrown) << Log();
    ASSERT_EQ(g().runners->RunnerCount(), 1) << "the batter-runner still on his way";
    Shot("close_play_at_first");
    ASSERT_TRUE(game.RunUntil([this] { return F(FielderPosition::First).hasBall; }, 5)) << Log();
}


TEST_F(Plays, AGroundBallWithARunnerOnFirstIsTurnedIntoADoublePlay)
{
    RunnerOnFirst();
    const int outsBefore = g().outs;
    // A slow batter: the relay beats him to first.
    g().CurrentBatter()->speed = 1;
    Hit(kGrounder, -18, 6.0f, 10.0f);
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("umpire", "Out 2"), 1) << Log();
    EXPECT_EQ(Since("umpire", "Out 1"), 1) << Log();
    EXPECT_EQ(g().outs, outsBefore + 2) << Log();
    EXPECT_EQ(Hits(), 0) << Log();
    EXPECT_EQ(g().runners->RunnerCount(), 0);
}

TEST_F(Plays, AThrowPastTheFirstBasemanIsOneErrorAndTheBallIsChasedDown)
{
    Hit(kGrounder, -18, 6.0f, 10.0f);
    ASSERT_TRUE(game.RunUntil([this] { return ball().state == BallState::Thrown; }, 5)) << Log();
    // The first baseman steps off the line as the ball leaves the hand.
    FielderController& first = F(FielderPosition::First);
    first.node().SetWorldPosition(first.Where() + engine::Vec2{0.6f, -0.6f});
    first.UpdateFielderState(FielderState::Idle, FielderSubState::none);
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("record", "ErrorCommitted"), 1) << Log();
    EXPECT_GE(Since("ball", "Held"), 2) << Log();
}


TEST_F(Plays, AFlyBallCaughtSendsTheRunnerBackToTagUpAndTheDefenceWaitsForHim)
{
    RunnerOnFirst();
    const int outsBefore = g().outs;
    Hit(kFlyBall, 0, 9.0f, 10.0f);
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("ball", "OnGround"), 0) << Log();
    EXPECT_EQ(g().outs, outsBefore + 1) << Log();
    EXPECT_EQ(Hits(), 0) << Log();
    EXPECT_EQ(g().runners->RunnerCount(), 1);
    EXPECT_EQ(g().runners->FirstRunnerBase(), 1);
}


TEST_F(Plays, WithTwoOutsABallInTheGapIsThrownAheadOfTheRunnerOrToTheRelayMan)
{
    ASSERT_TRUE(game.RunUntil([this] { return g().PitchAllowed(); }, 30));
    g().outs = 2;
    Hit(kLineDrive, -14, 8.4f, 9.5f);
    ASSERT_TRUE(game.RunUntil([this] { return ball().state == BallState::Thrown; }, 10)) << Log();
    const engine::Node* thrower = Throw::Instance->thrower;
    const engine::Node* target = Throw::Instance->target;
    ASSERT_TRUE(thrower == &F(FielderPosition::Left).node() || thrower == &F(FielderPosition::Center).node())
        << Log();
    // The relay man stands short of three quarters of the way to third: the
    // throw goes past him, to the base ahead of the batter-runner.
    EXPECT_EQ(target, &F(FielderPosition::Third).node()) << thrower->name() << " to " << target->name();
    EXPECT_TRUE(F(FielderPosition::Shortstop).isCutoff);
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Hits(), 1) << Log();
    EXPECT_EQ(GameSituation::Instance->unattendedBalls, 0);
}


TEST_F(Steals, ASlowRunnerIsThrownOutAtSecondByTheCatcher)
{
    const int outsBefore = g().outs;
    StealSecond(1);
    EXPECT_EQ(Since("state", "Steal"), 1) << Log();
    EXPECT_GE(Since("ball", "Thrown"), 2) << Log();  // the pitch, the catcher's throw
    EXPECT_EQ(Since("umpire", "Out 2"), 1) << Log();
    EXPECT_EQ(Since("record", "StolenBase"), 0) << Log();
    EXPECT_EQ(g().outs, outsBefore + 1) << Log();
    EXPECT_EQ(g().runners->RunnerCount(), 0);
}

TEST_F(Steals, AFastRunnerBeatsTheCatchersThrowForAStolenBase)
{
    const int outsBefore = g().outs;
    StealSecond(10);
    EXPECT_EQ(Since("state", "Steal"), 1) << Log();
    const int safe = game.log().Find("umpire", "Safe 2", from_);
    ASSERT_GE(safe, 0) << Log();
    // He was in before the throw came down at second.
    const int steal = game.log().Find("state", "Steal", from_);
    const int thrown = game.log().Find("ball", "Thrown", static_cast<size_t>(steal));
    ASSERT_GE(thrown, 0) << Log();
    EXPECT_GT(game.log().Find("ball", "Caught", static_cast<size_t>(thrown)), safe) << Log();
    EXPECT_EQ(Since("record", "StolenBase"), 1) << Log();
    EXPECT_EQ(Since("umpire", "Out 2"), 0) << Log();
    EXPECT_EQ(Since("record", "AtBatRegistered"), 0) << Log();
    EXPECT_EQ(Since("state", "EndPlay"), 1) << Log();
    EXPECT_EQ(g().outs, outsBefore);
    ASSERT_EQ(g().runners->RunnerCount(), 1);
    EXPECT_EQ(g().runners->FirstRunnerBase(), 2);
    const PlayerGameStats* line = game.session().league().matchup.GetPlayerGameStats(runnerOnFirst_);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->SB, 1);
}

}  // namespace
}  // namespace pennantry::defence_test
