// Runners in a play: who runs at contact, the bounce that sends the held
// runners, walks, the return button, a runner turning back by himself, a
// steal of second and where everyone stands afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runner_fixture.h"

namespace pennantry::runner_test {
namespace {

// Follows runners from contact, walk or steal to the bases they end on. The played tests mostly
// put runners on by hand, force the batted ball or the pitch, and then read each runner's state
// and the event log. PutOn and Launch both move the mark that Since counts from, so log counts
// cover only what came after the latest of them. States read straight after a launch show the
// decision at contact, before any frame has run.
TEST(RunnerSpeed, GrowsWithTheSpeedRating)
{
    struct Case {
        int rating;
        float speed;
    };
    // Ratings 0 and 11 get the speeds of 1 and 10: a rating out of range is held to the nearest
    // end.
    for (const Case c : {Case{1, 1.05f}, Case{5, 1.3f}, Case{10, 1.6f}, Case{0, 1.05f}, Case{11, 1.6f}}) {
        EXPECT_NEAR(Runner::SpeedForRating(c.rating), c.speed, 1e-6) << c.rating;
    }
}

TEST_F(RunnerPlay, WhoRunsAtContactDependsOnTheBallTheOutsAndTheForce)
{
    struct Case {
        std::vector<int> bases;
        int outs;
        int kind;
        std::vector<int> running;  // the bases whose runners run
    };
    // With fewer than two outs a grounder moves only forced runners: with first and third taken,
    // the one on first must go, while the one on third holds because second is empty. On a fly
    // ball they hold, but with two outs everyone runs, forced or not.
    const Case cases[] = {
        {{1, 2, 3}, 0, kGrounder, {1, 2, 3}},
        {{2}, 0, kGrounder, {}},
        {{1, 3}, 0, kGrounder, {1}},
        {{1, 2}, 0, kFlyBall, {}},
        {{1, 2}, 2, kFlyBall, {1, 2}},
        {{3}, 2, kLineDrive, {3}},
    };
    for (const Case& c : cases) {
        const std::string what = "case at " + std::to_string(c.bases.front()) + " with " + std::to_string(c.outs) +
                                 " outs, kind " + std::to_string(c.kind);
        PutOn(c.bases);
        // Set after PutOn, which may play on to the next pitch, and before the launch, where the
        // runners' decision depends on it.
        g().outs = c.outs;
        LaunchFromThePlate(c.kind, 20, c.kind == kGrounder ? 6.9f : 9.0f, 8.0f);
        ASSERT_EQ(rm().RunnerCount(), static_cast<int>(c.bases.size()) + 1) << what;
        // The newest runner is at the front of the list, so after contact that is the
        // batter-runner.
        EXPECT_EQ(rm().runners.front()->state, RunnerState::Run) << what << ": the batter-runner always runs";
        for (const int b : c.bases) {
            const bool runs = std::find(c.running.begin(), c.running.end(), b) != c.running.end();
            EXPECT_EQ(RunnerOn(b)->state, runs ? RunnerState::Run : RunnerState::Hold) << what << ", runner on " << b;
        }
        // Clear the field for the next case.
        rm().DestroyAllRunners();
        g().ResetGame();
        ASSERT_TRUE(PlayEnds()) << what;
    }
}

TEST_F(RunnerPlay, ARunnerAloneOnSecondHoldsAtContactAndRunsAtTheFirstBounce)
{
    // With first base empty nobody forces this runner, which is why he waits for the bounce.
    PutOn({2});
    LaunchFromThePlate(kGrounder, 20, 6.9f, 8.0f);
    Runner* r = RunnerOn(2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->state, RunnerState::Hold);
    ASSERT_TRUE(game.RunUntil([this] { return ball().state == BallState::OnGround; }, 3));
    EXPECT_EQ(r->state, RunnerState::Run);
    EXPECT_EQ(r->currentlyRunningTowards, 3);
}

TEST_F(RunnerPlay, AWalkForcesOnlyTheRunnersBehindTheBatter)
{
    struct Case {
        std::vector<int> bases;
        std::vector<int> after;
        int runs;
    };
    // The batter takes first, and a runner moves only if every base behind him is taken. A runner
    // alone on second stays there, while full bases push the one on third home for a run.
    const Case cases[] = {
        {{}, {1}, 0},
        {{2}, {1, 2}, 0},
        {{1, 3}, {1, 2, 3}, 0},
        {{1, 2, 3}, {1, 2, 3}, 1},
    };
    for (const Case& c : cases) {
        if (c.bases.empty()) {
            ASSERT_TRUE(UntilPitchable());
            // This case skips PutOn, so the log mark is moved by hand to keep the count of walks
            // to this case.
            from_ = game.log().entries().size();
        } else {
            PutOn(c.bases);
        }
        // The score carries over from case to case, so only the difference is compared.
        const int runsBefore = g().away_score;
        for (int pitch = 0; pitch < 4; ++pitch) {
            // The location is forced anew for each of the four pitches, and all four must be balls
            // to make the walk.
            game.Force("pitch.location", {99});
            ASSERT_TRUE(game.Press(game_controls::kPitch)) << game.driver().lastError();
            ASSERT_TRUE(UntilPitchable()) << Log();
        }
        const std::string what = "walk with " + std::to_string(c.bases.size()) + " on";
        EXPECT_EQ(Since("record", "Walk"), 1) << what << "\n" << Log();
        EXPECT_EQ(OccupiedBases(), c.after) << what;
        EXPECT_EQ(g().away_score - runsBefore, c.runs) << what;
        // Everyone in his lead-off on the base he reached, facing the next.
        const engine::Vec2 leadoffs[3] = {park().leadoffs[0], park().leadoffs[1], park().leadoffs[2]};
        for (const Runner* r : rm().runners) {
            EXPECT_EQ(r->state, RunnerState::Hold) << what;
            // Bases count from 1 and the lead-off spots from 0, so a runner on second is measured
            // against leadoffs[1].
            EXPECT_LT(engine::Distance(r->node().WorldPosition(), leadoffs[r->currentBase - 1]), 1e-4) << what;
            EXPECT_EQ(r->currentlyRunningTowards, r->currentBase + 1) << what;
            EXPECT_EQ(r->node().scale.x > 0, r->currentBase == 3) << what << ": facing toward home from third only";
        }
        // Without this the runners of one case would still be on base in the next.
        rm().DestroyAllRunners();
    }
}

TEST_F(RunnerPlay, TheReturnButtonDoesNotTurnTheRunnerFromFirstBackAheadOfTheBatterRunner)
{
    PutOn({1});
    Runner* fromFirst = RunnerOn(1);
    LaunchFromThePlate(kGrounder, 20, 6.9f, 8.0f);
    Runner* batterRunner = rm().runners.front();
    // Gives both runners time to leave their bases before the button is held.
    game.Frames(20);
    ASSERT_TRUE(game.Hold(game_controls::kReturn)) << game.driver().lastError();
    EXPECT_EQ(fromFirst->state, RunnerState::Run);
    EXPECT_EQ(fromFirst->currentlyRunningTowards, 2);
    EXPECT_EQ(batterRunner->state, RunnerState::GoBack);
    game.Release();
}

// The runner on first holds on a line drive with fewer than two outs, so the base the
// batter-runner is heading for stays occupied. Two frames are enough for him to notice and turn
// back, with no button pressed.
TEST_F(RunnerPlay, ARunnerHeadingForABaseWhereAnotherStandsHeldTurnsBack)
{
    PutOn({1});
    LaunchFromThePlate(kLineDrive, 20, 9.0f, 8.0f);
    ASSERT_EQ(RunnerOn(1)->state, RunnerState::Hold) << "a line drive: the runner on first holds";
    Runner* batterRunner = rm().runners.front();
    game.Frames(2);
    EXPECT_EQ(batterRunner->state, RunnerState::GoBack);
    EXPECT_TRUE(batterRunner->goingBack);
}

TEST_F(RunnerPlay, ARunnerStealsSecondWithThePitch)
{
    PutOn({1});
    Runner* r = RunnerOn(1);
    Player* runner = r->player;
    // The steal is ordered before the pitch; the game enters the Steal state only once the pitch
    // has been thrown.
    ASSERT_TRUE(game.Press(game_controls::kStealFromFirst)) << game.driver().lastError();
    EXPECT_TRUE(rm().runnersAreStealing);
    // The forced pitch counts as a ball, so the batter stays at the plate and the count at the end
    // is one ball.
    game.Force("pitch.location", {99});
    ASSERT_TRUE(game.Press(game_controls::kPitch)) << game.driver().lastError();
    ASSERT_TRUE(game.RunUntil([this] { return g().state == GameState::Steal; }, 5)) << Log();
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("umpire", "Safe 2"), 1) << Log();
    EXPECT_EQ(Since("record", "StolenBase"), 1) << Log();
    EXPECT_EQ(g().matchup->GetPlayerGameStats(runner)->SB, 1);
    EXPECT_EQ(OccupiedBases(), std::vector<int>{2});
    // PlayEnds runs on until the next pitch can be thrown, by which time the runner has taken his
    // lead-off from second.
    EXPECT_LT(engine::Distance(r->node().WorldPosition(), park().leadoffs[1]), 1e-4);
    EXPECT_FALSE(rm().runnersAreStealing) << "the steal is called off at the next pitch";
    EXPECT_EQ(g().balls, 1);
}

}  // namespace
}  // namespace pennantry::runner_test
