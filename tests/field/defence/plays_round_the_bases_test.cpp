// Plays round the bases, on the event log: a fast batter sent round on a
// drive off the wall, out at home or, when the throw home gets by, home
// himself for an inside-the-park home run; a grounder taken behind the
// mound still thrown; and a tag at second, drawn.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "field/game/game_scene.h"
#include "field/runners/runner.h"
#include "league/game/player_game_stats.h"
#include "plays_fixture.h"

namespace pennantry::defence_test {
namespace {

class RoundTheBases : public Plays {
protected:
    // A drive off the right-centre wall, relayed home; the batter, fast,
    // keeps running with the advance button held.
    void DriveOffTheWall()
    {
        ASSERT_TRUE(game.RunUntil([this] { return g().PitchAllowed(); }, 30));
        hitter_ = g().CurrentBatter();
        hitter_->speed = 8;
        Hit(kLineDrive, 12, 8.3f, 9.5f);
        ASSERT_TRUE(game.Hold(game_controls::kAdvance)) << game.driver().lastError();
    }
    bool ThrowHomeInFlight()
    {
        const engine::Node* home = &F(FielderPosition::Catcher).node();
        return game.RunUntil([&] { return ball().state == BallState::Thrown && Throw::Instance->target == home; }, 10);
    }
    const PlayerGameStats& HitterLine() { return *game.session().league().matchup.GetPlayerGameStats(hitter_); }

    Player* hitter_ = nullptr;
};

TEST_F(RoundTheBases, TheCatcherWithTheBallOnThePlateTagsTheRunnerOutThoughThePitcherRanAcrossIt)
{
    const int outsBefore = g().outs;
    DriveOffTheWall();
    ASSERT_TRUE(ThrowHomeInFlight()) << Log();
    ASSERT_TRUE(PlayEnds()) << Log();
    game.Release();
    EXPECT_EQ(Since("umpire", "Out 4"), 1) << Log();
    EXPECT_EQ(Since("record", "InsideTheParkHomer"), 0) << Log();
    EXPECT_EQ(Since("record", "AddRun top"), 0) << Log();
    ExpectOneOutAndNoHit(outsBefore);
}

TEST_F(RoundTheBases, AnInsideTheParkHomeRunScoresTheBatterWithNoAtBatAndNoTeamHit)
{
    DriveOffTheWall();
    ASSERT_TRUE(ThrowHomeInFlight()) << Log();
    // The catcher is pulled off the plate as the ball comes in: it gets by.
    FielderController& c = F(FielderPosition::Catcher);
    c.node().SetWorldPosition(c.Where() + engine::Vec2{0.6f, -0.3f});
    c.UpdateFielderState(FielderState::Idle, FielderSubState::none);
    // He goes round: every base on the way, then home.
    std::vector<int> touched;
    const Runner* runner = RunnerManager::Instance->runners.front();
    ASSERT_TRUE(game.RunUntil(
        [&] {
            if (RunnerManager::Instance->runners.empty()) {
                return true;
            }
            if (touched.empty() || touched.back() != runner->currentBase) {
                touched.push_back(runner->currentBase);
            }
            return false;
        },
        30))
        << Log();
    ASSERT_TRUE(PlayEnds()) << Log();
    game.Release();
    EXPECT_EQ(touched, (std::vector<int>{3})) << "he was past second when the throw came home";
    EXPECT_EQ(Since("record", "ErrorCommitted"), 1) << Log();
    EXPECT_EQ(Since("record", "InsideTheParkHomer"), 1) << Log();
    EXPECT_EQ(Since("umpire", "Safe 4"), 1) << Log();
    EXPECT_EQ(Since("record", "AddRun top"), 1) << Log();
    EXPECT_EQ(g().away_score, 1);
    // The hit and the home run are his, the run batted in too; no at-bat,
    // and no hit on the line score.
    EXPECT_EQ(HitterLine().H, 1);
    EXPECT_EQ(HitterLine().HR, 1);
    EXPECT_EQ(HitterLine().AB, 0);
    EXPECT_EQ(HitterLine().RBI, 1);
    EXPECT_EQ(Since("record", "AddHit top"), 0) << Log();
    EXPECT_EQ(g().awayHits, 0);
    // The next batter is up.
    EXPECT_EQ(Since("state", "NewAtBat"), 1) << Log();
    EXPECT_NE(g().CurrentBatter(), hitter_);
    EXPECT_EQ(g().runners->RunnerCount(), 0);
}

TEST_F(RoundTheBases, AGrounderTakenBehindTheMoundIsStillThrown)
{
    // The shortstop takes it where the infield's zone ends: the ball hidden
    // in his glove leaves the zone, and he must not be sent to the relay
    // spot with his throw lost.
    Hit(kGrounder, 0, 6.0f, 10.5f);
    ASSERT_TRUE(game.RunUntil([this] { return F(FielderPosition::Shortstop).hasBall; }, 5)) << Log();
    ASSERT_TRUE(game.RunUntil([this] { return ball().state == BallState::Thrown; }, 1)) << Log();
    EXPECT_EQ(Throw::Instance->thrower, &F(FielderPosition::Shortstop).node());
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("state", "EndPlay"), 1) << Log();
}

TEST_F(RoundTheBases, ABatterStretchingASingleIsTaggedOutAtSecondAndItIsDrawn)
{
    const int outsBefore = g().outs;
    ASSERT_TRUE(game.RunUntil([this] { return g().PitchAllowed(); }, 30));
    g().CurrentBatter()->speed = 1;
    Hit(kLineDrive, -14, 8.4f, 9.5f);
    ASSERT_TRUE(game.Hold(game_controls::kAdvance)) << game.driver().lastError();
    // The throw beats him to second, where the fielder waits with the ball.
    const Runner* runner = RunnerManager::Instance->runners.front();
    const engine::Vec2 bag = GetBallpark(1).secondBase;
    const auto waitingAtSecond = [&] {
        for (const FielderPosition p : {FielderPosition::Second, FielderPosition::Shortstop}) {
            if (F(p).hasBall && F(p).state == FielderState::Tag) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(game.RunUntil(
        [&] {
            return RunnerManager::Instance->runners.empty() ||
                   (waitingAtSecond() && engine::Distance(runner->node().WorldPosition(), bag) < 0.4f);
        },
        10))
        << Log();
    ASSERT_FALSE(RunnerManager::Instance->runners.empty()) << Log();
    Shot("tag_at_second");
    ASSERT_TRUE(PlayEnds()) << Log();
    game.Release();
    EXPECT_EQ(Since("umpire", "Out 2"), 1) << Log();
    ExpectOneOutAndNoHit(outsBefore);
}

}  // namespace
}  // namespace pennantry::defence_test
