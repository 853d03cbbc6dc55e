// The simulation panel and the bullpen change as drawn, saved for a person
// to look at: the panel in the middle of a half with runners on and an out,
// and the bullpen with one reliever locked and another chosen.
#include <gtest/gtest.h>

#include "sim_panel_fixture.h"
#include "support/screenshot.h"

namespace pennantry::sim_panel_test {
namespace {

class PanelShots : public PanelTest {
protected:
    PanelShots() : PanelTest(true) { harness->Open(); }
    screen_test::Screenshot shot;
};

TEST_F(PanelShots, TheHalfUnderWayWithRunnersOnAndAnOut)
{
    harness->Force("sim.steal", {99, 99, 99});
    ForceWalk();
    ASSERT_TRUE(harness->Press(sim_panel::kSim));
    ForceWalk();
    ASSERT_TRUE(harness->Press(sim_panel::kSim));
    ForceStrikeouts(1);
    ASSERT_TRUE(harness->Press(sim_panel::kSim));
    engine::RulesRandom().ClearForced();
    harness->Frames(2);
    shot.Shoot(harness->app(), "sim_panel_half.png");
    EXPECT_GT(shot.Drawn({460, 230, 360, 210}), 100) << "the diamond";
    EXPECT_GT(shot.Drawn({40, 80, 370, 450}), 400) << "the batting order";
    EXPECT_GT(shot.Drawn({872, 80, 370, 460}), 300) << "the pitching column";
}

TEST_F(PanelShots, TheBullpenWithOneLockedAndOneChosen)
{
    ASSERT_TRUE(harness->Press(sim_panel::kChangePitcher));
    ASSERT_TRUE(harness->Press(CardButton(1)));
    ASSERT_TRUE(harness->Press(sim_panel::kConfirm));
    ASSERT_TRUE(harness->Press(sim_panel::kChangePitcher));
    ASSERT_TRUE(harness->Press(CardButton(3)));
    harness->Frames(2);
    shot.Shoot(harness->app(), "sim_panel_bullpen.png");
    for (float x : {40.0f, 450.0f, 860.0f}) {
        EXPECT_GT(shot.Drawn({x + 10, 150, 360, 280}), 300) << "the card at " << x;
    }
}

}  // namespace
}  // namespace pennantry::sim_panel_test
