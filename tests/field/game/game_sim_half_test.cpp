// The user's fielding halves on the simulation panel and quick counts.
#include <gtest/gtest.h>

#include "field/game/game_fixture.h"
#include "league/game/matchup.h"
#include "league/game/simulate_game.h"
#include "league/game/sim_odds.h"
#include "field/game/game_scene_players.h"

namespace pennantry::game_test {
namespace {

// Drives half-innings that are simulated on a panel instead of played, and checks quick counts, a
// pitcher's line of the day and the choice of CPU fielders. SimHalf opens the game in its
// constructor, so its tests start with the panel up. QuickCounts leaves opening to the test,
// because the forced draws must be queued before the game starts drawing. The tests press
// controls, then compare the event log, the game state and the matchup's records.
class SimHalf : public GameTest {
protected:
    SimHalf() : GameTest(Setup(true)) { harness->Open(); }
    SimulationPanel& panel() { return harness->panel(); }
};

TEST_F(SimHalf, TheUserAtHomeStartsInTheFieldOnThePanel)
{
    EXPECT_EQ(log().Of("state"), (std::vector<std::string>{"PreGame", "Sim", "TopInning"}));
    EXPECT_TRUE(harness->Shown(game_controls::kSimPanel));
    EXPECT_FALSE(harness->Shown(game_controls::kBatting));
    EXPECT_FALSE(harness->Shown(game_controls::kContinue));
    EXPECT_EQ(panel().pitcher, league.pny.userTeam->rotation[0].get());
}

TEST_F(SimHalf, ARunOfTheSimulatedHalfIsCreditedToTheModelsBatterAndPitcher)
{
    Player& leadoff = *league.pny.matchup.awayTeam->lineup[0];
    harness->Force("sim.walk", {99});
    harness->Force("sim.hit", {0});
    // The weights depend on the batter's own ratings, so the draw is worked out from the leadoff
    // man's. One below their total falls in the last kind of hit, the home run.
    harness->Force("sim.hitKind", {sim_odds::WeightsForBatter(leadoff.hit, leadoff.power, leadoff.speed).Total() - 1.0});
    ASSERT_TRUE(harness->Press(game_controls::kSim));
    EXPECT_EQ(g().away_score, 1);
    EXPECT_EQ(g().awayHits, 1);
    const Matchup& m = league.pny.matchup;
    EXPECT_EQ(m.awayInnings[0].runs, 1);
    // The home run's hit and its run: an RBI each, both to the hitter and
    // both earned runs on the user's pitcher, none to the user's batter.
    EXPECT_EQ(m.GetPlayerGameStats(&leadoff)->RBI, 2);
    EXPECT_EQ(m.GetPlayerGameStats(&leadoff)->HR, 1);
    EXPECT_EQ(m.GetPlayerGameStats(panel().pitcher)->ER, 2);
    EXPECT_EQ(m.GetPlayerGameStats(batter.player)->RBI, 0);
    EXPECT_EQ(m.GetPlayerGameStats(pitcher.player.get())->ER, 0);
    EXPECT_EQ(panel().simBatterIndex, 1);
    EXPECT_EQ(panel().numBattersFaced, 1);
}

TEST_F(SimHalf, SimInningPlaysToTheThirdOutAndContinueHandsTheGameBack)
{
    ASSERT_TRUE(harness->Press(game_controls::kSimInning));
    // The counter reads -1, not 3, once the half is over.
    EXPECT_EQ(panel().halfInningOuts, -1);
    EXPECT_TRUE(harness->Shown(game_controls::kContinue));
    EXPECT_FALSE(harness->Shown(game_controls::kSim));
    // Marks the log's length before the press, so that only the states Continue causes are
    // compared.
    const size_t from = log().entries().size();
    ASSERT_TRUE(harness->Press(game_controls::kContinue));
    EXPECT_EQ(log().Of("state", from), (std::vector<std::string>{"PrePitch", "BottomInning", "EndSim"}));
    EXPECT_TRUE(harness->Shown(game_controls::kBatting));
    EXPECT_EQ(batter.player, league.pny.userTeam->lineup[0].get());
    EXPECT_EQ(g().i, Inn::bottom);
}

TEST(SimPanelTexts, TodaysLineShowsInningsAndEra)
{
    struct Case {
        int outs;
        int er;
        const char* ip;
        const char* era;
    };
    // The digit after the point counts outs, not tenths: 4 outs are one inning and one out, "1.1".
    // No outs must give "0.00" without a division by zero, and 27 outs with 3 runs give 3 * 9 / 9
    // = 3.00.
    for (const Case& c : {Case{0, 0, "0", "0.00"}, Case{1, 1, "0.1", "27.27"}, Case{2, 1, "0.2", "13.64"},
                          Case{4, 2, "1.1", "18.00"}, Case{27, 3, "9.0", "3.00"}}) {
        const TodayLine line = TodayLineTexts(c.outs, 0, 0, c.er, 0, 0);
        EXPECT_EQ(line.IP, c.ip) << c.outs;
        EXPECT_EQ(line.ERA, c.era) << c.outs;
    }
}

class QuickCounts : public GameTest {
protected:
    QuickCounts() : GameTest(QuickSetup()) {}
    // Static because it runs in the base class's initializer, before this object's own part
    // exists.
    static PlayedGameSetup QuickSetup()
    {
        PlayedGameSetup s = Setup(false);
        s.quickCounts = true;
        return s;
    }
};

TEST_F(QuickCounts, EachNewBatterStartsAtADrawnCountWithThePitchesAssumed)
{
    // PreGame, the first half, then the strikeout's next batter.
    harness->Force("game.quickCount", {0, 5, 3});
    harness->Open();
    EXPECT_EQ(g().balls, 3);
    EXPECT_EQ(g().strikes, 2);
    EXPECT_EQ(g().pitches, 7);
    // Each assumed pitch is checked in turn, not just the final total.
    EXPECT_EQ(pitcher.checks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    PitchAndWait(true);
    EXPECT_EQ(g().outs, 1);
    EXPECT_EQ(g().balls, 2);
    EXPECT_EQ(g().strikes, 2);
    // The 7 before, the strike just thrown and the 4 pitches behind a 2-2 count make 12.
    EXPECT_EQ(g().pitches, 12);
}

}  // namespace
}  // namespace pennantry::game_test

namespace pennantry::game_test {
namespace {

TEST(CpuFielders, EachSpotTakesItsPositionAndTheLastStarterPitches)
{
    Team team;
    // The team shares ownership of each player, so the returned raw pointers stay valid while it
    // lives.
    auto add = [&team](const char* pos) {
        auto p = std::make_shared<Player>();
        p->position = pos;
        team.players.push_back(p);
        return p.get();
    };
    Player* first = add("1B");
    Player* sp1 = add("SP");
    add("DH");
    Player* catcher = add("C");
    Player* sp2 = add("SP");
    add("RP");
    const auto spots = CpuFielders(team);
    EXPECT_EQ(spots[static_cast<size_t>(FielderSpot::First)], first);
    EXPECT_EQ(spots[static_cast<size_t>(FielderSpot::Pitcher)], sp2);
    EXPECT_NE(spots[static_cast<size_t>(FielderSpot::Pitcher)], sp1);
    EXPECT_EQ(spots[static_cast<size_t>(FielderSpot::Catcher)], catcher);
    // Nobody plays left here, so the spot stays null and is not filled by the DH or the reliever.
    EXPECT_EQ(spots[static_cast<size_t>(FielderSpot::Left)], nullptr);
}

}  // namespace
}  // namespace pennantry::game_test
