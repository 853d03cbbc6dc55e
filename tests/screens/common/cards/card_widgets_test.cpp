/*
 * Checks the player cards shared by several screens: the free-agent card with its price and budget
 * lock, the chooser for a roster cut, and the pitcher and defense cards. Each test builds a card
 * under one canvas, wires it by hand or through its Add function, then calls its methods or clicks
 * its button. What it checks is the visible result: texts, the colour of the overlay, which nodes
 * are active and whether the button can be pressed. The league is started first, because the cards
 * read the user's team and the franchise state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/app.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/test_driver.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "league/core/pennantry.h"
#include "league/player/player.h"
#include "screens/common/cards/card_layout.h"
#include "screens/common/cards/defense_card.h"
#include "screens/common/cards/load_fa_card.h"
#include "screens/common/cards/load_fa_roster_cuts.h"
#include "screens/common/cards/pitcher_card.h"
#include "support/franchise_test_league.h"
#include "support/sim_fixture.h"

namespace pennantry {
namespace {

namespace cn = card_nodes;

class CardWidgetsTest : public ::testing::Test {
protected:
    CardWidgetsTest() : driver(app) { league.Start(); }

    engine::Node& Canvas()
    {
        // Made on first use and then shared, so the driver's paths all start at the same "Canvas"
        // node.
        if (canvas == nullptr) {
            canvas = engine::ui::AddCanvas(app.scene().root(), "Canvas");
        }
        return *canvas;
    }
    std::string Text(engine::Node& card, const char* child) const
    {
        // The child must exist and carry a Text, since neither lookup is checked.
        return card.Find(child)->GetComponent<engine::Text>()->text;
    }
    // Compared as 8-bit colours, so float rounding cannot make equal colours differ.
    engine::Color32 Overlay(engine::Node& card) const { return engine::ToColor32(CardOverlay(card).color); }

    franchise_test::FranchiseTestLeague league;
    // Bound to the league declared just above it, which therefore has to come first.
    Pennantry& pny = league.pny;
    engine::App app;
    engine::TestDriver driver;
    engine::Node* canvas = nullptr;
};

TEST_F(CardWidgetsTest, AFreeAgentCardShowsItsPriceOrLeavesTheTextForAGradeWithoutOne)
{
    engine::Node* card = AddPlayerCard(Canvas(), "FA", {0, 0, 236, 220}, {.price = true, .bars = true}, nullptr);
    auto* fa = card->AddComponent<loadFACard>();
    fa->pny = &pny;
    PlayerPtr p = test::MakePlayer("SP", "Ada", "Quill");
    // The price text follows the grade, not the salary: grade 50 gives "2048", while the salary of
    // 4 shows only as "$4M".
    p->fv = 50;
    p->salary = 4;
    fa->loadPlayerInfo(p.get());
    EXPECT_TRUE(card->activeSelf());
    EXPECT_EQ(Text(*card, cn::kName), "Quill");
    EXPECT_EQ(Text(*card, cn::kPosition), "SP");
    EXPECT_EQ(Text(*card, cn::kRating), "50");
    EXPECT_EQ(Text(*card, cn::kSalary), "$4M");
    EXPECT_EQ(Text(*card, cn::kBytes), "2048");
    EXPECT_EQ(engine::ToColor32(card->Find(cn::kBackground)->GetComponent<engine::Image>()->color),
              card_colors::kPitcher);
    // A pitcher's card hides the hitting bars. The bars that show are filled on a scale of ten.
    EXPECT_FALSE(card->Find("Frame/hit_bar")->activeSelf());
    EXPECT_FLOAT_EQ(card->Find("Frame/vel_bar")->GetComponent<engine::Image>()->fillAmount(), p->velo * 0.1f);

    // Grade 45 has no price, so the second load leaves the text of the first in place. The new
    // position still changes the background.
    p->fv = 45;
    p->position = "CF";
    fa->loadPlayerInfo(p.get());
    EXPECT_EQ(Text(*card, cn::kBytes), "2048") << "left as it was";
    EXPECT_EQ(engine::ToColor32(card->Find(cn::kBackground)->GetComponent<engine::Image>()->color),
              card_colors::kHitter);
}

TEST_F(CardWidgetsTest, AFreeAgentCardIsLockedUnlessItsSalaryStaysBelowTheBudget)
{
    engine::Node* card = AddPlayerCard(Canvas(), "FA", {0, 0, 236, 220}, {.price = true, .bars = true}, nullptr);
    auto* fa = card->AddComponent<loadFACard>();
    fa->pny = &pny;
    PlayerPtr p = test::MakePlayer("C");
    p->salary = 3;
    // 140 + 3 = 143 reaches the budget and locks the card; with a payroll of 139 the sum is 142,
    // one below it. The limit itself does not fit.
    pny.userTeam->owner.payroll = 143;
    pny.userTeam->payroll = 140;
    fa->loadPlayerInfo(p.get());
    EXPECT_FALSE(CardButton(*card).interactable) << "143 is not below 143";
    EXPECT_EQ(Overlay(*card), card_colors::kLocked);
    pny.userTeam->payroll = 139;
    // The lock is worked out when a player is loaded, so the card is loaded again after the
    // payroll changes.
    fa->loadPlayerInfo(p.get());
    EXPECT_TRUE(CardButton(*card).interactable);
    EXPECT_EQ(Overlay(*card), card_colors::kUnlocked);
}

TEST_F(CardWidgetsTest, TheRosterCutChooserHoldsOneChoiceAndContinueFollowsIt)
{
    LoadFaRosterCuts* chooser = AddRosterCutChooser(Canvas(), "Cuts", {0, 0, 800, 340}, pny, nullptr, nullptr);
    chooser->node().SetActive(true);
    Team& team = *pny.userTeam;
    chooser->LoadPlayerFrames(team, positionCategory::MIF);
    driver.Frames(1);
    // Asserted before the cards are used: two players fill cards 0 and 1, and card 2 is hidden.
    ASSERT_EQ(chooser->players.size(), 2u);
    EXPECT_TRUE(chooser->Cards[1]->activeSelf());
    EXPECT_FALSE(chooser->Cards[2]->activeSelf()) << "a MIF category holds two";
    // Nothing is chosen yet, so there is nothing to continue with.
    EXPECT_FALSE(chooser->continueButton->interactable);

    driver.Click("Canvas/Cuts/Card1/player card Button");
    EXPECT_TRUE(chooser->buttonSelected[1]);
    EXPECT_TRUE(chooser->continueButton->interactable);
    EXPECT_EQ(Overlay(*chooser->Cards[1]), card_colors::kChosenCard);
    driver.Click("Canvas/Cuts/Card0/player card Button");
    EXPECT_TRUE(chooser->buttonSelected[0]);
    EXPECT_FALSE(chooser->buttonSelected[1]) << "the choice moves";
    // A card that is not chosen has a fully transparent overlay, so only its alpha matters.
    EXPECT_EQ(Overlay(*chooser->Cards[1]).a, 0);
    driver.Click("Canvas/Cuts/Card0/player card Button");
    EXPECT_FALSE(chooser->buttonSelected[0]) << "a second tap un-chooses";
    EXPECT_FALSE(chooser->continueButton->interactable);

    // The same cards are used again for the next category. One catcher leaves card 0 in use, and
    // card 1 has to be hidden again.
    chooser->LoadPlayerFrames(team, positionCategory::C);
    EXPECT_EQ(chooser->players.size(), 1u);
    EXPECT_FALSE(chooser->Cards[1]->activeSelf());
}

TEST_F(CardWidgetsTest, ALockedPitcherCardIgnoresChoosingAndRosterFillKeepsItsButton)
{
    engine::Node* card = AddPlayerCard(Canvas(), "P", {0, 0, 236, 180}, {}, nullptr);
    auto* pc = card->AddComponent<PitcherCard>();
    pc->pny = &pny;
    // The button and the overlay are set by hand here, before the first call that changes them.
    pc->b = &CardButton(*card);
    pc->selectedImage = &CardOverlay(*card);
    pc->Selected();
    EXPECT_TRUE(pc->selected);
    EXPECT_EQ(Overlay(*card), card_colors::kChosenPitcher);
    // Locking a chosen card repaints it as locked but leaves selected true.
    pc->SetUnselectable();
    EXPECT_FALSE(pc->b->interactable);
    EXPECT_EQ(Overlay(*card), card_colors::kLocked);
    // This frees the button but does not clear alreadyUsed, which is why the Unselected call below
    // has no effect.
    pc->SetSelectable();
    EXPECT_TRUE(pc->b->interactable);
    pc->Unselected();
    EXPECT_TRUE(pc->selected) << "once locked, choosing no longer changes it";
    EXPECT_TRUE(pc->alreadyUsed);

    auto* other = AddPlayerCard(Canvas(), "Q", {0, 0, 236, 180}, {}, nullptr)->AddComponent<PitcherCard>();
    other->pny = &pny;
    other->b = &CardButton(other->node());
    other->b->interactable = false;
    // While the roster is being filled, SetSelectable leaves a disabled button disabled.
    pny.franchiseManager.state = FranchiseManager::FranchiseState::rosterFill;
    other->SetSelectable();
    EXPECT_FALSE(other->b->interactable);
}

TEST_F(CardWidgetsTest, AReplacementsDefenseCardKeepsItsMarksOnReset)
{
    engine::Node& root = Canvas();
    auto* dc = root.AddComponent<DefenseCard>();
    engine::Image* selected = engine::ui::AddImage(root, "selected", {0, 0, 10, 10}, {});
    engine::Image* locked = engine::ui::AddImage(root, "locked", {0, 0, 10, 10}, {});
    dc->selectedImage = selected;
    dc->notSelectableImage = locked;
    dc->b = engine::ui::AddButton(root, "b", {0, 0, 10, 10}, "", nullptr);
    PlayerPtr p = test::MakePlayer("LF");
    dc->p = p.get();
    // The card is marked before the player becomes a replacement, so the first Reset has marks to
    // keep and the second, with the flag off again, has marks to clear.
    dc->NotSelectable();
    p->isReplacement = true;
    dc->Reset();
    EXPECT_TRUE(locked->node().activeSelf());
    EXPECT_FALSE(dc->b->interactable);
    p->isReplacement = false;
    dc->Reset();
    EXPECT_FALSE(locked->node().activeSelf());
    EXPECT_TRUE(dc->b->interactable);
    DefenseCard* heard = nullptr;
    // The card passes itself to the callback, so a single handler can tell which card was tapped.
    dc->onDefenderSelected = [&heard](DefenseCard& c) { heard = &c; };
    dc->DefenderSelected();
    EXPECT_EQ(heard, dc);
}

TEST_F(CardWidgetsTest, AReplacementsPitcherCardIsLockedOnlyUntilItIsDrawnAgain)
{
    engine::Node* card = AddPlayerCardRow(Canvas(), "P", {0, 0, 1180, 60}, nullptr);
    PitcherCard* pc = AddPitcherCard(*card, pny);
    // Unlike SetUnselectable, this lock does not last: after SetSelectable the card can be chosen
    // again and takes the chosen colour.
    pc->ShowReplacement();
    EXPECT_FALSE(pc->b->interactable);
    EXPECT_EQ(Overlay(*card), card_colors::kReplacement);
    pc->SetSelectable();
    pc->Selected();
    EXPECT_TRUE(pc->b->interactable);
    EXPECT_EQ(Overlay(*card), card_colors::kChosenPitcher);
}

TEST_F(CardWidgetsTest, ADefenseCardStartsUnmarkedAndItsButtonTapsIt)
{
    // The name serves twice: as the node's name in the driver's path and as the position text on
    // the card.
    DefenseCard* dc = AddDefenseCard(Canvas(), "LF", {0, 0, 230, 104});
    EXPECT_EQ(Text(dc->node(), cn::kPosition), "LF");
    EXPECT_FALSE(dc->selectedImage->node().activeSelf());
    EXPECT_FALSE(dc->notSelectableImage->node().activeSelf());
    DefenseCard* heard = nullptr;
    dc->onDefenderSelected = [&heard](DefenseCard& c) { heard = &c; };
    // Clicks the real button instead of calling DefenderSelected, which proves that AddDefenseCard
    // connected the two.
    driver.Click("Canvas/LF/player card Button");
    EXPECT_EQ(heard, dc);
    dc->NotSelectable();
    EXPECT_TRUE(dc->notSelectableImage->node().activeSelf());
    EXPECT_FALSE(dc->b->interactable);
}

}  // namespace
}  // namespace pennantry
