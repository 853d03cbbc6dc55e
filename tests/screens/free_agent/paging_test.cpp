/*
 * Checks how the pool of free agents is spread over pages of fifteen cards: the page text, which
 * player a card shows, and when the buttons for the previous and next page disappear. Cards are
 * compared with the pool by index, since the pages keep the pool's order.
 */
#include <gtest/gtest.h>

#include "free_agent_fixture.h"

namespace pennantry {
namespace {

using FreeAgentPaging = free_agent_test::FreeAgentTest;

TEST_F(FreeAgentPaging, PagesStopAtBothEndsAndHideTheButtonThatWouldPassThem)
{
    Open(scenes::kFreeAgent);
    EXPECT_FALSE(driver.Visible(free_agent::kPrevPage));
    EXPECT_EQ(driver.ReadText(free_agent::kPageText), "Page 1 of 3");
    EXPECT_EQ(driver.ReadText(free_agent::kCard(0) + "/Name"), pool()[0]->lname);

    driver.Click(free_agent::kNextPage);
    EXPECT_EQ(driver.ReadText(free_agent::kCard(0) + "/Name"), pool()[15]->lname);
    EXPECT_TRUE(driver.Visible(free_agent::kPrevPage));
    driver.Click(free_agent::kNextPage);
    EXPECT_EQ(driver.ReadText(free_agent::kPageText), "Page 3 of 3");
    // The pool of 45 fills three pages exactly, so the last card of the third page is player 2 *
    // 15 + 14 = 44.
    EXPECT_EQ(driver.ReadText(free_agent::kCard(14) + "/Name"), pool()[44]->lname);
    EXPECT_FALSE(driver.Visible(free_agent::kNextPage));

    driver.Click(free_agent::kPrevPage);
    driver.Click(free_agent::kPrevPage);
    EXPECT_EQ(driver.ReadText(free_agent::kPageText), "Page 1 of 3");
    EXPECT_FALSE(driver.Visible(free_agent::kPrevPage));
}

// The pages come from the pool's real size; cards past its end are hidden.
TEST_F(FreeAgentPaging, APoolShorterThanThreePagesShowsOnlyWhatItHas)
{
    struct Case {
        size_t size;
        const char* lastPage;
        int cardsOnLastPage;
    };
    // The page count rounds up: 31 players need a third page for a single card, while 30 fill just
    // two. An empty pool still reads as page 1 of 1, with no card visible.
    for (const Case c : {Case{44, "Page 3 of 3", 14}, Case{31, "Page 3 of 3", 1}, Case{30, "Page 2 of 2", 15},
                         Case{7, "Page 1 of 1", 7}, Case{0, "Page 1 of 1", 0}}) {
        pool().resize(c.size);
        Open(scenes::kFreeAgent);
        // The walk ends only because the last page hides its next button.
        while (driver.Visible(free_agent::kNextPage)) {
            driver.Click(free_agent::kNextPage);
        }
        EXPECT_EQ(driver.ReadText(free_agent::kPageText), c.lastPage) << c.size;
        int shown = 0;
        for (int k = 0; k < 15; ++k) {
            shown += driver.Visible(free_agent::kCard(k)) ? 1 : 0;
        }
        EXPECT_EQ(shown, c.cardsOnLastPage) << c.size;
        // An empty pool has no back() to compare with.
        if (c.size > 0) {
            EXPECT_EQ(driver.ReadText(free_agent::kCard(c.cardsOnLastPage - 1) + "/Name"), pool().back()->lname);
        }
    }
}

}  // namespace
}  // namespace pennantry
