/*
 * Drives SimulateGame one step at a time and through whole games, with its random draws scripted
 * by name. The script helpers queue the draws of a plate appearance in advance, and the fixture
 * puts the away side at bat in the first inning against the home starter. Results are then read
 * from three places that must agree: the simulator's own score and runners, the Matchup's rows and
 * the players' lines. Further fixtures move the game to the last inning, or run it inside a played
 * game whose hooks take over the score. Draws that a step does not use stay queued, so each script
 * has to match the path it forces.
 */
#include "league/game/simulate_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "league/game/matchup.h"
#include "league/game/played_game_hooks.h"
#include "league/game/sim_odds.h"
#include "support/sim_fixture.h"

namespace pennantry {
namespace {

using test::Hitter;
using test::SimLeague;

// The stream the simulator draws from. Forced values queue up under their name: a walk script
// followed by a hit script makes the first batter draw 0 for sim.walk and the next one 99.
engine::Random& Dice() { return engine::RulesRandom(); }

// Scripts of whole plate appearances, by the names of their draws.
void ScriptWalk() { Dice().Force("sim.walk", {0}); }
// Draw 99 misses the walk and 0 makes the hit, then kindDraw picks its kind from the batter's
// weights. For an average batter 0 is a single, 61 a double and 96 a home run.
void ScriptHit(int kindDraw)
{
    Dice().Force("sim.walk", {99});
    Dice().Force("sim.hit", {0});
    Dice().Force("sim.hitKind", {static_cast<double>(kindDraw)});
}
// An out: the fielder drawn for an error is the DH (ninth), who never errs.
void ScriptNoError() { Dice().Force("sim.error.fielder", {8}); }
// A strikeout comes last, after the walk, the hit and the error have all failed, so each of those
// needs its losing draw first.
void ScriptStrikeout()
{
    Dice().Force("sim.walk", {99});
    Dice().Force("sim.hit", {99});
    ScriptNoError();
    Dice().Force("sim.strikeout", {0});
}
// Kind 0 is a grounder, 1 a pop-up, 2 a line drive and 3 a fly ball. A grounder may also draw for
// a double play, which the test has to force itself when it matters.
void ScriptInPlay(int kind)
{
    Dice().Force("sim.walk", {99});
    Dice().Force("sim.hit", {99});
    ScriptNoError();
    Dice().Force("sim.strikeout", {9});
    Dice().Force("sim.inPlay", {static_cast<double>(kind)});
    // A fielder the kind can reach: 0 to 5 on the ground and in a pop-up, 6 to 8 in the air.
    Dice().Force("sim.fielder", {kind <= 1 ? 5.0 : 6.0});
}

// One plate appearance of the away side (top of the first) against the home starter.
struct PlateTest : ::testing::Test {
    // Also called by hand inside loops to start a fresh case. It resets the score, outs, runners
    // and lines but no player ratings, so a speed or defense changed in one case carries over into
    // the next.
    void SetUp() override
    {
        home = &league.team(0);
        away = &league.team(1);
        sim.cpuGame = true;
        sim.outs = 0;
        sim.homeRuns = 0;
        sim.awayRuns = 0;
        sim.homeLineupIndex = 0;
        sim.awayLineupIndex = 0;
        sim.runners.clear();
        sim.home = home;
        sim.away = away;
        league.pny.matchup.SimInit(home, away, 0);
        sim.currentHomePitcher = home->rotation[0];
        sim.currentAwayPitcher = away->rotation[0];
        sim.homeTeamUsedPitchers = {home->rotation[0]};
        sim.awayTeamUsedPitchers = {away->rotation[0]};
        sim.CpuInitPitchers();
        sim.teamOnOffense = -1;
        sim.Inning = 1;
        // Takes the pitcher of the side in the field, so the current pitchers and teamOnOffense
        // must be set before it. With the away side batting (-1) that is the home starter.
        sim.UpdateSimPitcher();
        sim.batter = away->hitters[0].get();
    }

    // Runners listed from the last to reach to the first; each is a different hitter.
    void PutRunners(std::vector<int> bases)
    {
        // Starts at 1 because hitters[0] is at the plate. PutRunners({3, 1}) puts hitters[1] on
        // third and hitters[2] on first.
        int next = 1;
        for (int base : bases) {
            simRunner r(away->hitters[static_cast<size_t>(next++)].get());
            r.currentBase = base;
            sim.runners.push_back(r);
        }
    }
    // Sorted, so a test can compare occupied bases without depending on the order in which the
    // runners are kept.
    std::vector<int> Bases() const
    {
        std::vector<int> out;
        for (const simRunner& r : sim.runners) {
            out.push_back(r.currentBase);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    PlayerGameStats& Line(const Player* p) { return *league.pny.matchup.GetPlayerGameStats(p); }
    // Row 0, because the fixture plays inning 1.
    int AwayRowRuns() const { return league.pny.matchup.awayInnings[0].runs; }

    SimLeague league;
    SimulateGame& sim = league.sim;
    Team* home = nullptr;
    Team* away = nullptr;
};

/* walks */

struct WalkCase {
    // In the order PutRunners takes; the bases after the walk are listed ascending, as Bases()
    // returns them.
    std::vector<int> before;
    std::vector<int> after;
    int runs;
};

// A runner moves only when every base behind him is taken. From second alone he stays, and with
// first and third taken only the runner on first moves. With the bases full the runner from third
// scores, which is an RBI and an earned run but no at-bat.
TEST_F(PlateTest, AWalkMovesOnlyForcedRunners)
{
    const std::vector<WalkCase> cases = {
        {{}, {1}, 0},
        {{2}, {1, 2}, 0},
        {{3, 1}, {1, 2, 3}, 0},
        {{2, 1}, {1, 2, 3}, 0},
        {{3, 2, 1}, {1, 2, 3}, 1},
    };
    for (const WalkCase& c : cases) {
        SetUp();
        sim.runners.clear();
        sim.awayRuns = 0;
        PutRunners(c.before);
        ScriptWalk();
        sim.SimAtBat();
        EXPECT_EQ(sim.batterResult, "Walked");
        EXPECT_EQ(Bases(), c.after);
        EXPECT_EQ(sim.awayRuns, c.runs);
        EXPECT_EQ(AwayRowRuns(), c.runs);
        EXPECT_EQ(Line(sim.batter).BB, 1);
        EXPECT_EQ(Line(sim.batter).RBI, c.runs);
        EXPECT_EQ(Line(sim.batter).AB, 0);
        EXPECT_EQ(Line(sim.pitcher).ER, c.runs);
    }
}

TEST_F(PlateTest, ControlOutsideTheScaleNeverWalks)
{
    // Control runs from 1 to 10. Just outside that range even a draw of 0 must not walk the
    // batter, so he goes on to hit.
    for (int control : {0, 11}) {
        sim.gControl = control;
        Dice().Force("sim.walk", {0});
        Dice().Force("sim.hit", {0});
        Dice().Force("sim.hitKind", {0});
        sim.SimAtBat();
        EXPECT_NE(sim.batterResult, "Walked");
        // There is no SetUp between the two passes, so the same batter's hits add up to 1 and then
        // 2.
        EXPECT_EQ(Line(sim.batter).H, control == 0 ? 1 : 2);
    }
}

/* hits */

TEST(SimOdds, HitChanceByPitcherAgainstBatter)
{
    // velo 5 + movement 5 against 2 x hit.
    EXPECT_EQ(sim_odds::HitChance(5, 5, 5) + 1, 33);
    // Twice the batter's hit rating is set against 10 points of pitching: 8 gives 23, 4 gives 18
    // and 12 gives 43, counting the + 1. Two points either way from an even match cost or gain 10.
    EXPECT_EQ(sim_odds::HitChance(5, 5, 4) + 1, 23);
    EXPECT_EQ(sim_odds::HitChance(5, 5, 2) + 1, 18);
    EXPECT_EQ(sim_odds::HitChance(5, 5, 6) + 1, 43);
    // The threshold falls as control rises, from 13 at control 1 to 4 at control 10.
    EXPECT_EQ(sim_odds::WalkThreshold(1), 13);
    EXPECT_EQ(sim_odds::WalkThreshold(10), 4);
}

TEST(SimOdds, HitWeightsFollowTheBatter)
{
    const sim_odds::HitWeights average = sim_odds::WeightsForBatter(5, 5, 5);
    EXPECT_EQ(average.singles, 60);
    EXPECT_EQ(average.doubles, 22);
    EXPECT_EQ(average.triples, 0);
    EXPECT_EQ(average.homers, 15);
    const sim_odds::HitWeights weak = sim_odds::WeightsForBatter(3, 3, 7);
    EXPECT_EQ(weak.singles, 83);
    EXPECT_EQ(weak.doubles, 14);
    EXPECT_EQ(weak.triples, 5);
    EXPECT_EQ(weak.homers, 1);
    const sim_odds::HitWeights slow = sim_odds::WeightsForBatter(2, 5, 2);
    EXPECT_EQ(slow.triples, -1);
    // A negative triple weight makes a triple impossible.
    for (int r = 0; r < slow.Total(); ++r) {
        EXPECT_NE(sim_odds::HitKindForDraw(slow, r), 3);
    }
}

// The limit is the highest draw that still makes an error. Defense 10 has limit 0, so a draw of 0
// errs, while -1, used outside 1 to 10, cannot be reached by any draw.
TEST(SimOdds, ErrorLimitsByDefense)
{
    const std::vector<std::pair<int, int>> table = {{0, -1}, {1, 6}, {2, 5}, {3, 5}, {4, 4}, {5, 4}, {6, 3},
                                                    {7, 2},  {8, 2}, {9, 1}, {10, 0}, {11, -1}};
    for (auto [defense, limit] : table) {
        EXPECT_EQ(sim_odds::ErrorLimit(defense), limit) << defense;
    }
}

struct HitKindCase {
    int speed;
    int draw;
    int kind;
};

// The weights are added up and each sum still belongs to its kind. For the average batter 0 to 60
// is a single and 61 to 82 a double; with no weight for a triple, 83 is already a home run. A
// speed of 7 puts triples at 83 to 88 and home runs from 89.
TEST_F(PlateTest, TheKindDrawPicksSinglesToHomeRuns)
{
    // Weights 60, 22, 0, 15 for an average batter; 60, 22, 6, 15 for a fast one.
    const std::vector<HitKindCase> cases = {{5, 0, 1},  {5, 60, 1}, {5, 61, 2}, {5, 82, 2}, {5, 83, 4},
                                            {5, 96, 4}, {7, 83, 3}, {7, 88, 3}, {7, 89, 4}};
    for (const HitKindCase& c : cases) {
        SetUp();
        // Set after SetUp and before the plate appearance, because the triple weight depends on
        // the batter's speed.
        sim.batter->speed = c.speed;
        ScriptHit(c.draw);
        sim.SimAtBat();
        const PlayerGameStats& line = Line(sim.batter);
        EXPECT_EQ(line.H, 1);
        EXPECT_EQ(line.AB, 1);
        EXPECT_EQ(line.doubles, c.kind == 2 ? 1 : 0);
        EXPECT_EQ(line.triples, c.kind == 3 ? 1 : 0);
        EXPECT_EQ(line.HR, c.kind == 4 ? 1 : 0);
        EXPECT_EQ(Line(sim.pitcher).H, 1);
        EXPECT_EQ(league.pny.matchup.awayInnings[0].hits, 1);
        // The kind is also the base the batter stops at, while a home run leaves the bases empty.
        EXPECT_EQ(c.kind == 4 ? std::vector<int>{} : std::vector<int>{c.kind}, Bases());
        // The weights are back to their start after the hit.
        EXPECT_EQ(sim.triples, sim_odds::kTriplesWeight);
    }
}

// The runner on third scores, the one on first reaches third and the batter stands on second.
TEST_F(PlateTest, ADoubleMovesEveryRunnerTwoBases)
{
    PutRunners({3, 1});
    ScriptHit(61);
    sim.SimAtBat();
    EXPECT_EQ(Bases(), (std::vector<int>{2, 3}));
    EXPECT_EQ(sim.awayRuns, 1);
    EXPECT_EQ(Line(sim.batter).RBI, 1);
    // The newest runner sits at the front of the list. PutRunners follows the same order, and so
    // does the choice of the runner lost in a double play.
    EXPECT_EQ(sim.runners.front().player, sim.batter);
    EXPECT_EQ(sim.runners.front().currentBase, 2);
}

/* outs */

TEST_F(PlateTest, AStrikeoutIsAnAtBatAndAnOut)
{
    ScriptStrikeout();
    sim.SimAtBat();
    EXPECT_EQ(sim.batterResult, "Struck out");
    EXPECT_EQ(sim.outs, 1);
    EXPECT_EQ(Line(sim.batter).K, 1);
    EXPECT_EQ(Line(sim.batter).AB, 1);
    EXPECT_EQ(Line(sim.pitcher).K, 1);
    EXPECT_EQ(Line(sim.pitcher).outsRecorded, 1);
}

TEST_F(PlateTest, OutsInTheAirHoldTheRunnersAndNameAFielder)
{
    const std::vector<std::pair<int, std::string>> kinds = {{1, "Popped out"}, {2, "Lined out"}, {3, "Flied out"}};
    for (const auto& [kind, text] : kinds) {
        SetUp();
        sim.runners.clear();
        PutRunners({2});
        ScriptInPlay(kind);
        sim.SimAtBat();
        // Only the start of the text is compared, since the fielder follows it.
        EXPECT_EQ(sim.batterResult.rfind(text + " to ", 0), 0u) << sim.batterResult;
        EXPECT_EQ(Bases(), std::vector<int>{2});
        EXPECT_EQ(sim.outs, 1);
    }
}

// The runners move up on a grounder even when it makes the third out, so the run, the row and the
// RBI are all counted.
TEST_F(PlateTest, AGroundOutWithTwoOutsStillScoresTheRunnerFromThird)
{
    sim.outs = 2;
    PutRunners({3});
    ScriptInPlay(0);
    sim.SimAtBat();
    EXPECT_EQ(sim.outs, 3);
    EXPECT_EQ(sim.awayRuns, 1);
    EXPECT_EQ(AwayRowRuns(), 1);
    EXPECT_TRUE(sim.runners.empty());
    EXPECT_EQ(Line(sim.batter).AB, 1);
    EXPECT_EQ(Line(sim.batter).RBI, 1);
    EXPECT_EQ(sim.batterResult.rfind("Grounded out to ", 0), 0u);
}

TEST_F(PlateTest, ADoublePlayRemovesTheLastRunnerToReach)
{
    // A double play needs a good fielder as well as a slow runner, so both are set up. The runner
    // on first is listed first, which makes him the last to reach and the one put out.
    Hitter(*home, "SS").defense = 8;
    PutRunners({1, 3});
    sim.runners[0].player->speed = 2;
    ScriptInPlay(0);
    Dice().Force("sim.doublePlay", {0});
    sim.SimAtBat();
    EXPECT_EQ(sim.batterResult, "Grounded into double play");
    EXPECT_EQ(sim.outs, 2);
    // The runner from third moves up one base and scores.
    EXPECT_TRUE(sim.runners.empty());
    EXPECT_EQ(sim.awayRuns, 1);
    // Two outs go to the inning, but a double play writes neither an at-bat for the batter nor
    // outs on the pitcher's line.
    EXPECT_EQ(Line(sim.batter).AB, 0);
    EXPECT_EQ(Line(sim.pitcher).outsRecorded, 0);
}

TEST_F(PlateTest, ADoublePlayIsRefusedWithTwoOutsOrEmptyBasesOrAFastRunner)
{
    struct Case {
        int outs;
        std::vector<int> runners;
        int runnerSpeed;
    };
    // Each case breaks one condition: two outs already, nobody on base, or a runner too fast at 8.
    // The forced draw would allow the double play, so only that condition can turn it into a plain
    // ground out.
    for (const Case& c : {Case{2, {1}, 1}, Case{0, {}, 1}, Case{0, {1}, 8}}) {
        SetUp();
        sim.runners.clear();
        sim.outs = c.outs;
        Hitter(*home, "SS").defense = 8;
        PutRunners(c.runners);
        if (!sim.runners.empty()) {
            sim.runners[0].player->speed = c.runnerSpeed;
        }
        ScriptInPlay(0);
        Dice().Force("sim.doublePlay", {0});
        sim.SimAtBat();
        // A refused double play can leave its forced draw in the queue, where the next case would
        // pick it up.
        Dice().ClearForced();
        EXPECT_EQ(sim.outs, c.outs + 1);
        EXPECT_EQ(sim.batterResult.rfind("Grounded out", 0), 0u);
    }
}

/* errors */

TEST_F(PlateTest, AnErrorPutsTheBatterOnWithoutAnAtBat)
{
    // Defense 1 has an error limit of 6, and the draw of 6 below is the highest that still makes
    // the error.
    Hitter(*home, "C").defense = 1;
    PutRunners({1});
    Dice().Force("sim.walk", {99});
    Dice().Force("sim.hit", {99});
    Dice().Force("sim.error.fielder", {0});
    Dice().Force("sim.error", {6});
    sim.SimAtBat();
    // The batter takes first and the runner there moves to second. The error costs no out.
    EXPECT_EQ(Bases(), (std::vector<int>{1, 2}));
    EXPECT_EQ(sim.outs, 0);
    EXPECT_EQ(Line(sim.batter).AB, 0);
    EXPECT_EQ(Line(&Hitter(*home, "C")).errors, 1);
    // The away side bats, so the home side's row has the error.
    EXPECT_EQ(league.pny.matchup.homeInnings[0].errors, 1);
    EXPECT_EQ(league.pny.matchup.awayInnings[0].errors, 0);
}

TEST_F(PlateTest, NoErrorAboveTheLimitOrByTheDesignatedHitter)
{
    // Ratings set once before the loop, since SetUp leaves them alone. Defense 1 makes errors as
    // likely as they get, so the DH is spared for his position and not for his skill.
    Hitter(*home, "C").defense = 1;
    Hitter(*home, "DH").defense = 1;
    for (int fielder : {0, 8}) {
        SetUp();
        Dice().Force("sim.walk", {99});
        Dice().Force("sim.hit", {99});
        Dice().Force("sim.error.fielder", {static_cast<double>(fielder)});
        // The catcher's draw misses by one; the DH takes no draw at all.
        if (fielder == 0) {
            Dice().Force("sim.error", {7});
        }
        Dice().Force("sim.strikeout", {0});
        sim.SimAtBat();
        EXPECT_EQ(sim.outs, 1);
        EXPECT_EQ(league.pny.matchup.homeInnings[0].errors, 0);
    }
}

/* steals */

TEST_F(PlateTest, ARunnerStealsWhenFasterThanTheCatcherAndIsCaughtOtherwise)
{
    // The runner has to be strictly faster than the catcher's defense: 6 against 5 steals, 6
    // against 6 is caught. The draw decides only whether he goes, not whether he makes it.
    const struct {
        int speed;
        int catcherDefense;
        int draw;  // 0 to 14 tries the steal
        bool steals;
    } cases[] = {{6, 5, 14, true}, {6, 6, 0, false}, {7, 6, 7, true},   {7, 7, 14, false},
                 {10, 9, 0, true}, {9, 10, 3, false}, {10, 10, 14, false}};
    for (const auto& c : cases) {
        SetUp();
        Hitter(*home, "C").defense = c.catcherDefense;
        PutRunners({1});
        Player* runner = sim.runners[0].player;
        runner->speed = c.speed;
        Dice().Force("sim.steal", {static_cast<double>(c.draw)});
        const std::string what = "speed " + std::to_string(c.speed) + " against " + std::to_string(c.catcherDefense);

        // True means that a steal was tried, whatever its outcome; batterResult tells which.
        EXPECT_TRUE(sim.CheckForAttemptedStolenBase()) << what;

        if (c.steals) {
            EXPECT_EQ(sim.batterResult, "stole 2nd base") << what;
            EXPECT_EQ(Bases(), std::vector<int>{2}) << what;
            EXPECT_EQ(Line(runner).SB, 1) << what;
            EXPECT_EQ(Line(runner).CS, 0) << what;
            EXPECT_EQ(sim.outs, 0) << what;
        } else {
            EXPECT_EQ(sim.batterResult, "caught stealing") << what;
            EXPECT_TRUE(sim.runners.empty()) << what;
            EXPECT_EQ(sim.outs, 1) << what;
            EXPECT_EQ(Line(runner).CS, 1) << what;
            EXPECT_EQ(Line(runner).SB, 0) << what;
            // A runner caught stealing counts as an out on the pitcher's line too.
            EXPECT_EQ(Line(sim.pitcher).outsRecorded, 1) << what;
        }
    }
}

TEST_F(PlateTest, NoStealIsTriedWithoutALoneFastRunnerOnFirst)
{
    struct Case {
        std::vector<int> runners;
        int speed;
        int draw;
    };
    // One reason in each case: a draw of 15, just past the last that tries; speed 5, one below the
    // slowest runner seen to go; a runner on second; a second runner on third; and empty bases.
    for (const Case& c : {Case{{1}, 9, 15}, Case{{1}, 5, 0}, Case{{2}, 9, 0}, Case{{1, 3}, 9, 0}, Case{{}, 9, 0}}) {
        SetUp();
        sim.runners.clear();
        PutRunners(c.runners);
        for (simRunner& r : sim.runners) {
            r.player->speed = c.speed;
        }
        Dice().Force("sim.steal", {static_cast<double>(c.draw)});
        EXPECT_FALSE(sim.CheckForAttemptedStolenBase());
        EXPECT_EQ(sim.runners.size(), c.runners.size());
    }
}

/* fatigue and pitching changes */

TEST_F(PlateTest, StaminaFallsAtEveryStepOfBattersFaced)
{
    for (int innings : {6, 9}) {
        league.pny.settings.Innings = innings;
        // A game of six innings tires the pitcher every 5 batters and one of nine every 6, so
        // shorter games wear him down sooner. In nine innings stamina falls at 6, 12 and 18
        // batters faced.
        const int step = innings == 6 ? 5 : 6;
        SetUp();
        for (int faced = 1; faced <= 3 * step; ++faced) {
            const int before = sim.gStam;
            sim.CpuCheckStamina(faced);
            EXPECT_EQ(sim.gStam, faced % step == 0 ? before - 1 : before) << innings << " " << faced;
        }
    }
}

TEST_F(PlateTest, FatigueLowersControlOnceVeloAndMovementAreSpent)
{
    sim.gVelo = 1;
    sim.gMovement = 1;
    sim.gControl = 5;
    // Whichever attribute is drawn, velo and movement are already at their floor of 1, so all
    // three steps come off control: 5 - 3 = 2.
    for (int k : {0, 1, 2}) {
        Dice().Force("sim.fatigue", {static_cast<double>(k)});
        sim.DecrementAttribute();
    }
    EXPECT_EQ(sim.gControl, 2);
    sim.gControl = 1;
    // With all three at 1 nothing is left to lower. The call must come back without going below
    // the floor.
    sim.DecrementAttribute();
    EXPECT_EQ(sim.gVelo + sim.gMovement + sim.gControl, 3);
}

TEST_F(PlateTest, AStarterIsReplacedWhenSpentOrBelowHalfHisEntryTotal)
{
    // The entry total is 24, so the limit is 12. The ratings below sum to 6 + 3 + 2 + 1 = 12, and
    // losing one point of movement makes it 11, which calls for a change.
    sim.pTotalAttr = 24;
    sim.gStam = 6;
    sim.gVelo = 3;
    sim.gControl = 2;
    sim.gMovement = 1;
    EXPECT_FALSE(sim.ShouldIChangePitchers());  // 12 is not below 12
    sim.gMovement = 0;
    EXPECT_TRUE(sim.ShouldIChangePitchers());
    sim.gMovement = 6;
    // The sum is 1 + 3 + 2 + 6 = 12 again, so it is the stamina of 1 alone that asks for the
    // change.
    sim.gStam = 1;
    EXPECT_TRUE(sim.ShouldIChangePitchers());
    // A side never uses more than four pitchers.
    sim.homeTeamUsedPitchers = {home->rotation[0], home->bullpen[0], home->bullpen[1], home->bullpen[2]};
    EXPECT_FALSE(sim.ShouldIChangePitchers());
}

TEST_F(PlateTest, APitchingChangeBringsInOnlyUnusedRelievers)
{
    sim.homeTeamUsedPitchers = {home->rotation[0], home->bullpen[0], home->bullpen[2]};
    // The draw indexes the unused relievers and not the bullpen. Only bullpen[1] is unused, so 0
    // means him.
    Dice().Force("sim.reliever", {0});
    sim.CpuChangePitcher();
    EXPECT_EQ(sim.currentHomePitcher, home->bullpen[1]);
    EXPECT_EQ(sim.pitcher, home->bullpen[1].get());
    EXPECT_EQ(sim.homeTeamUsedPitchers.size(), 4u);
    // Relievers have no line when the game is set up, so the change has to add one before anything
    // is booked to him.
    ASSERT_NE(league.pny.matchup.GetPlayerGameStats(home->bullpen[1].get()), nullptr);
    // The game ratings start again from the new pitcher, and his own entry total replaces the
    // starter's as the measure for the next change.
    EXPECT_EQ(sim.gStam, home->bullpen[1]->stamina);
    EXPECT_EQ(sim.hpTotalAttr, 20);
    // With every reliever used the pitcher stays.
    sim.CpuChangePitcher();
    EXPECT_EQ(sim.pitcher, home->bullpen[1].get());
    EXPECT_EQ(sim.homeTeamUsedPitchers.size(), 4u);
}

TEST_F(PlateTest, AReliefSurplusBeyondTheFirstThreeNeverComesIn)
{
    // Appended after the three regular relievers, at index 3, which puts him outside the choice
    // even when he is the only unused arm.
    home->bullpen.push_back(test::MakePlayer("RP", "Extra", "Arm"));
    const PlayerPtr extra = home->bullpen.back();
    sim.homeTeamUsedPitchers = {home->rotation[0], home->bullpen[0], home->bullpen[1]};
    Dice().Force("sim.reliever", {0});
    sim.CpuChangePitcher();
    EXPECT_EQ(sim.currentHomePitcher, home->bullpen[2]);
    // The first three all used: the fourth stays in the pen and so does the pitcher.
    sim.CpuChangePitcher();
    EXPECT_EQ(sim.currentHomePitcher, home->bullpen[2]);
    EXPECT_EQ(std::find(sim.homeTeamUsedPitchers.begin(), sim.homeTeamUsedPitchers.end(), extra),
              sim.homeTeamUsedPitchers.end());
}

TEST_F(PlateTest, APitchingChangeWithAShortBullpenKeepsThePitcher)
{
    // With one reliever the first change uses him up and the second finds nobody, so he stays in.
    home->bullpen.resize(1);
    sim.CpuChangePitcher();
    EXPECT_EQ(sim.pitcher, home->bullpen[0].get());
    sim.CpuChangePitcher();
    EXPECT_EQ(sim.pitcher, home->bullpen[0].get());
    home->bullpen.clear();
    sim.currentHomePitcher = home->rotation[0];
    // The current home pitcher was replaced by hand, and sim.pitcher follows only after this call.
    sim.UpdateSimPitcher();
    sim.CpuChangePitcher();
    EXPECT_EQ(sim.pitcher, home->rotation[0].get());
}

/* the batting order */

TEST_F(PlateTest, TheBattingOrderWrapsAfterTheNinthHitterOrTheLastOfAShorterList)
{
    // Four innings of strikeouts: twelve plate appearances a side.
    const struct {
        size_t hitters;
        // Twelve plate appearances over nine places give the first three hitters a second turn;
        // over four hitters they give 3 each.
        std::vector<int> strikeouts;  // per hitter, in list order
    } cases[] = {
        {9, {2, 2, 2, 1, 1, 1, 1, 1, 1}},
        {10, {2, 2, 2, 1, 1, 1, 1, 1, 1, 0}},  // the tenth is on the bench
        {4, {3, 3, 3, 3}},
    };
    for (const auto& c : cases) {
        SetUp();
        while (away->hitters.size() < c.hitters) {
            away->hitters.push_back(test::MakePlayer("LF", "Bench", "Hitter"));
        }
        away->hitters.resize(c.hitters);
        // SetUp made its lines before the list was changed to this case's length, so the game is
        // set up again. Otherwise Line would meet an added hitter who has none.
        league.pny.matchup.SimInit(home, away, 0);  // a line for every hitter in the list
        // Four innings of six outs are 24 strikeouts, half of them by each side. The queue must
        // last for both, although only the away hitters are checked.
        for (int i = 0; i < 24; ++i) {
            ScriptStrikeout();
        }
        for (int inning = 0; inning < 4; ++inning) {
            sim.SimInning(inning);
        }
        std::vector<int> strikeouts;
        for (const PlayerPtr& h : away->hitters) {
            strikeouts.push_back(Line(h.get()).K);
        }
        EXPECT_EQ(strikeouts, c.strikeouts) << c.hitters << " hitters";
    }
}

/* the last inning: saves, blown saves and the end after the top half */

struct LastInningTest : PlateTest {
    // Six innings make inning 6 the last. SimInning counts from 0, so the tests pass 5, whose
    // halves are numbers 10 and 11.
    void SetUp() override
    {
        PlateTest::SetUp();
        league.pny.settings.Innings = 6;
        sim.Inning = 6;
    }
};

// Leads of 1 to 5 runs kept through the last half: up to four it is a save.
constexpr struct {
    // The last half keeps this lead unchanged, so it is also the final margin.
    int lead;
    bool save;
} kLastInningLeads[] = {{1, true}, {2, true}, {3, true}, {4, true}, {5, false}};

TEST_F(LastInningTest, AHomeLeadAfterTheTopEndsTheGameWithASaveUpToFourRuns)
{
    for (const auto& c : kLastInningLeads) {
        SetUp();
        sim.homeRuns = 1 + c.lead;
        sim.awayRuns = 1;
        // Only three strikeouts are queued because the bottom half is not played once the home
        // side leads after the top.
        for (int i = 0; i < 3; ++i) {
            ScriptStrikeout();
        }
        sim.SimInning(5);
        // The save goes to the starter, since no change was made and he is still the pitcher.
        EXPECT_EQ(Line(home->rotation[0].get()).SV, c.save ? 1 : 0) << "lead " << c.lead;
        EXPECT_EQ(Line(home->rotation[0].get()).BS, 0) << "lead " << c.lead;
        if (c.save) {
            EXPECT_FALSE(sim.saveOpp) << "lead " << c.lead;
        }
        EXPECT_EQ(sim.HalfInningOuts()[10], 3) << "lead " << c.lead;
        // The skipped bottom half keeps the mark -1, and teamOnOffense has not switched to the
        // home side.
        EXPECT_EQ(sim.HalfInningOuts()[11], -1) << "lead " << c.lead;
        EXPECT_EQ(sim.teamOnOffense, -1) << "lead " << c.lead;
    }
}

TEST_F(LastInningTest, AnAwayLeadKeptThroughTheBottomIsASaveUpToFourRuns)
{
    for (const auto& c : kLastInningLeads) {
        SetUp();
        sim.homeRuns = 1;
        sim.awayRuns = 1 + c.lead;
        // Six strikeouts, because with the away side ahead the bottom half has to be played out.
        for (int i = 0; i < 6; ++i) {
            ScriptStrikeout();
        }
        sim.SimInning(5);
        EXPECT_EQ(Line(away->rotation[0].get()).SV, c.save ? 1 : 0) << "lead " << c.lead;
        EXPECT_EQ(Line(away->rotation[0].get()).BS, 0) << "lead " << c.lead;
        EXPECT_EQ(Line(home->rotation[0].get()).BS, 0) << "lead " << c.lead;
        EXPECT_EQ(sim.HalfInningOuts()[11], 3) << "lead " << c.lead;
    }
}

TEST_F(LastInningTest, ALostLeadIsABlownSaveAndTheNewLeadASave)
{
    sim.homeRuns = 3;
    sim.awayRuns = 2;
    // A walk and a home run put the away side ahead 4-3.
    ScriptWalk();
    // Draw 96 is a home run for an average batter. With the walked runner it brings in two, and
    // the remaining strikeouts end both halves.
    ScriptHit(96);
    for (int i = 0; i < 6; ++i) {
        ScriptStrikeout();
    }
    sim.SimInning(5);
    EXPECT_EQ(sim.awayRuns, 4);
    // The home starter loses a one-run lead in the top. The away starter then protects a lead of
    // one in the bottom, so one half gives a blown save and the other a save.
    EXPECT_EQ(Line(home->rotation[0].get()).BS, 1);
    EXPECT_EQ(Line(away->rotation[0].get()).SV, 1);
    EXPECT_EQ(sim.HalfInningOuts()[11], 3);
}

TEST_F(LastInningTest, TyingTheGameInTheBottomBlowsTheSave)
{
    sim.homeRuns = 1;
    sim.awayRuns = 2;
    for (int i = 0; i < 3; ++i) {
        ScriptStrikeout();
    }
    // The bottom: a home run ties it, then three outs.
    ScriptHit(96);
    for (int i = 0; i < 3; ++i) {
        ScriptStrikeout();
    }
    sim.SimInning(5);
    EXPECT_EQ(sim.homeRuns, 2);
    // Losing the lead is enough for a blown save, even without falling behind. A level score then
    // leaves nothing to save.
    EXPECT_EQ(Line(away->rotation[0].get()).BS, 1);
    EXPECT_EQ(Line(away->rotation[0].get()).SV, 0);
}

/* the derby */

TEST_F(PlateTest, TheDerbyGivesTheWinnerOneRunOutsideTheLineScore)
{
    sim.homeRuns = 2;
    sim.awayRuns = 2;
    // Away: one home run, then three outs; home: three outs.
    Dice().Force("sim.derby", {0, 1, 1, 1, 1, 1, 1});
    // A draw of 0 is a home run and 1 an out, with three outs a side and the away side first. Away
    // leads 1-0 in the derby and the score goes from 2-2 to 3-2.
    sim.SimHrDerby();
    EXPECT_EQ(sim.awayRuns, 3);
    EXPECT_EQ(sim.homeRuns, 2);
    EXPECT_EQ(league.pny.matchup.derbyAwayRuns, 1);
    EXPECT_EQ(league.pny.matchup.derbyHomeRuns, 0);
    EXPECT_EQ(AwayRowRuns(), 0);
}

TEST_F(PlateTest, AnEvenDerbyIsReplayedWithTheCountsAddingUp)
{
    sim.homeRuns = 0;
    sim.awayRuns = 0;
    // The first round is level, so both sides bat again. The derby counts run on over both rounds,
    // to 1 + 2 = 3 for home and 1 + 0 = 1 for away.
    Dice().Force("sim.derby", {0, 1, 1, 1, 0, 1, 1, 1,  // 1 - 1
                               1, 1, 1, 0, 0, 1, 1, 1});  // 0 - 2
    sim.SimHrDerby();
    // The winner gets a single run however many home runs the derby took.
    EXPECT_EQ(sim.homeRuns, 1);
    EXPECT_EQ(sim.awayRuns, 0);
    EXPECT_EQ(league.pny.matchup.derbyHomeRuns, 3);
    EXPECT_EQ(league.pny.matchup.derbyAwayRuns, 1);
}

/* whole games */

TEST(SimulateGameWhole, TheStarterIsTheRotationEntryAtTheDayModuloItsSize)
{
    SimLeague league;
    Team& home = league.team(0);
    Team& away = league.team(1);
    home.rotation.resize(2);
    // Day 5 gives 5 mod 2 = 1 for the shortened home rotation and 5 mod 3 = 2 for the away side,
    // so each team turns over its own list.
    league.pny.franchiseManager.currentDay = 5;
    league.sim.SimulateCPUGame(&home, &away);
    EXPECT_EQ(league.sim.homeTeamUsedPitchers.front(), home.rotation[1]);
    EXPECT_EQ(league.sim.awayTeamUsedPitchers.front(), away.rotation[2]);
    EXPECT_NE(league.pny.matchup.GetPlayerGameStats(home.rotation[1].get()), nullptr);
    EXPECT_EQ(home.rotation[1]->myStats.back().Games, 1);
}

TEST(SimulateGameWhole, AGameWritesTheRecordTheStandingsAndTheSeasonLines)
{
    SimLeague league;
    Team& home = league.team(0);
    Team& away = league.team(1);
    league.sim.SimulateCPUGame(&home, &away);
    const Matchup& m = league.pny.matchup;
    EXPECT_TRUE(m.cpuGame);
    EXPECT_NE(m.homeRuns, m.awayRuns);
    // One game gives exactly one win and one loss between the teams, whoever takes it, so no seed
    // has to be fixed.
    EXPECT_EQ(home.wins + away.wins, 1);
    EXPECT_EQ(home.losses + away.losses, 1);
    EXPECT_EQ(home.runs_scored, m.homeRuns);
    EXPECT_EQ(away.runs_allowed, m.homeRuns);
    EXPECT_EQ(home.run_differential, m.homeRuns - m.awayRuns);
    for (const PlayerPtr& h : home.hitters) {
        EXPECT_EQ(h->myStats.back().Games, 1);
        // The season line is filled from the game line, so after one game the two must agree for
        // each hitter.
        EXPECT_EQ(h->myStats.back().AB, m.GetPlayerGameStats(h.get())->AB);
    }
}

TEST(SimulateGameWhole, ATeamThatCannotTakeTheFieldIsRefusedBeforeAnythingChanges)
{
    SimLeague league;
    Team& home = league.team(0);
    Team& away = league.team(1);
    // A side without hitters is refused. The throw must come before the record is touched, so the
    // home side still has no decision.
    away.hitters.clear();
    EXPECT_THROW(league.sim.SimulateCPUGame(&home, &away), std::invalid_argument);
    EXPECT_EQ(home.wins + home.losses, 0);
    away.FindTeamHitters();
    home.rotation.clear();
    home.bullpen.clear();
    // All three lists have to be emptied, because the choice of a starter falls back from the
    // rotation to the bullpen and then to the pitchers.
    home.pitchers.clear();
    EXPECT_THROW(league.sim.SimulateCPUGame(&home, &away), std::invalid_argument);

    // The day's starter is the one that must be there, not the first of the rotation.
    Team& other = league.team(2);
    ASSERT_GE(other.rotation.size(), 2u);
    // On day 1 the starter is entry 1, so a gap there refuses the game even though rotation[0] is
    // present.
    other.rotation[1] = nullptr;
    league.pny.franchiseManager.currentDay = 1;
    EXPECT_THROW(league.sim.SimulateCPUGame(&other, &away), std::invalid_argument);
    EXPECT_EQ(other.wins + other.losses + away.wins + away.losses, 0);
}

TEST(SimulateGameWhole, ShortRostersStillPlayAWholeGame)
{
    SimLeague league;
    Team& home = league.team(0);
    Team& away = league.team(1);
    home.hitters.resize(4);
    home.rotation.clear();
    home.bullpen.resize(1);
    // With nobody listed as catcher, steals have to be settled without one.
    away.hitters.erase(away.hitters.begin());  // no catcher
    away.bullpen.clear();
    for (int seed = 0; seed < 50; ++seed) {
        engine::RulesRandom().Seed(static_cast<uint64_t>(seed));
        league.sim.SimulateCPUGame(&home, &away);
        EXPECT_NE(league.sim.homeRuns, league.sim.awayRuns);
        // The home starter comes from a bullpen of one, and the away side has nobody to bring in,
        // so its starter goes the whole way.
        EXPECT_LE(league.sim.homeTeamUsedPitchers.size(), 2u);
        EXPECT_EQ(league.sim.awayTeamUsedPitchers.size(), 1u);
    }
}

TEST(SimulateGameWhole, EveryGameStartsWithTheFirstHitterOfEachSide)
{
    SimLeague league;
    Team& home = league.team(0);
    Team& away = league.team(1);
    league.sim.SimulateCPUGame(&home, &away);
    // Makes sure the first game left at least one order away from its start; otherwise the second
    // game would prove nothing about the reset.
    ASSERT_NE(league.sim.awayLineupIndex + league.sim.homeLineupIndex, 0);
    // The next game's first plate appearance is a walk by the away leadoff hitter.
    Dice().Force("sim.walk", {0});
    league.sim.SimulateCPUGame(&home, &away);
    // The forced walk belongs to whoever bats first. At least 1 is asked for, since he may walk
    // again later in the game.
    EXPECT_GE(league.pny.matchup.GetPlayerGameStats(away.hitters[0].get())->BB, 1);
}

/* the in-game mode: the user's fielding half inside a played game */

struct FakePanel : PlayedGameHooks {
    // Reports a game in the top of the 2nd, so hits and errors land in row index 1. The counters
    // record what the simulator hands over instead of booking itself.
    bool Running() const override { return true; }
    Inn Half() const override { return Inn::top; }
    int CurrentInning() const override { return 2; }
    void AddRun() override { ++runs; }
    void AddHit() override { ++hits; }
    void PlayAudioHomerOpp() override { ++homerSounds; }
    void PlayAudioOut() override { ++outSounds; }
    void EndSim() override { ++endSims; }
    void ShowStealResult(const Player& runner, std::string_view result) override
    {
        // Keeps the runner's address to compare identity. The text is copied, because a
        // string_view need not outlive the call.
        stealRunner = &runner;
        stealText = std::string(result);
    }

    int runs = 0;
    int hits = 0;
    int homerSounds = 0;
    int outSounds = 0;
    int endSims = 0;
    const Player* stealRunner = nullptr;
    std::string stealText;
};

struct InGameTest : PlateTest {
    void SetUp() override
    {
        // The base set-up opens a simulated game and sets cpuGame, so the switch to a played game
        // has to come after it.
        PlateTest::SetUp();
        // The user's team is at home and in the field; the played game keeps the score.
        league.pny.userTeam = home;
        league.pny.matchup.Init(0);
        sim.cpuGame = false;
        SetPlayedGameHooks(&panel);
    }
    // The panel is a member of the fixture, so the global hooks pointer must not outlast it.
    void TearDown() override { SetPlayedGameHooks(nullptr); }

    FakePanel panel;
};

TEST_F(InGameTest, HitsAndRunsGoToThePlayedGame)
{
    PutRunners({1});
    ScriptHit(96);
    sim.SimAtBat();
    EXPECT_EQ(sim.batterResult, "Homered");
    EXPECT_EQ(panel.homerSounds, 1);
    EXPECT_EQ(panel.hits, 1);
    // The runner and the batter make two calls to AddRun. The simulator's own score stays at 0,
    // which keeps the runs from being counted twice.
    EXPECT_EQ(panel.runs, 2);
    EXPECT_EQ(sim.awayRuns, 0);
    const Matchup& m = league.pny.matchup;
    // The hit lands in the live inning's row; the runs are the played game's to record.
    EXPECT_EQ(m.awayInnings[1].hits, 1);
    EXPECT_EQ(m.awayInnings[1].runs, 0);
    EXPECT_EQ(Line(sim.batter).HR, 1);
    EXPECT_EQ(Line(sim.batter).AB, 1);
}

TEST_F(InGameTest, TheThirdOutEndsTheSimulatedHalfWithTheOutSound)
{
    sim.outs = 2;
    ScriptStrikeout();
    sim.SimAtBat();
    EXPECT_EQ(panel.outSounds, 1);
    // The third out hands control back to the played game exactly once.
    EXPECT_EQ(panel.endSims, 1);
    // The user's team is in the field, so its pitcher's strikeout counts for the season milestone.
    EXPECT_EQ(league.pny.achievements.strikeoutsSeason, 1);
}

TEST_F(InGameTest, TheUsersFieldersMakeTheErrorsAndCatchTheRunners)
{
    Hitter(*home, "SS").defense = 1;
    Dice().Force("sim.walk", {99});
    Dice().Force("sim.hit", {99});
    // Index 4 is the shortstop, whose defense of 1 makes a draw of 0 an error.
    Dice().Force("sim.error.fielder", {4});
    Dice().Force("sim.error", {0});
    sim.SimAtBat();
    EXPECT_EQ(sim.batterResult, "reached on error by SS");
    EXPECT_EQ(league.pny.matchup.homeInnings[1].errors, 1);

    sim.outs = 2;
    Hitter(*home, "C").defense = 9;
    // The batter who reached on the error is now the lone runner on first. Speed 9 against a
    // catcher's 9 is a tie, so he is caught, and with two outs that ends the half.
    sim.runners.front().player->speed = 9;
    Dice().Force("sim.steal", {0});
    EXPECT_TRUE(sim.CheckForAttemptedStolenBase());
    EXPECT_EQ(panel.stealText, "caught stealing");
    EXPECT_EQ(panel.stealRunner, sim.batter);
    EXPECT_EQ(panel.endSims, 1);
}

}  // namespace
}  // namespace pennantry
