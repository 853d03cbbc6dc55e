// Hits that move every runner, on the event log: a grand slam's trot and
// its skip, a ground-rule double, and a foul that sends everyone back.
#include <gtest/gtest.h>

#include <vector>

#include "league/game/player_game_stats.h"
#include "runner_fixture.h"

namespace pennantry::runner_test {
namespace {

const PlayerGameStats* Line(GameManager& g, const Player* p) { return g.matchup->GetPlayerGameStats(p); }

TEST_F(RunnerPlay, AGrandSlamTrotsEveryRunnerHomeAndCreditsTheHitter)
{
    PutOn({1, 2, 3});
    Player* hitter = g().CurrentBatter();
    Player* pitcher = g().CpuPitcher();
    ASSERT_NE(pitcher, nullptr);
    const int slams = game.session().league().achievements.grandslam;
    HitAHomeRun();
    ASSERT_TRUE(game.RunUntil([this] { return g().state == GameState::Homerun; }, 5)) << Log();
    EXPECT_EQ(rm().RunnerCount(), 4) << "the batter-runner and three on base";
    EXPECT_EQ(game.session().league().achievements.grandslam, slams + 1);
    ASSERT_TRUE(PlayEnds()) << Log();

    // Each runner crossed the plate himself, and the last run ended the play.
    EXPECT_EQ(Since("umpire", "Safe 4"), 4) << Log();
    EXPECT_EQ(Since("sound", "PlayAudioRunScored"), 4);
    EXPECT_EQ(Since("record", "AddRun top"), 4);
    EXPECT_EQ(Since("record", "AddHit top"), 1);
    EXPECT_EQ(Since("record", "AddBasehit 4"), 1);
    EXPECT_EQ(Since("state", "EndPlay"), 1);
    EXPECT_EQ(Since("state", "NewAtBat"), 0) << "the home run already brought up the next batter";
    EXPECT_EQ(g().away_score, 4);
    EXPECT_EQ(g().awayHits, 1);
    EXPECT_EQ(rm().RunnerCount(), 0);

    const PlayerGameStats* line = Line(g(), hitter);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->H, 1);
    EXPECT_EQ(line->HR, 1);
    EXPECT_EQ(line->AB, 1);
    // One for the hit and one for each run of the trot, none for the next batter.
    EXPECT_EQ(line->RBI, 5);
    const PlayerGameStats* next = Line(g(), g().CurrentBatter());
    EXPECT_TRUE(next == nullptr || next->RBI == 0);
    // The pitcher who gave it up is charged with every run of the trot.
    const PlayerGameStats* pitched = Line(g(), pitcher);
    ASSERT_NE(pitched, nullptr);
    EXPECT_EQ(pitched->ER, line->RBI);
}

TEST_F(RunnerPlay, ASkippedTrotScoresEveryRunnerAtOnce)
{
    PutOn({2});
    Player* hitter = g().CurrentBatter();
    HitAHomeRun();
    ASSERT_TRUE(game.RunUntil([this] { return g().state == GameState::Homerun; }, 5)) << Log();
    const size_t skipped = game.log().entries().size();
    g().UserContinuePlay();
    EXPECT_EQ(rm().RunnerCount(), 0);
    EXPECT_EQ(g().away_score, 2);
    EXPECT_EQ(game.log().Count("record", "AddRun top", skipped), 2) << "both at once";
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("umpire", "Safe 4"), 0) << "nobody ran home";
    EXPECT_EQ(Since("state", "EndPlay"), 1);
    EXPECT_EQ(g().away_score, 2);
    EXPECT_EQ(Line(g(), hitter)->RBI, 3);
}

TEST_F(RunnerPlay, TheReturnButtonCannotCallBackAHomeRunTrot)
{
    PutOn({1, 3});
    HitAHomeRun();
    ASSERT_TRUE(game.RunUntil([this] { return g().state == GameState::Homerun; }, 5)) << Log();
    game.Frames(30);
    ASSERT_TRUE(game.Hold(game_controls::kReturn)) << game.driver().lastError();
    for (const Runner* r : rm().runners) {
        EXPECT_EQ(r->state, RunnerState::homerun);
    }
    ASSERT_TRUE(PlayEnds()) << Log();
    game.Release();
    EXPECT_EQ(Since("umpire", "Safe 4"), 3) << Log();
    EXPECT_EQ(g().away_score, 3);
}

TEST_F(RunnerPlay, AGroundRuleDoubleMovesEveryRunnerTwoBases)
{
    PutOn({1, 2});
    const int direction = DirectionToward(0);
    const engine::Vec2 heading = Heading(direction);
    const engine::Vec2 fence =
        park().homePlate + heading * (park().FenceFeetAt(park().AngleOf(park().homePlate + heading)) / kFeetPerUnit);
    const pennantry::Launch l = LaunchVelocity(10.0f, 8.9f, static_cast<float>(direction), 8.2f);
    Launch(kFlyBall, direction, 8.9f, 10.0f, fence - heading * 1.2f - l.landingOffset);
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("overlay", "AutomaticDouble"), 1) << Log();
    EXPECT_EQ(Since("record", "AddBasehit 2"), 1) << Log();
    // The runner from second scores, the one from first stands on third and
    // the batter on second.
    EXPECT_EQ(Since("record", "AddRun top"), 1);
    EXPECT_EQ(OccupiedBases(), (std::vector<int>{2, 3}));
}

TEST_F(RunnerPlay, AFoulSendsEveryRunnerBackEvenWithTheAdvanceButtonHeld)
{
    PutOn({1, 2});
    g().strikes = 2;
    LaunchFromThePlate(kFlyBall, -60, 9.0f, 8.0f);
    ASSERT_TRUE(game.Hold(game_controls::kAdvance)) << game.driver().lastError();
    ASSERT_TRUE(game.RunUntil([this] { return g().state == GameState::Foul; }, 5)) << Log();
    ASSERT_TRUE(PlayEnds()) << Log();
    game.Release();
    EXPECT_EQ(g().strikes, 2);
    EXPECT_EQ(Since("umpire", "Foul"), 1);
    EXPECT_EQ(Since("record", "AddRun top"), 0);
    EXPECT_EQ(OccupiedBases(), (std::vector<int>{1, 2})) << "the batter-runner is gone, the others back";
}

}  // namespace
}  // namespace pennantry::runner_test
