/*
 * Follows the re-signing of the user's first pending free agent from his card through the prompt
 * to the new contract. The fixture sets the step and keeps that player in `pending`; a test sets
 * his rating and calls Allow before it opens the screen. One test runs a table of prices against
 * the prompt and the list's lock, the other confirms and follows the money, the lists, the save
 * and the move to the draft.
 */
#include <gtest/gtest.h>

#include <string>

#include "league/core/pennantry.h"
#include "league/player/player_list.h"
#include "league/views/view_text.h"
#include "screens/common/cards/card_layout.h"
#include "screens/offseason/offseason_fixture.h"

namespace pennantry {
namespace {

using offseason_test::OffseasonTest;
using offseason_test::State;
using offseason_test::SubState;
namespace os = offseason;

// The tests take card 0 to be the player at the front of user.freeAgents.
const std::string kFirstCard = std::string(os::kFreeAgentCardPrefix) + "0" + os::kCardButton;

class OffseasonResign : public OffseasonTest {
protected:
    OffseasonResign()
    {
        fm.substate = SubState::freeAgents;
        // A copy of the pointer, so that he can still be followed once he has left the list.
        pending = user.freeAgents.front();
    }
    // The balance and the owner's budget `bytesLeft` and `budgetLeft` above
    // what re-signing the first pending player needs.
    void Allow(int cost, int rise, int bytesLeft, int budgetLeft)
    {
        // The budget is derived from the payroll, so that has to be current first. With a rise of
        // 2 and a budgetLeft of -1 the budget becomes payroll + 1, one short of the contract; a
        // cost of 2048 and a bytesLeft of -1 give a balance of 2047.
        user.RecalculatePayroll();
        pny.bytes.bytes = cost + bytesLeft;
        user.owner.payroll = user.payroll + rise + budgetLeft;
    }

    PlayerPtr pending;
};

TEST_F(OffseasonResign, ThePriceAndTheRiseAreTestedAgainstTheBalanceAndTheBudget)
{
    // Both limits are inclusive: with 0 left on each side he is affordable, and -1 on either one
    // is enough to refuse him.
    const struct {
        const char* name;
        int fv;
        int cost;
        int rise;
        int bytesLeft;
        int budgetLeft;
        bool affordable;
    } cases[] = {
        {"grade 60 at the payroll limit", 60, 2048, 2, 0, 0, true},
        {"grade 60 one above the payroll limit", 60, 2048, 2, 0, -1, false},
        {"grade 60 one Byte short", 60, 2048, 2, -1, 0, false},
        {"grade 20, whose salary does not rise", 20, 128, 0, 0, 0, true},
        {"grade 80", 80, 8192, 3, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pending->fv = c.fv;
        // The card opens while he is affordable; then the case's figures.
        Allow(c.cost, c.rise, 0, 0);
        Open(scenes::kOffseason);
        driver.Click(kFirstCard);
        Allow(c.cost, c.rise, c.bytesLeft, c.budgetLeft);
        driver.Click(os::kResign);
        // The prompt opens in both outcomes; a refusal shows in its text and in the disabled
        // confirm button.
        EXPECT_TRUE(driver.Visible(os::kResignPrompt));
        EXPECT_EQ(driver.ReadText(os::kResignText), ResignQuote(c.cost, c.rise, c.affordable));
        EXPECT_EQ(driver.Interactable(os::kResignConfirm), c.affordable);
        // Cancelling leaves him unsigned, so the next case can use the same player.
        driver.Click(os::kResignCancel);
        EXPECT_FALSE(driver.Visible(os::kResignPrompt));
        EXPECT_TRUE(driver.Visible(os::kFreeAgentPanel));

        // The list locks the card of a player who cannot be afforded.
        Open(scenes::kOffseason);
        EXPECT_EQ(driver.ReadColor(kFirstCard),
                  engine::Color::From(c.affordable ? card_colors::kUnlocked : card_colors::kLocked));
        EXPECT_EQ(driver.Interactable(kFirstCard), c.affordable);
    }
}

TEST_F(OffseasonResign, AReSignedPlayerStaysAndTheRestGoToThePool)
{
    pending->fv = 60;
    // The balance becomes 2148, so 100 must be left after the price of 2048, while the budget fits
    // exactly.
    Allow(2048, 2, 100, 0);
    const int spent = pny.bytes.bytesSpent;
    const int years = pending->contract_years;
    const size_t pendingBefore = user.freeAgents.size();
    const size_t saves = league.saves.calls.size();
    Open(scenes::kOffseason);
    const int cardsBefore = ShownCards(os::kFreeAgentCardPrefix);
    driver.Click(kFirstCard);
    driver.Click(os::kResign);
    driver.Click(os::kResignConfirm);

    EXPECT_EQ(pny.bytes.bytes, 100);
    // The price leaves the balance but is not counted in bytesSpent.
    EXPECT_EQ(pny.bytes.bytesSpent, spent);
    EXPECT_EQ(pending->contract_years, years + 1);
    EXPECT_FALSE(Contains(user.freeAgents, pending.get()));
    EXPECT_EQ(user.freeAgents.size(), pendingBefore - 1);
    EXPECT_GT(league.saves.calls.size(), saves);
    EXPECT_EQ(ShownCards(os::kFreeAgentCardPrefix), cardsBefore - 1);
    EXPECT_TRUE(driver.Visible(os::kFreeAgentPanel));
    EXPECT_FALSE(driver.Visible(os::kResignPrompt));
    user.RecalculatePayroll();
    EXPECT_EQ(driver.ReadText(os::kPayroll),
              std::to_string(user.payroll) + "M / " + std::to_string(user.owner.payroll) + "M");

    // A copy, so that the loop below does not depend on what entering the draft does to the list.
    const auto others = user.freeAgents;
    Continue();
    EXPECT_EQ(fm.state, State::draft);
    EXPECT_TRUE(Contains(user.players, pending.get()));
    EXPECT_FALSE(Contains(pny.freeAgents.players, pending.get()));
    for (const PlayerPtr& p : others) {
        EXPECT_FALSE(Contains(user.players, p.get())) << p->lname;
    }
}

}  // namespace
}  // namespace pennantry
