/*
 * Checks how a Matchup books hits, runs, walks, steals and errors into player lines, inning rows,
 * milestones and manager totals. Two modes are compared: a simulated game opened with SimInit,
 * where the caller passes the side and inning, and a played game opened with Init, where a fake
 * set of hooks supplies the half and inning. The fixture makes the home side the user's team, so
 * home events in a played game also reach the user's totals. Player lines must exist before
 * anything is read from them, so a game is set up first.
 */
#include "league/game/matchup.h"

#include <gtest/gtest.h>

#include "league/game/played_game_hooks.h"
#include "support/sim_fixture.h"

namespace pennantry {
namespace {

using test::SimLeague;

// A played game that is running, at a chosen half and inning, counting calls.
struct FakePlayedGame : PlayedGameHooks {
    bool Running() const override { return true; }
    Inn Half() const override { return half; }
    int CurrentInning() const override { return inning; }
    void AddFieldingError() override { ++fieldingErrors; }
    void SetBatter(Player* b) override { batter = b; }

    Inn half = Inn::top;
    int inning = 1;
    int fieldingErrors = 0;
    Player* batter = nullptr;
};

// Shared league with the user's team at home and, through StartPlayedGame, a running game at a
// chosen half and inning.
struct MatchupTest : ::testing::Test {
    void SetUp() override
    {
        home = &league.team(0);
        away = &league.team(1);
        league.pny.userTeam = home;
        m.homeTeam = home;
        m.awayTeam = away;
    }
    // The hooks are reached through a global pointer while the fake lives in the fixture, so the
    // pointer must be cleared before the fixture is destroyed.
    void TearDown() override { SetPlayedGameHooks(nullptr); }

    // Sets the half and inning before the hooks are installed, so code that asks the hooks already
    // sees the chosen position. Day 0 gives rotation[0] a line for each side, which Starter relies
    // on.
    void StartPlayedGame(Inn half, int inning)
    {
        game.half = half;
        game.inning = inning;
        SetPlayedGameHooks(&game);
        m.Init(0);
    }
    Player* Batter(Team& t, int i = 0) { return t.hitters[static_cast<size_t>(i)].get(); }
    Player* Starter(Team& t) { return t.rotation[0].get(); }
    // Dereferences the lookup without a check, so use it only for a player who has a line. A
    // player without one gives nullptr.
    PlayerGameStats& Line(const Player* p) { return *m.GetPlayerGameStats(p); }

    SimLeague league;
    // Bound to a member of league, so league must stay declared above it: members are initialised
    // in declaration order.
    Matchup& m = league.pny.matchup;
    FakePlayedGame game;
    Team* home = nullptr;
    Team* away = nullptr;
};

TEST_F(MatchupTest, SetUpGivesLinesToTheHittersAndTheDaysStarters)
{
    // Day 1 picks rotation[1] on both sides, which makes 9 + 9 hitters + 2 starters = 20 lines.
    // The first starter of the rotation gets none.
    m.SimInit(home, away, 1);
    EXPECT_EQ(m.PlayerStats.size(), 20u);
    EXPECT_EQ(m.PlayerStats.begin()->player, home->hitters[0]);
    EXPECT_EQ(Line(home->rotation[1].get()).pos, position::pitcher);
    EXPECT_EQ(Line(Batter(*away, 8)).pos, position::batter);
    EXPECT_EQ(m.GetPlayerGameStats(home->rotation[0].get()), nullptr);
    EXPECT_EQ(m.homeInnings.size(), 9u);
    EXPECT_TRUE(m.cpuGame);
    EXPECT_EQ(m.derbyAwayRuns, 0);

    m.AddInitRpStats(home->bullpen[0]);
    Line(home->bullpen[0].get()).K = 3;
    // Adding the same reliever a second time must keep his existing line, so the 3 strikeouts
    // survive.
    m.AddInitRpStats(home->bullpen[0]);
    EXPECT_EQ(Line(home->bullpen[0].get()).K, 3);
}

TEST_F(MatchupTest, InitStartsAPlayedGameWithoutDerbyTotals)
{
    // A flag left over from an earlier derby has to be cleared by Init. Both derby totals become
    // -1 in a played game, whereas SimInit starts them at 0.
    m.derby = true;
    StartPlayedGame(Inn::top, 1);
    EXPECT_FALSE(m.cpuGame);
    EXPECT_FALSE(m.derby);
    EXPECT_EQ(m.derbyHomeRuns, -1);
    EXPECT_EQ(m.derbyAwayRuns, -1);
    EXPECT_EQ(m.cpuTeam, away);
}

TEST_F(MatchupTest, ASingleInAPlayedGameCountsForTheBatterPitcherAndManager)
{
    StartPlayedGame(Inn::bottom, 2);
    // The second argument is the number of bases. The inning from the hooks is 2, so the hit lands
    // in row index 1 of the batting side.
    m.AddBasehit(Inn::bottom, 1, Batter(*home), Starter(*away));
    EXPECT_EQ(m.homeInnings[1].hits, 1);
    EXPECT_EQ(m.awayInnings[1].hits, 0);
    EXPECT_EQ(Line(Batter(*home)).H, 1);
    EXPECT_EQ(Line(Starter(*away)).H, 1);
    EXPECT_EQ(Line(Batter(*home)).doubles + Line(Batter(*home)).HR, 0);
    EXPECT_EQ(league.pny.GM.hits, 1);
    EXPECT_EQ(league.pny.GM.doubles + league.pny.GM.triples + league.pny.GM.homers, 0);

    // Four bases are a home run, which is also a hit, so the pitcher's hits go from 1 to 2.
    m.AddBasehit(Inn::bottom, 4, Batter(*home), Starter(*away));
    EXPECT_EQ(Line(Batter(*home)).HR, 1);
    EXPECT_EQ(Line(Starter(*away)).HR, 1);
    EXPECT_EQ(Line(Starter(*away)).H, 2);
}

TEST_F(MatchupTest, NextBatterWrapsAndStandsStillInTheDerby)
{
    StartPlayedGame(Inn::top, 1);
    // Index 8 is the ninth and last place, so the next batter is index 0 and the hooks are handed
    // lineup[0].
    m.awaylineupIndex = 8;
    m.NextBatter(Inn::top);
    EXPECT_EQ(m.awaylineupIndex, 0);
    EXPECT_EQ(game.batter, away->lineup[0].get());
    // Emptied so that a call to SetBatter during the derby would show up.
    game.batter = nullptr;
    m.derby = true;
    m.NextBatter(Inn::top);
    EXPECT_EQ(m.awaylineupIndex, 0);
    EXPECT_EQ(game.batter, nullptr);
}

TEST_F(MatchupTest, NextBatterSetsNoBatterOutsideAPlayedGame)
{
    // No hooks are installed here. The order still moves on from 0 to 1, but there is no played
    // game to tell about the batter.
    m.Init(0);
    m.NextBatter(Inn::bottom);
    EXPECT_EQ(m.homelineupIndex, 1);
    EXPECT_EQ(game.batter, nullptr);
}

TEST_F(MatchupTest, AStolenBaseInASimulatedGameTouchesNoMilestoneOrManager)
{
    m.SimInit(home, away, 0);
    m.StolenBase(Batter(*away));
    EXPECT_EQ(Line(Batter(*away)).SB, 1);
    EXPECT_EQ(league.pny.achievements.stolenBasesPG_5, 0);
    EXPECT_EQ(league.pny.GM.sb, 0);

    // The same event in a played game, now by a hitter of the user's team, raises both the
    // milestone and the manager total.
    StartPlayedGame(Inn::bottom, 1);
    m.StolenBase(Batter(*home));
    EXPECT_EQ(league.pny.achievements.stolenBasesPG_5, 1);
    EXPECT_EQ(league.pny.GM.sb, 1);
}

TEST_F(MatchupTest, AWalkInThePlayedDerbyCountsForTheMilestoneButAddsNoWalk)
{
    StartPlayedGame(Inn::bottom, 6);
    // With the derby flag set the two BB columns stay at 0, yet the milestone and the manager's
    // walk count still go up.
    m.derby = true;
    m.Walk(Starter(*away), Batter(*home));
    EXPECT_EQ(Line(Batter(*home)).BB, 0);
    EXPECT_EQ(Line(Starter(*away)).BB, 0);
    EXPECT_EQ(league.pny.achievements.walksPG_7, 1);
    EXPECT_EQ(league.pny.GM.walks, 1);
}

TEST_F(MatchupTest, ErrorsGoToTheFieldingSidesRow)
{
    m.SimInit(home, away, 0);
    // The side argument names the team at bat: -1 is the away side, so the error goes to the home
    // row. Inning 3 is row index 2.
    m.ErrorCommitted(Batter(*home), -1, 3);
    EXPECT_EQ(m.homeInnings[2].errors, 1);
    EXPECT_EQ(m.awayInnings[2].errors, 0);
    EXPECT_EQ(Line(Batter(*home)).errors, 1);
    m.ErrorCommitted(Batter(*away), 1, 3);
    EXPECT_EQ(m.awayInnings[2].errors, 1);

    StartPlayedGame(Inn::top, 4);
    // The zeros carry no position. The hooks report the top of the 4th, so the home side is in the
    // field and row index 3 gets the error.
    m.ErrorCommitted(Batter(*home), 0, 0);
    EXPECT_EQ(m.homeInnings[3].errors, 1);
    EXPECT_EQ(game.fieldingErrors, 1);
}

TEST_F(MatchupTest, RunsAndHitsOfASimulatedGameUseTheGivenSideAndInning)
{
    m.SimInit(home, away, 0);
    m.SimRun(Starter(*home), Batter(*away), -1, 2);
    m.SimHit(Starter(*home), Batter(*away), 3, -1, 2);
    m.SimRun(Starter(*away), Batter(*home), 1, 9);
    EXPECT_EQ(m.awayInnings[1].runs, 1);
    EXPECT_EQ(m.awayInnings[1].hits, 1);
    EXPECT_EQ(m.homeInnings[8].runs, 1);
    EXPECT_EQ(Line(Batter(*away)).RBI, 1);
    EXPECT_EQ(Line(Batter(*away)).triples, 1);
    EXPECT_EQ(Line(Starter(*home)).ER, 1);
    // An out in play: an at-bat and an out, no hit, no row.
    m.SimHit(Starter(*home), Batter(*away), 0, 0, 0);
    // The triple and the out in play each count as an at-bat, which makes 2.
    EXPECT_EQ(Line(Batter(*away)).AB, 2);
    EXPECT_EQ(Line(Starter(*home)).outsRecorded, 1);
    EXPECT_EQ(league.pny.achievements.hitsPG_10, 0);
    // An inning past the line score writes no row.
    m.SimRun(Starter(*home), Batter(*away), -1, 10);
    // The line score has nine rows, so a run in inning 10 finds no row, but the batter is still
    // credited and his RBI go from 1 to 2.
    EXPECT_EQ(Line(Batter(*away)).RBI, 2);
}

TEST_F(MatchupTest, APlayerWithoutALineIsSkipped)
{
    m.SimInit(home, away, 0);
    Player stranger;
    // The pitcher has no line, and that must not stop the batter's hit or the inning row from
    // being written.
    m.SimHit(&stranger, Batter(*away), 1, -1, 1);
    m.SavedGame(&stranger);
    m.StolenBase(nullptr);
    EXPECT_EQ(Line(Batter(*away)).H, 1);
    EXPECT_EQ(m.awayInnings[0].hits, 1);
}

TEST_F(MatchupTest, EndGameAddsTheScoreToBothTeams)
{
    m.SimInit(home, away, 0);
    m.homeRuns = 5;
    m.awayRuns = 3;
    m.EndGame();
    EXPECT_EQ(home->runs_scored, 5);
    EXPECT_EQ(home->runs_allowed, 3);
    EXPECT_EQ(home->run_differential, 2);
    EXPECT_EQ(away->run_differential, -2);
    EXPECT_EQ(league.pny.GM.gamesPlayed, 0);

    StartPlayedGame(Inn::top, 1);
    m.homeRuns = 2;
    m.awayRuns = 4;
    // Team totals add up over games: the home differential was +2 after 5-3 and 2-4 takes it back
    // to 0. The manager's totals hold only the played game, so RS is 2 and not 7.
    m.EndGame();
    EXPECT_EQ(league.pny.GM.gamesPlayed, 1);
    EXPECT_EQ(league.pny.GM.RS, 2);
    EXPECT_EQ(league.pny.GM.RA, 4);
    EXPECT_EQ(home->run_differential, 0);
}

TEST(StarterForDay, FallsBackWhenTheRotationIsShortOrEmpty)
{
    SimLeague league;
    Team& t = league.team(0);
    // The day is taken modulo the size of the list: 4 mod 3 = 1, and after the cut to two starters
    // 5 mod 2 = 1. Each empty list passes the choice on, from rotation to bullpen to pitchers, and
    // nullptr comes back when all three are empty.
    EXPECT_EQ(StarterForDay(t, 4), t.rotation[1]);
    t.rotation.resize(2);
    EXPECT_EQ(StarterForDay(t, 5), t.rotation[1]);
    t.rotation.clear();
    EXPECT_EQ(StarterForDay(t, 4), t.bullpen[1]);
    t.bullpen.clear();
    EXPECT_EQ(StarterForDay(t, 0), t.pitchers[0]);
    t.pitchers.clear();
    EXPECT_EQ(StarterForDay(t, 0), nullptr);
}

}  // namespace
}  // namespace pennantry
