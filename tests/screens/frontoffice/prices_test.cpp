/*
 * Raises and lowers the four prices and checks the level, the text, the marks and the saves. A
 * table of cases covers steps inside the range and presses at its ends, levels 1 and 10. A second
 * test checks that a new price also moves the support of the fans and the owner, and the byte
 * multiplier.
 */
#include <gtest/gtest.h>

#include "front_office_fixture.h"
#include "league/core/pennantry.h"
#include "league/economy/front_office.h"

namespace pennantry::front_office_test {
namespace {

using namespace front_office;

TEST_F(FrontOffice, PricesMoveOneLevelAndStopAtTheirBounds)
{
    struct Case {
        int item;
        int level;
        bool raise;
        int after;
        const char* shown;
    };
    // The shown price follows from the level: tickets cost 5 times the level plus 5, so level 10
    // is $55, and the other items cost the level plus 5, so hotdogs at 4 are $9.
    const Case cases[] = {
        {0, 10, true, 10, "Tickets: $55"}, {0, 9, true, 10, "Tickets: $55"}, {0, 1, false, 1, "Tickets: $10"},
        {1, 1, false, 1, "Soda: $6"},      {1, 2, false, 1, "Soda: $6"},     {2, 10, true, 10, "Hotdogs: $15"},
        {2, 3, true, 4, "Hotdogs: $9"},    {3, 5, false, 4, "Beer: $9"},
    };
    for (const Case& c : cases) {
        // A reference into the league, so after the click it reads the level the screen has set.
        int& level = PriceLevel(pny.userTeam->fanbase, static_cast<PriceItem>(c.item));
        level = c.level;
        Open();
        driver.Click(c.raise ? Increase(c.item) : Decrease(c.item));
        EXPECT_EQ(level, c.after) << c.shown;
        EXPECT_EQ(driver.ReadText(Price(c.item)), c.shown);
        EXPECT_EQ(MarksShown(PriceMark, c.item), c.after) << c.shown;
        // A change is saved at once; a press at the bound changes nothing to save.
        EXPECT_EQ(Saves(), c.after != c.level ? 1 : 0) << c.shown;
    }
}

TEST_F(FrontOffice, APriceChangeRedrawsTheFansAndTheOwner)
{
    pny.userTeam->fanbase.ticketPrices = 5;
    Open();
    const float fans = driver.ReadFill(kFanSupportBar);
    const float owner = driver.ReadFill(kOwnerSupportBar);
    // Four steps take the tickets from level 5 to level 1 without a press wasted at the bound.
    for (int i = 0; i < 4; ++i) {
        driver.Click(Decrease(0));
    }
    // Cheaper tickets pull the two ways: the fans' bar rises while the owner's falls.
    EXPECT_GT(driver.ReadFill(kFanSupportBar), fans);
    EXPECT_LT(driver.ReadFill(kOwnerSupportBar), owner);
    const Team& team = *pny.userTeam;
    EXPECT_EQ(driver.ReadText(kFanSupport), "Fan Support: " + std::to_string(team.fanbase.morale) + "%");
    EXPECT_EQ(driver.ReadText(kOwnerSupport), "Owner Support: " + std::to_string(team.owner.morale) + "%");
    EXPECT_FLOAT_EQ(pny.bytes.byte_multiplier, team.morale.byteMult * team.fanbase.byteMult);
}

}  // namespace
}  // namespace pennantry::front_office_test
