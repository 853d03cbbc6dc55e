/*
 * Follows a signing through its panels: the detail card, the cut chooser when the player's
 * category is full, the cheque, and then the roster or the hub. The tests compare the pool, the
 * user's roster, the bytes and the saves before and after, and also cover going back, a failing
 * save and an app without a roster screen. Players are tracked by address, since a signing or
 * release moves the same object between the two lists.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

#include "free_agent_fixture.h"
#include "league/franchise/free_agents.h"
#include "league/player/player_list.h"

namespace pennantry {
namespace {

using FreeAgentSigning = free_agent_test::FreeAgentTest;

TEST_F(FreeAgentSigning, TheDetailCardShowsThePlayerHisContractAndHisPrice)
{
    Rich();
    const Player& p = *pool()[3];
    OpenDetail(3);
    EXPECT_TRUE(driver.Visible(free_agent::kDetail));
    EXPECT_FALSE(driver.Visible(free_agent::kList));
    EXPECT_EQ(driver.ReadText(free_agent::kPosName), p.position + " - " + p.fname + " " + p.lname);
    EXPECT_EQ(driver.ReadText(free_agent::kContract), "Contract: $" + std::to_string(p.salary) + "M (1Y)");
    // The expected price comes from the rules' own function, so the test holds the screen to the
    // rules and not to a fixed number.
    EXPECT_EQ(driver.ReadText(free_agent::kPrice), std::to_string(FreeAgents::GetBytesToSignPlayer(p)));
}

TEST_F(FreeAgentSigning, AFullCategoryGoesThroughTheChooserAndTheReleasedPlayerEndsThePool)
{
    Rich();
    const int index = FirstOf(positionCategory::C);
    Player& catcher = *pool()[static_cast<size_t>(index)];
    Player* own = nullptr;
    // Keeps the last catcher on the roster; the check below that the chooser has no second card
    // shows there is just one to cut.
    for (const PlayerPtr& p : user().players) {
        own = p->posCat == positionCategory::C ? p.get() : own;
    }
    ASSERT_NE(own, nullptr);
    // The balance is read and the save log emptied before the signing, so the checks at the end
    // measure this signing alone.
    const int balance = pny.bytes.bytes;
    league.saves.Clear();

    OpenDetail(index);
    driver.Click(free_agent::kSign);
    ASSERT_TRUE(driver.Visible(free_agent::kChooser));
    EXPECT_EQ(driver.ReadText("Canvas/Roster/Chooser/Card0/Name"), own->lname);
    EXPECT_FALSE(driver.Visible("Canvas/Roster/Chooser/Card1"));
    EXPECT_FALSE(driver.Interactable(free_agent::kCutContinue));
    // The first tap chooses the card and the second takes the choice back, so a third is needed
    // before Continue can be pressed.
    driver.Click(free_agent::kCutCard(0));
    driver.Click(free_agent::kCutCard(0));
    EXPECT_FALSE(driver.Interactable(free_agent::kCutContinue)) << "a second tap un-chooses";
    driver.Click(free_agent::kCutCard(0));
    driver.Click(free_agent::kCutContinue);

    ASSERT_TRUE(driver.Visible(free_agent::kCheque));
    EXPECT_EQ(driver.ReadText(free_agent::kChequeName), catcher.fname + " " + catcher.lname);
    // Salaries are whole millions: a salary of 5 reads "5,000,000" here and "$5M" on the detail
    // card.
    EXPECT_EQ(driver.ReadText(free_agent::kChequeNumeric), std::to_string(catcher.salary) + ",000,000");
    driver.Click(free_agent::kConfirm);

    EXPECT_EQ(driver.SceneName(), scenes::kRoster);
    // The released player goes to the end of the pool as the signed one leaves it, so the size
    // stays at 45.
    EXPECT_EQ(pool().back().get(), own);
    EXPECT_EQ(pool().size(), 45u);
    EXPECT_TRUE(Contains(user().players, &catcher));
    EXPECT_EQ(catcher.position, "C");
    EXPECT_EQ(pny.bytes.bytes, balance - FreeAgents::GetBytesToSignPlayer(catcher));
    EXPECT_EQ(league.saves.Count("SaveGame"), 1);
}

TEST_F(FreeAgentSigning, ACategoryWithRoomGoesStraightToTheCheque)
{
    Rich();
    // The loop must end right after the removal, because taking a player out of the list
    // invalidates the iteration over it.
    for (const PlayerPtr& p : user().players) {
        if (p->posCat == positionCategory::OF) {
            RemoveFirst(user().players, p.get());
            break;
        }
    }
    // The roster was changed by hand, so the team is reset before the screen looks for room in the
    // category.
    user().ResetTeam();
    const int index = FirstOf(positionCategory::OF);
    Player& p = *pool()[static_cast<size_t>(index)];
    // A copy, not a reference, so that a position changed by the signing would be noticed.
    const std::string position = p.position;

    OpenDetail(index);
    driver.Click(free_agent::kSign);
    EXPECT_FALSE(driver.Visible(free_agent::kChooser));
    ASSERT_TRUE(driver.Visible(free_agent::kCheque));
    driver.Click(free_agent::kConfirm);
    EXPECT_EQ(driver.SceneName(), scenes::kRoster);
    // One player left the pool and nobody was cut to replace him: 45 becomes 44.
    EXPECT_EQ(pool().size(), 44u);
    EXPECT_EQ(p.position, position);
    EXPECT_TRUE(Contains(user().players, &p));
}

TEST_F(FreeAgentSigning, BackFromEveryPanelReturnsToTheListAtItsPageWithNothingChanged)
{
    Rich();
    // On the second page; every category of a new roster is full, so each signing asks for a cut.
    const int index = 17;
    // The whole league as save text, so a change to any saved value by opening and leaving a panel
    // fails the test, not just one to the roster or bytes.
    const std::string before = pny.GetSaveString();
    for (const char* back : {free_agent::kDetailBack, free_agent::kChooserBack, free_agent::kChequeBack}) {
        OpenDetail(index);
        // Goes just as deep as the back button under test needs: the detail card takes no more
        // clicks, the chooser takes Sign, and the cheque also takes a cut and Continue. The names
        // are compared as text, not as pointers.
        if (std::string_view(back) != free_agent::kDetailBack) {
            driver.Click(free_agent::kSign);
        }
        if (std::string_view(back) == free_agent::kChequeBack) {
            driver.Click(free_agent::kCutCard(0));
            driver.Click(free_agent::kCutContinue);
        }
        driver.Click(back);
        EXPECT_TRUE(driver.Visible(free_agent::kList)) << back;
        EXPECT_FALSE(driver.Visible(free_agent::kDetail)) << back;
        EXPECT_FALSE(driver.Visible(free_agent::kChooser)) << back;
        EXPECT_FALSE(driver.Visible(free_agent::kCheque)) << back;
        // The list must come back on the page of player 17, not on its first page.
        EXPECT_EQ(driver.ReadText(free_agent::kPageText), "Page 2 of 3") << back;
    }
    EXPECT_EQ(pny.GetSaveString(), before);
}

TEST_F(FreeAgentSigning, EscapeStepsBackOnePanelAndThenLeavesForTheHub)
{
    Rich();
    OpenDetail(0);
    driver.Click(free_agent::kSign);
    // Escape in the chooser skips the detail card and lands on the list; from the list it leaves
    // the screen.
    driver.PressKey(engine::TestDriver::Key::Escape);
    EXPECT_TRUE(driver.Visible(free_agent::kList));
    EXPECT_FALSE(driver.Visible(free_agent::kChooser));
    driver.PressKey(engine::TestDriver::Key::Escape);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
}

TEST_F(FreeAgentSigning, ASaveThatFailsSaysSoAndStaysOnTheScreen)
{
    Rich();
    // Throws from the game save alone and lets other save calls through, so the failure strikes
    // when the cheque is confirmed.
    league.saves.onCall = [](Pennantry&, const std::string& call) {
        if (call == "SaveGame") {
            throw std::runtime_error("disk full");
        }
    };
    const int index = FirstOf(positionCategory::C);
    OpenDetail(index);
    driver.Click(free_agent::kSign);
    driver.Click(free_agent::kCutCard(0));
    driver.Click(free_agent::kCutContinue);
    driver.Click(free_agent::kConfirm);
    // A successful signing would have moved on to the roster; after a failed save the player is
    // kept here, where the note can be read.
    EXPECT_EQ(driver.SceneName(), scenes::kFreeAgent);
    EXPECT_TRUE(driver.Visible(free_agent::kList));
    EXPECT_NE(driver.ReadText(free_agent::kNote).find("could not be saved"), std::string::npos);
}

class FreeAgentWithoutRoster : public free_agent_test::FreeAgentTest {
protected:
    // Passing false sets the app up without the roster scene, which the other tests in this file
    // expect to land on.
    FreeAgentWithoutRoster() : FreeAgentTest(false) {}
};

TEST_F(FreeAgentWithoutRoster, ASigningLeadsToTheHubWhileTheAppHasNoRoster)
{
    Rich();
    const Player* signing = pool()[0].get();
    OpenDetail(0);
    driver.Click(free_agent::kSign);
    driver.Click(free_agent::kCutCard(0));
    driver.Click(free_agent::kCutContinue);
    driver.Click(free_agent::kConfirm);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
    // The signing itself must still go through; the missing scene changes where it leads, not what
    // it does.
    EXPECT_TRUE(Contains(user().players, signing));
}

}  // namespace
}  // namespace pennantry
