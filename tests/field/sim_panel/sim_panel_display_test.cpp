// What the simulation panel shows while the CPU team bats: the batting order
// with the batter due up, both pitchers, the bullpen, the score box, the
// bases and outs, the last result and today's line of the user's pitcher.
#include <gtest/gtest.h>

#include "league/game/matchup.h"
#include "league/game/sim_odds.h"
#include "league/game/simulate_game.h"
#include "league/views/view_text.h"
#include "sim_panel_fixture.h"

namespace pennantry::sim_panel_test {
namespace {

// With the user at home the CPU is the away team and bats in the top half, so the panel can be
// opened at once.
class PanelAtHome : public PanelTest {
protected:
    PanelAtHome() : PanelTest(true) { harness->Open(); }
};

// Builds the expected name from the same Initial helper the views have, so the tests do not fix
// how an initial is written.
std::string Named(const Player& p) { return Initial(p.fname) + " " + p.lname; }

TEST_F(PanelAtHome, OpensOnTheCpuOrderBothPitchersAndTheBullpen)
{
    const Team& cpu = *league.pny.matchup.awayTeam;
    for (int k = 1; k <= 9; ++k) {
        // Rows count from 1 and the lineup from 0: row 9 shows lineup[8].
        const Player& p = *cpu.lineup[static_cast<size_t>(k - 1)];
        EXPECT_EQ(Read(Row(k, "Name")), p.position + " " + Named(p)) << k;
        EXPECT_EQ(Read(Row(k, "hits")), "0-0") << k;
        // The Image node marks the batter due up. It is checked on all nine rows, so a second mark
        // would be caught.
        EXPECT_EQ(driver().Visible(Row(k, "Image")), k == 1) << "only the leadoff man is due up, not " << k;
    }
    const Player& starter = *user().rotation[0];
    const std::string now = sim_panel::kCurrentPitcher;
    EXPECT_EQ(Read(now + "/Name"), Named(starter));
    // The bars take a fraction of the rating's top value of 10: a stamina of 8 fills 0.8.
    EXPECT_FLOAT_EQ(driver().ReadFill(now + "/stamina fill/Fill"), static_cast<float>(starter.stamina) / 10);
    EXPECT_FLOAT_EQ(driver().ReadFill(now + "/movement fill/Fill"), static_cast<float>(starter.movement) / 10);
    EXPECT_EQ(Read("Canvas/Sim/simView/Pitching/rp3/Name"), Named(*user().bullpen[2]));
    EXPECT_EQ(Read("Canvas/Sim/simView/Pitching/userTeamName"), user().location);
    EXPECT_EQ(Read("Canvas/Sim/simView/Scoreboard/homeTeamLoc/Code"), user().location_code);
    EXPECT_EQ(Read("Canvas/Sim/simView/Scoreboard/awayRuns"), "0");
    EXPECT_EQ(Read("Canvas/Sim/simView/Scoreboard/inning"), "1");
    for (const char* mark : {"Bases/first", "Bases/second", "Bases/third", "Outs/out1"}) {
        EXPECT_FALSE(driver().Visible(std::string("Canvas/Sim/simView/Scoreboard/") + mark)) << mark;
    }
    EXPECT_TRUE(driver().Interactable(sim_panel::kSimInning));
    EXPECT_TRUE(driver().Visible(sim_panel::kChangePitcher));
    EXPECT_FALSE(driver().Visible(sim_panel::kContinue));
}

TEST_F(PanelAtHome, AHomeRunFillsTheResultTheRowTheScoreBoxAndTodaysLine)
{
    const Player& leadoff = *league.pny.matchup.awayTeam->lineup[0];
    // Three rolls lead to the home run. A walk roll of 99 misses the walk, which a roll of 0 would
    // give, and the hit roll of 0 then makes it a hit.
    harness->Force("sim.walk", {99});
    harness->Force("sim.hit", {0});
    // The kind of hit is drawn from weights that depend on the batter. A roll one below their
    // total falls in the last share, the home run, whatever his ratings are.
    harness->Force("sim.hitKind",
                   {sim_odds::WeightsForBatter(leadoff.hit, leadoff.power, leadoff.speed).Total() - 1.0});
    ASSERT_TRUE(harness->Press(sim_panel::kSim)) << driver().lastError();
    // The popup names the man who has just batted, although the mark has already moved on to row
    // 2.
    EXPECT_EQ(Read(sim_panel::kPopupName), Read(Row(1, "Name")));
    EXPECT_EQ(Read(sim_panel::kPopupResult), league.pny.Simulator().batterResult);
    EXPECT_FALSE(Read(sim_panel::kPopupResult).empty());
    // The cell reads hits, then at-bats: one home run turns 0-0 into 1-1.
    EXPECT_EQ(Read(Row(1, "hits")), "1-1");
    EXPECT_FALSE(driver().Visible(Row(1, "Image")));
    EXPECT_TRUE(driver().Visible(Row(2, "Image")));
    EXPECT_EQ(Read("Canvas/Sim/simView/Scoreboard/awayRuns"), "1");
    EXPECT_EQ(Read("Canvas/Sim/simView/Scoreboard/awayHits"), "1");
    EXPECT_EQ(Read(Today("H")), "1");
    EXPECT_EQ(Read(Today("HR")), "1");
    EXPECT_EQ(Read(Today("ER")), "2");
    // A home run records no out, so the innings stay at 0.
    EXPECT_EQ(Read(Today("IP")), "0");
}

TEST_F(PanelAtHome, RunnersShowOnTheirBases)
{
    ForceWalk();
    ASSERT_TRUE(harness->Press(sim_panel::kSim));
    EXPECT_TRUE(driver().Visible("Canvas/Sim/simView/Scoreboard/Bases/first"));
    EXPECT_FALSE(driver().Visible("Canvas/Sim/simView/Scoreboard/Bases/second"));
    // A walk fills first base and counts for the pitcher in the BB cell.
    EXPECT_EQ(Read(Today("BB")), "1");
}

TEST_F(PanelAtHome, TheThirdOutLeavesThreeOutsShownAndOnlyContinue)
{
    // Three strikeouts are queued because one press of the inning button plays on until the half
    // is over.
    ForceStrikeouts(3);
    ASSERT_TRUE(harness->Press(sim_panel::kSimInning));
    engine::RulesRandom().ClearForced();
    for (const char* out : {"out1", "out2", "out3"}) {
        EXPECT_TRUE(driver().Visible(std::string("Canvas/Sim/simView/Scoreboard/Outs/") + out)) << out;
    }
    EXPECT_TRUE(driver().Visible(sim_panel::kContinue));
    // Once the half is over nothing may be simulated and no pitcher changed, so those buttons are
    // hidden and Continue is left.
    EXPECT_FALSE(driver().Visible(sim_panel::kSim));
    EXPECT_FALSE(driver().Visible(sim_panel::kSimInning));
    EXPECT_FALSE(driver().Visible(sim_panel::kChangePitcher));
    // Three outs make one full inning, written 1.0.
    EXPECT_EQ(Read(Today("IP")), "1.0");
    EXPECT_EQ(Read(Today("K")), "3");
    // The order does not start over with the half: three men were retired, so the fourth is marked
    // to bat next.
    EXPECT_TRUE(driver().Visible(Row(4, "Image")));
}

TEST_F(PanelAtHome, TodaysLineShowsTheInningsAndTheEraOfTheOutsRecorded)
{
    struct Case {
        int outs;
        int er;
        const char* ip;
        const char* era;
    };
    // Held by reference, so that the values set in the loop reach the line the panel reads.
    PlayerGameStats& line = *league.pny.matchup.GetPlayerGameStats(panel().pitcher);
    // The digit after the point counts outs, not tenths: 4 outs are one inning and one out, 1.1,
    // and 7 outs are 2.1.
    for (const Case& c : {Case{0, 0, "0", "0.00"}, Case{2, 1, "0.2", "13.64"}, Case{4, 2, "1.1", "18.00"},
                          Case{7, 3, "2.1", "13.50"}}) {
        line.outsRecorded = c.outs;
        line.ER = c.er;
        // The cells hold text written at the last refresh, so the new numbers show only after this
        // call.
        panel().UpdateSimDisplay();
        EXPECT_EQ(Read(Today("IP")), c.ip) << c.outs << " outs";
        EXPECT_EQ(Read(Today("ERA")), c.era) << c.outs << " outs";
        EXPECT_EQ(Read(Today("ER")), std::to_string(c.er));
    }
}

// With the user away the CPU is the home team and bats in the bottom half, so the user's own half
// has to be played before the panel comes up.
class PanelAway : public PanelTest {
protected:
    PanelAway() : PanelTest(false) { harness->Open(); }
};

TEST_F(PanelAway, TheArrowPointsDownInTheBottomHalf)
{
    UntilPitchable();
    // Three outs against the user's team end the top half and bring the CPU to bat.
    StrikeOutTheSide();
    ASSERT_TRUE(harness->Shown(sim_panel::kView)) << GameStateName(g().state);
    // One arrow serves both halves: a vertical scale of -1 turns it over to point down.
    EXPECT_EQ(harness->app().scene().Find("Canvas/Sim/simView/Scoreboard/inningArrow")->scale.y, -1);
    // The bottom half belongs to the same inning, so the number must not have moved.
    EXPECT_EQ(Read("Canvas/Sim/simView/Scoreboard/inning"), "1");
    EXPECT_EQ(Read("Canvas/Sim/simView/BattingOrder/cpuTeamName"), league.pny.matchup.homeTeam->location);
}

}  // namespace
}  // namespace pennantry::sim_panel_test
