// How a played game ends: the walk-off, the derby on a tie, the saves.
#include <gtest/gtest.h>

#include "field/game/game_fixture.h"
#include "league/game/sim_odds.h"

namespace pennantry::game_test {
namespace {

// Brings a six-inning game with the user at home to the bottom of the sixth through quiet halves,
// then finishes it with pitches or direct calls to the manager, and checks the score, the league's
// matchup and the event log. The constructor opens the game, so a test starts with the CPU at bat
// in the first. Forced draws must be queued before the step that uses them: the CPU's derby total
// is forced before the strikeouts that leave the game tied. In the derby, five calls to DerbyOut
// close the user's turn.
class GameEndings : public GameTest {
protected:
    GameEndings() : GameTest(Setup(true)) { harness->Open(); }

    int RecordEntriesAfter(int index)
    {
        int n = 0;
        const auto& e = log().entries();
        // An index of -1 comes to 0 after the cast and the + 1, so the whole log is counted; any
        // index from 0 up leaves out its own entry.
        for (size_t k = static_cast<size_t>(index) + 1; k < e.size(); ++k) {
            n += e[k].kind == "record" ? 1 : 0;
        }
        return n;
    }
};

TEST_F(GameEndings, AWalkOffClosesTheRecordOnceAndLoadsThePostGameOnce)
{
    ToTheLastBottomHalf();
    for (int k = 0; k < 3; ++k) {
        Walk();
    }
    // The walks have loaded the bases. Three balls here leave the count one short, so the next
    // ball forces in the winning run after the listener is in place.
    for (int k = 0; k < 3; ++k) {
        PitchAndWait(false);
    }
    // Further runs and requests in the frame of the walk-off change nothing.
    int finalHome = -1;
    // The listener runs while EndGame is being announced, so its run and its second request arrive
    // inside the first one. Starting finalHome at -1 makes the later check for 1 prove that the
    // listener ran.
    auto sub = GameManager::OnGameStateChanged.Subscribe([&](GameState s) {
        if (s == GameState::EndGame) {
            g().AddRun();
            g().UpdateGameState(GameState::EndGame);
            finalHome = g().home_score;
        }
    });
    Pitch(false);
    harness->Frames(120);
    EXPECT_EQ(finalHome, 1);
    EXPECT_TRUE(harness->Finished());
    EXPECT_EQ(log().Count("record", "EndGame"), 1);
    EXPECT_EQ(log().Count("scene", "PostGame"), 1);
    EXPECT_EQ(log().Count("state", "EndGame"), 1);
    EXPECT_EQ(RecordEntriesAfter(log().Find("record", "EndGame")), 0) << log().Text();
    const Matchup& m = league.pny.matchup;
    EXPECT_EQ(m.homeRuns, 1);
    EXPECT_EQ(m.awayRuns, 0);
    EXPECT_EQ(m.homeInnings[5].runs, 1);
}

TEST_F(GameEndings, ATieGoesToTheDerbyAndTwoHomeRunsWinIt)
{
    ToTheLastBottomHalf();
    harness->Force("game.cpuDerby", {1});
    StrikeOutTheSide();
    EXPECT_TRUE(g().homerunderby);
    EXPECT_EQ(log().Count("state", "EndGame"), 0) << "not announced while tied";
    EXPECT_EQ(g().cpuDerby, 1);
    EXPECT_EQ(league.pny.matchup.derbyAwayRuns, 1);
    for (engine::Node* f : g().fielders) {
        EXPECT_FALSE(f->activeSelf());
    }
    // A take ends at once: no wait, no count.
    UntilPitchable();
    const int64_t thrown = Now();
    // Both states are asked for in one frame, so the 420 ticks measured below are the wait of the
    // end of play alone, without the 90 ticks that a call takes outside the derby.
    g().UpdateGameState(GameState::MidPitch);
    g().UpdateGameState(GameState::PostPitch);
    EXPECT_EQ(g().state, GameState::EndPlay);
    EXPECT_EQ(g().balls, 0);
    UntilPitchable();
    EXPECT_EQ(Now() - thrown, 420);
    // A run asked for past the last inning has no cell in the line score.
    ASSERT_EQ(g().inning, 7);
    g().AddRun();
    EXPECT_EQ(league.pny.matchup.homeInnings.size(), 6u);
    EXPECT_EQ(league.pny.matchup.awayInnings.size(), 6u);
    for (const Inning& row : league.pny.matchup.awayInnings) {
        EXPECT_EQ(row.runs, 0);
    }
    // Clears the away score after the stray AddRun, so that the final 1-0 can come only from the
    // derby.
    g().away_score = 0;
    // One home run is level with the CPU's 1 and play goes on. The second makes it 2-1, which is
    // worth a single run in the game's score.
    g().AddDerbyHr();
    EXPECT_FALSE(g().gameOver());
    g().AddDerbyHr();
    EXPECT_TRUE(g().gameOver());
    EXPECT_EQ(g().home_score, 1);
    EXPECT_EQ(g().away_score, 0);
    EXPECT_EQ(league.pny.matchup.derbyHomeRuns, 2);
    EXPECT_TRUE(league.pny.matchup.derby);
    EXPECT_EQ(log().Count("state", "EndGame"), 1);
}

TEST_F(GameEndings, ALevelDerbyStartsOverWithTwoNewDraws)
{
    ToTheLastBottomHalf();
    // The tie takes the 0. Five outs without a home run leave the derby level at 0-0, and starting
    // over takes both the 3 and the 5; the last draw stands as the CPU's total.
    harness->Force("game.cpuDerby", {0, 3, 5});
    StrikeOutTheSide();
    ASSERT_EQ(g().cpuDerby, 0);
    for (int k = 0; k < 5; ++k) {
        g().DerbyOut();
    }
    EXPECT_EQ(log().Count("record", "derby CPU 3"), 1);
    EXPECT_EQ(g().cpuDerby, 5);
    EXPECT_EQ(g().derbyOuts, 0);
    EXPECT_FALSE(g().gameOver());
    for (int k = 0; k < 5; ++k) {
        g().DerbyOut();
    }
    EXPECT_TRUE(g().gameOver());
    EXPECT_EQ(g().away_score, 1) << "the CPU's derby lead wins by one run";
    EXPECT_EQ(league.pny.matchup.derbyAwayRuns, 5);
    EXPECT_EQ(league.pny.matchup.derbyHomeRuns, 0);
}

TEST_F(GameEndings, ABlownSaveIsNoSaveWhenTheCpuWinsAfterAll)
{
    // The CPU leads 1-0 into the bottom of the last inning: its leadoff
    // hitter's home run in the first.
    const Player& leadoff = *league.pny.matchup.awayTeam->lineup[0];
    harness->Force("sim.walk", {99});
    harness->Force("sim.hit", {0});
    // A draw one below the sum of the weights falls at the far end of the hit kinds, which is the
    // home run that the score of 1 confirms.
    harness->Force("sim.hitKind", {sim_odds::WeightsForBatter(leadoff.hit, leadoff.power, leadoff.speed).Total() - 1.0});
    ASSERT_TRUE(harness->Press(game_controls::kSim));
    ASSERT_EQ(g().away_score, 1);
    for (int inning = 1; inning <= 6; ++inning) {
        SimQuietHalf();
        if (inning < 6) {
            StrikeOutTheSide();
        }
    }
    ASSERT_TRUE(g().saveOpp) << "the CPU's save chance in the last inning";
    // Three walks fill the bases and the fourth forces in the tying run.
    for (int k = 0; k < 4; ++k) {
        Walk();
    }
    ASSERT_EQ(g().home_score, 1);
    EXPECT_FALSE(g().saveOpp) << "blown";
    harness->Force("game.cpuDerby", {1});
    StrikeOutTheSide();
    ASSERT_TRUE(g().homerunderby);
    for (int k = 0; k < 5; ++k) {
        g().DerbyOut();
    }
    ASSERT_TRUE(g().gameOver());
    // One run from the first inning and one for winning the derby 1-0.
    EXPECT_EQ(g().away_score, 2);
    const PlayerGameStats* line = league.pny.matchup.GetPlayerGameStats(pitcher.player.get());
    EXPECT_EQ(line->BS, 1);
    EXPECT_EQ(line->SV, 0);
    EXPECT_EQ(log().Count("record", "SavedGame CPU"), 0);
}

}  // namespace
}  // namespace pennantry::game_test
