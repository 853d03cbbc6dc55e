// The bullpen change on the cards: the choice, the confirm, the lock on a
// reliever once brought in, and the injury replacement who cannot come in.
#include <gtest/gtest.h>

#include "league/game/matchup.h"
#include "league/game/simulate_game.h"
#include "sim_panel_fixture.h"

namespace pennantry::sim_panel_test {
namespace {

// The user's team is at home, so the CPU bats first and the panel is the first thing to open. The
// constructor does not open it: a test may change the bullpen before calling Open.
class Bullpen : public PanelTest {
protected:
    Bullpen() : PanelTest(true) {}

    // Goes through the panel to the bullpen view. The function returns void because ASSERT_TRUE
    // needs that, and a failed press leaves this helper, not the test that called it.
    void Open()
    {
        harness->Open();
        ASSERT_TRUE(harness->Press(sim_panel::kChangePitcher)) << driver().lastError();
    }
    engine::Color32 Overlay(int k) { return engine::ToColor32(driver().ReadColor(CardButton(k))); }
    // The card has to be chosen first, as the confirm cannot be pressed without a choice. Card k
    // stands for bullpen[k - 1].
    void BringIn(int k)
    {
        ASSERT_TRUE(harness->Press(CardButton(k))) << driver().lastError();
        ASSERT_TRUE(harness->Press(sim_panel::kConfirm)) << driver().lastError();
    }
};

TEST_F(Bullpen, ATapChoosesASecondLetsGoAndAnotherMovesTheChoice)
{
    Open();
    EXPECT_TRUE(driver().Visible(sim_panel::kBullpenView));
    EXPECT_FALSE(driver().Visible(sim_panel::kSimView));
    // Cards count from 1 and the bullpen from 0, so card 1 shows bullpen[0].
    EXPECT_EQ(Read(Card(1) + "/" + card_nodes::kName), user().bullpen[0]->lname);
    EXPECT_FALSE(driver().Interactable(sim_panel::kConfirm)) << "nothing to bring in yet";
    const engine::Color32 chosen = card_colors::kChosenPitcher;
    const engine::Color32 clear = card_colors::kClear;
    ASSERT_TRUE(harness->Press(CardButton(1)));
    EXPECT_EQ(Overlay(1), chosen);
    EXPECT_TRUE(driver().Interactable(sim_panel::kConfirm));
    ASSERT_TRUE(harness->Press(CardButton(1)));
    EXPECT_EQ(Overlay(1), clear);
    EXPECT_FALSE(driver().Interactable(sim_panel::kConfirm));
    // Card 1 is chosen once more so that the press on card 2 has a choice to move.
    ASSERT_TRUE(harness->Press(CardButton(1)));
    ASSERT_TRUE(harness->Press(CardButton(2)));
    EXPECT_EQ(Overlay(1), clear);
    EXPECT_EQ(Overlay(2), chosen);
    // The confirm without a choice does nothing, however it is reached.
    ASSERT_TRUE(harness->Press(CardButton(2)));
    Player* starter = panel().pitcher;
    // The driver cannot press a disabled button, so the manager is called directly. With no choice
    // made it must leave the pitcher as he is.
    PitchingChangeManager::Instance->PerformPitchingChange();
    EXPECT_EQ(panel().pitcher, starter);
    ASSERT_TRUE(harness->Press(sim_panel::kBack));
    EXPECT_TRUE(driver().Visible(sim_panel::kSimView));
    EXPECT_EQ(panel().pitcher, starter);
}

TEST_F(Bullpen, ARelieverBroughtInStartsAFreshLineWithHisOwnRatingsAndIsLocked)
{
    Open();
    // A batter faced by the starter first, so that today's line has something to reset.
    ASSERT_TRUE(harness->Press(sim_panel::kBack));
    // The walk puts a 1 in the BB cell. Without it the zeros read after the change would prove
    // nothing.
    ForceWalk();
    ASSERT_TRUE(harness->Press(sim_panel::kSim));
    EXPECT_EQ(Read(Today("BB")), "1");
    ASSERT_TRUE(harness->Press(sim_panel::kChangePitcher));
    BringIn(1);
    const PlayerPtr reliever = user().bullpen[0];
    EXPECT_EQ(panel().pitcher, reliever.get());
    EXPECT_TRUE(driver().Visible(sim_panel::kSimView));
    // The name is compared with the first reliever's row in the simulation view, so both places
    // must write it in the same form.
    EXPECT_EQ(Read(std::string(sim_panel::kCurrentPitcher) + "/Name"), Read("Canvas/Sim/simView/Pitching/rp1/Name"));
    for (const char* cell : {"H", "HR", "ER", "BB", "K"}) {
        EXPECT_EQ(Read(Today(cell)), "0") << cell;
    }
    // The change writes 0.0 here, whereas a line without outs reads plain 0 when the panel
    // refreshes it.
    EXPECT_EQ(Read(Today("IP")), "0.0");
    EXPECT_EQ(Read(Today("ERA")), "0.00");
    const SimulateGame& model = league.pny.Simulator();
    // The simulator pitches with ratings of its own, which tire during the game. They must start
    // again from the reliever's, or he would come in as tired as the man he replaces.
    EXPECT_EQ(model.gStam, reliever->stamina);
    EXPECT_EQ(model.gVelo, reliever->velo);
    // Ratings are out of 10 and the bar takes a fraction: a velo of 7 fills 0.7 of it.
    EXPECT_FLOAT_EQ(driver().ReadFill(std::string(sim_panel::kCurrentPitcher) + "/velo fill/Fill"),
                    static_cast<float>(reliever->velo) / 10);
    const PlayerGameStats* line = league.pny.matchup.GetPlayerGameStats(reliever.get());
    ASSERT_NE(line, nullptr) << "his game line starts with the change";
    // Locked for the rest of the game: after more batters and on every opening.
    ForceStrikeouts(1);
    ASSERT_TRUE(harness->Press(sim_panel::kSim));
    // Any forced roll still waiting is dropped, so that it does not leak into later batters.
    engine::RulesRandom().ClearForced();
    ASSERT_TRUE(harness->Press(sim_panel::kChangePitcher));
    EXPECT_FALSE(driver().Interactable(CardButton(1)));
    // Press reports false on a locked card, so the lock is checked through the press as well as
    // through the button's state.
    EXPECT_FALSE(harness->Press(CardButton(1)));
    EXPECT_EQ(Overlay(1), card_colors::kLocked);
    EXPECT_TRUE(driver().Interactable(CardButton(2)));
    BringIn(2);
    EXPECT_EQ(panel().pitcher, user().bullpen[1].get());
    ASSERT_TRUE(harness->Press(sim_panel::kChangePitcher));
    // The second change must not unlock the first reliever: the locks add up over the game.
    EXPECT_FALSE(driver().Interactable(CardButton(1)));
    EXPECT_FALSE(driver().Interactable(CardButton(2)));
    EXPECT_TRUE(driver().Interactable(CardButton(3)));
}

TEST_F(Bullpen, AnInjuryReplacementCannotBeChosen)
{
    // The flag is set before the view opens, so the card is drawn with it from the start.
    user().bullpen[1]->isReplacement = true;
    Open();
    EXPECT_FALSE(driver().Interactable(CardButton(2)));
    EXPECT_EQ(Overlay(2), card_colors::kReplacement);
    EXPECT_FALSE(harness->Press(CardButton(2)));
    // The cards on either side stay open, so the block belongs to the one player and not to the
    // view.
    EXPECT_TRUE(driver().Interactable(CardButton(1)));
    EXPECT_TRUE(driver().Interactable(CardButton(3)));
}

}  // namespace
}  // namespace pennantry::sim_panel_test
