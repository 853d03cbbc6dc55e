/*
 * Checks when a free agent's card can be clicked: the balance must cover the player's price in
 * Bytes, and the owner's budget must have room for the salary. The tests write both limits into
 * the league and then open the screen again, so that the lock follows from them.
 */
#include <gtest/gtest.h>

#include "free_agent_fixture.h"
#include "league/franchise/free_agents.h"
#include "screens/common/cards/card_layout.h"

namespace pennantry {
namespace {

using FreeAgentAffordability = free_agent_test::FreeAgentTest;

// The first card's lock with the balance and the budget set against its player.
TEST_F(FreeAgentAffordability, ACardUnlocksAtItsPriceAndBudgetAndLocksOneShortOfEither)
{
    struct Case {
        const char* what;
        int bytesOff;
        int budgetOff;
        bool open;
    };
    const Case cases[] = {
        {"the price and the budget exactly", 0, 0, true},
        {"one Byte short", 1, 0, false},
        {"one million over the budget", 0, 1, false},
        {"plenty of both", -1000, -10, true},
    };
    for (const Case& c : cases) {
        const Player& p = *pool()[0];
        // Both limits are set relative to the player. An offset of 1 leaves the balance or the
        // budget one short, while a negative one adds room: -1000 means 1000 Bytes to spare.
        pny.bytes.bytes = FreeAgents::GetBytesToSignPlayer(p) - c.bytesOff;
        user().owner.payroll = user().payroll + p.salary - c.budgetOff;
        Open(scenes::kFreeAgent);
        EXPECT_EQ(driver.Interactable(free_agent::kCardButton(0)), c.open) << c.what;
        const engine::Color overlay = driver.ReadColor(free_agent::kCardButton(0));
        EXPECT_EQ(overlay.a, engine::Color::From(c.open ? card_colors::kUnlocked : card_colors::kLocked).a) << c.what;
    }
}

TEST_F(FreeAgentAffordability, AGradeFiftyPlayerIsLockedAt2047BytesAndOpenAt2048)
{
    // The wide budget leaves the balance as the only thing that can lock the card.
    user().owner.payroll = 1000;
    pool()[0]->fv = 50;
    for (const int balance : {2047, 2048}) {
        pny.bytes.bytes = balance;
        Open(scenes::kFreeAgent);
        EXPECT_EQ(driver.ReadText(free_agent::kCard(0) + "/Bytes"), "2048");
        EXPECT_EQ(driver.Interactable(free_agent::kCardButton(0)), balance == 2048) << balance;
    }
}

}  // namespace
}  // namespace pennantry
