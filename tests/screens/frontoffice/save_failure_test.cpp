/*
 * Makes the save fail on demand and checks that the screen reports it, keeps the change and tries
 * again on leaving. The second test is the counterpart: once a change is saved, going back writes
 * nothing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "front_office_fixture.h"
#include "league/core/pennantry.h"

namespace pennantry::front_office_test {
namespace {

using namespace front_office;

TEST_F(FrontOffice, AChangeWhoseSaveFailsSaysSoAndIsSavedAgainOnTheWayOut)
{
    bool diskFull = true;
    // Captured by reference, so setting the flag to false later mends the disk without replacing
    // the hook.
    league.saves.onCall = [&diskFull](Pennantry&, const std::string& call) {
        if (diskFull && call == "SaveGame") {
            throw std::runtime_error("disk full");
        }
    };
    pny.userTeam->fanbase.beerPrices = 5;
    Open();
    driver.Click(Increase(3));
    // The change stands; the screen does not pretend it was saved.
    EXPECT_EQ(pny.userTeam->fanbase.beerPrices, 6);
    EXPECT_NE(driver.ReadText(kNote).find("could not be saved"), std::string::npos);
    EXPECT_EQ(driver.SceneName(), scenes::kFrontOffice);

    diskFull = false;
    // Drops the failed attempt from the log, so the one save counted below is the retry.
    league.saves.Clear();
    driver.Click(kBack);
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
}

TEST_F(FrontOffice, LeavingWithEverythingSavedWritesNothingMore)
{
    Open();
    driver.Click(Decrease(0));
    ASSERT_EQ(Saves(), 1);
    driver.Click(kBack);
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
}

}  // namespace
}  // namespace pennantry::front_office_test
