/*
 * Buys facility upgrades through the front office's prompt and checks the level, the bytes, the
 * marks and the number of saves. The tests set levels and bytes straight in the league and then
 * open the screen, which also restarts the save count. They cover the edge of what can be
 * afforded, the price of a level, the top level, and the effect on morale and owner support.
 */
#include <gtest/gtest.h>

#include "front_office_fixture.h"
#include "league/core/pennantry.h"

namespace pennantry::front_office_test {
namespace {

using namespace front_office;

TEST_F(FrontOffice, AnUpgradeAtExactlyItsPriceIsRefusedAndOneByteMoreBuysIt)
{
    pny.userTeam->morale.practice_facilities = 2;
    pny.bytes.bytes = 256;
    Open();
    EXPECT_EQ(MarksShown(FacilityMark, 0), 2);
    EXPECT_EQ(driver.ReadText(FacilityPrice(0)), "256 Bytes");

    driver.Click(Upgrade(0));
    EXPECT_TRUE(driver.Visible(kConfirm));
    EXPECT_FALSE(driver.Visible(kMain));
    EXPECT_EQ(driver.ReadText(kConfirmText), "It will cost 256 Bytes to purchase this upgrade.");
    // The balance has to exceed the price: with 256 bytes an upgrade at 256 can be looked at but
    // not bought.
    EXPECT_FALSE(driver.Interactable(kConfirmYes));
    driver.Click(kConfirmNo);
    EXPECT_TRUE(driver.Visible(kMain));
    EXPECT_FALSE(driver.Visible(kConfirm));
    EXPECT_EQ(Saves(), 0);

    // The screen stays open while the balance changes, so the prompt must read the bytes afresh
    // when Upgrade is pressed.
    pny.bytes.bytes = 257;
    const int spent = pny.bytes.bytesSpent;
    driver.Click(Upgrade(0));
    EXPECT_EQ(driver.ReadText(kConfirmText),
              "It will cost 256 Bytes to purchase this upgrade, do you want to proceed?");
    driver.Click(kConfirmYes);
    EXPECT_EQ(pny.userTeam->morale.practice_facilities, 3);
    EXPECT_EQ(pny.bytes.bytes, 1);
    EXPECT_EQ(pny.bytes.bytesSpent, spent);  // the spent total stays
    EXPECT_EQ(Saves(), 1);
    EXPECT_TRUE(driver.Visible(kMain));
    EXPECT_EQ(MarksShown(FacilityMark, 0), 3);
    EXPECT_EQ(driver.ReadText(FacilityPrice(0)), "512 Bytes");
    // The balance is shown in binary with bit0 the lowest: the 1 byte left gives a 1 there and a 0
    // in bit1.
    EXPECT_EQ(driver.ReadText(std::string(kBytes) + "/bit0"), "1");
    EXPECT_EQ(driver.ReadText(std::string(kBytes) + "/bit1"), "0");
}

TEST_F(FrontOffice, EachFacilityRaisesOnlyItselfAtThePriceOfItsLevel)
{
    // The price doubles with the current level and is 64 times 2 to that level: level 1 costs 128,
    // level 5 costs 2048 and level 9 costs 32768.
    struct Case {
        int facility;
        int level;
        int price;
    };
    for (const Case c : {Case{0, 1, 128}, {1, 8, 16384}, {2, 9, 32768}, {3, 5, 2048}}) {
        TeamMorale& m = pny.userTeam->morale;
        // The other three start at 4, a level no case uses, so an upgrade that hits the wrong
        // facility can't go unnoticed.
        m.practice_facilities = m.locker_facilities = m.stadium_facilities = m.rehab_facilities = 4;
        // The order must match the screen's rows, because the case's facility number picks both
        // the level here and the button below.
        int* levels[] = {&m.practice_facilities, &m.locker_facilities, &m.stadium_facilities, &m.rehab_facilities};
        *levels[c.facility] = c.level;
        pny.bytes.bytes = 100000;
        // Opened anew for each case, since the levels were changed behind the screen's back.
        Open();
        driver.Click(Upgrade(c.facility));
        driver.Click(kConfirmYes);
        for (int f = 0; f < 4; ++f) {
            EXPECT_EQ(*levels[f], f == c.facility ? c.level + 1 : 4) << c.facility;
        }
        EXPECT_EQ(pny.bytes.bytes, 100000 - c.price) << c.facility;
        EXPECT_EQ(MarksShown(FacilityMark, c.facility), c.level + 1);
    }
}

TEST_F(FrontOffice, AFacilityAtItsTopLevelSaysSoAndOffersNoPurchase)
{
    // A level of 11 is past the top and must be treated like 10: ten marks, no purchase, and the
    // stored value left as it is.
    for (const int level : {10, 11}) {
        pny.userTeam->morale.stadium_facilities = level;
        pny.bytes.bytes = 1'000'000;
        Open();
        EXPECT_EQ(driver.ReadText(FacilityPrice(2)), "Top level");
        EXPECT_EQ(MarksShown(FacilityMark, 2), 10);
        driver.Click(Upgrade(2));
        EXPECT_EQ(driver.ReadText(kConfirmText), "This facility has reached its maximum level.");
        EXPECT_FALSE(driver.Interactable(kConfirmYes));
        // Escape is the prompt's No.
        driver.PressKey(engine::TestDriver::Key::Escape);
        EXPECT_TRUE(driver.Visible(kMain));
        EXPECT_EQ(pny.userTeam->morale.stadium_facilities, level);
        EXPECT_EQ(pny.bytes.bytes, 1'000'000);
        EXPECT_EQ(Saves(), 0);
    }
}

TEST_F(FrontOffice, AnUpgradeLiftsTheMoraleAndOwnerShown)
{
    // Enough for all eight upgrades: the prices from level 2 to level 9 run from 256 to 32768 and
    // add up to 65280.
    pny.bytes.bytes = 100000;
    Open();
    // The bars are read before the first purchase, as the checks below compare against them and
    // not against fixed fills.
    const float moraleBar = driver.ReadFill(kTeamMoraleBar);
    const float ownerBar = driver.ReadFill(kOwnerSupportBar);
    // The lockers from 2 to the top level, 10.
    for (int i = 0; i < 8; ++i) {
        driver.Click(Upgrade(1));
        driver.Click(kConfirmYes);
    }
    EXPECT_EQ(pny.userTeam->morale.locker_facilities, 10);
    // Each purchase saves once by itself; nothing is gathered up for the way out.
    EXPECT_EQ(Saves(), 8);
    EXPECT_GT(driver.ReadFill(kTeamMoraleBar), moraleBar);
    EXPECT_GT(driver.ReadFill(kOwnerSupportBar), ownerBar);
    EXPECT_EQ(driver.ReadText(kTeamMorale), "Team Morale: " + std::to_string(pny.userTeam->morale.morale) + "%");
    EXPECT_EQ(driver.ReadText(kOwnerSupport), "Owner Support: " + std::to_string(pny.userTeam->owner.morale) + "%");
}

}  // namespace
}  // namespace pennantry::front_office_test
