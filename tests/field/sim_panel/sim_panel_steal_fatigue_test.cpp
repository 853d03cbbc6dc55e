// The plate appearances the panel does not count: a steal attempt keeps the
// batter up, and a caught stealing can end the half. And the user pitcher's
// tiring by the batters faced.
#include <gtest/gtest.h>

#include "league/game/matchup.h"
#include "league/game/simulate_game.h"
#include "sim_panel_fixture.h"

namespace pennantry::sim_panel_test {
namespace {

class PanelSteals : public PanelTest {
protected:
    PanelSteals() : PanelTest(true) { harness->Open(); }
};

TEST_F(PanelSteals, ACaughtStealingWithTwoOutsEndsTheHalfAndTheBatterUpLeadsOffNextTime)
{
    ForceStrikeouts(2);
    ASSERT_TRUE(harness->Press(sim_panel::kSim));
    ASSERT_TRUE(harness->Press(sim_panel::kSim));
    engine::RulesRandom().ClearForced();
    ForceWalk();
    ASSERT_TRUE(harness->Press(sim_panel::kSim));
    Team& cpu = *league.pny.matchup.awayTeam;
    // Fast enough to go, not fast enough to beat the catcher's throw.
    cpu.lineup[2]->speed = 6;
    for (const PlayerPtr& p : user().lineup) {
        if (p->position == "C") {
            p->defense = 10;
        }
    }
    const int recordIndex = league.pny.matchup.awaylineupIndex;
    ASSERT_EQ(panel().simBatterIndex, 3);
    harness->Force("sim.steal", {0});
    ASSERT_TRUE(harness->Press(sim_panel::kSimInning));
    EXPECT_EQ(panel().halfInningOuts, -1);
    EXPECT_TRUE(driver().Visible(sim_panel::kContinue));
    EXPECT_EQ(Read(sim_panel::kPopupResult), "caught stealing");
    EXPECT_EQ(Read(sim_panel::kPopupName), Read(Row(3, "Name")));
    // No plate appearance: the same batter is due up, nothing counted for him.
    EXPECT_EQ(panel().simBatterIndex, 3);
    EXPECT_EQ(panel().numBattersFaced, 3);
    EXPECT_EQ(league.pny.matchup.awaylineupIndex, recordIndex);
    EXPECT_TRUE(driver().Visible(Row(4, "Image")));
    EXPECT_EQ(Read(Row(4, "hits")), "0-0");
}

TEST_F(PanelSteals, TheUsersPitcherTiresByTheBattersFacedInANineInningGame)
{
    league.pny.settings.Innings = 9;
    SimulateGame& model = league.pny.Simulator();
    model.gStam = 3;
    model.gVelo = model.gMovement = model.gControl = 5;
    const auto ratings = [&model] { return model.gVelo + model.gMovement + model.gControl; };
    struct Step {
        int faced;
        int stamina;
        int ratings;
    };
    // A stamina point and a rating point after each sixth batter, then from
    // stamina 1 on a rating point after every batter.
    for (const Step& s : {Step{1, 3, 15}, Step{5, 3, 15}, Step{6, 2, 14}, Step{11, 2, 14}, Step{12, 1, 13},
                          Step{13, 1, 12}, Step{14, 1, 11}, Step{18, 1, 10}}) {
        panel().numBattersFaced = s.faced;
        panel().CheckStamina();
        EXPECT_EQ(model.gStam, s.stamina) << "after batter " << s.faced;
        EXPECT_EQ(ratings(), s.ratings) << "after batter " << s.faced;
    }
    // A six-inning game tires him after each fifth batter.
    league.pny.settings.Innings = 6;
    model.gStam = 3;
    panel().numBattersFaced = 5;
    panel().CheckStamina();
    EXPECT_EQ(model.gStam, 2);
    panel().numBattersFaced = 6;
    panel().CheckStamina();
    EXPECT_EQ(model.gStam, 2);
}

}  // namespace
}  // namespace pennantry::sim_panel_test
