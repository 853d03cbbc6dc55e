/*
 * Checks that changes made in the front office reach the save file of a real data folder. One test
 * goes in from the hub, buys, reprices and asks for payroll, then returns; the other takes the
 * focus away while the screen is open. Both compare the file's text with the league in memory and
 * load the save again to look at single values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scene_table.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "flow/scene_names.h"
#include "league/core/league_file.h"
#include "league/franchise/season_driver.h"
#include "league/save/save_system.h"
#include "screens/frontoffice/front_office_scene.h"
#include "support/app_on_disk.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

using namespace front_office;

// The game with every scene, a new franchise kept in save slot 1 of a data
// folder of its own, opened on the hub.
class FrontOfficeOnDisk : public ::testing::Test, protected screen_test::AppOnDisk {
protected:
    // The save slot must be set before the franchise is created, and the scenes registered before
    // the hub can be loaded.
    FrontOfficeOnDisk() : AppOnDisk(13)
    {
        pny.saveNumber = 1;
        CreateNewFranchise(pny, *pny.teams.at(6));
        RegisterScenes(app, session);
        app.LoadSceneNow(scenes::kFranchiseHome);
        driver.Frames(1);
    }

    std::string SavedText() const { return engine::ReadFile(pny.currentSave); }
};

TEST_F(FrontOfficeOnDisk, FromTheHubAPurchaseAPriceAndARequestAreInTheSaveOnTheWayBack)
{
    driver.Click("Canvas/FrontOffice");
    ASSERT_EQ(driver.SceneName(), scenes::kFrontOffice);
    Team& team = *pny.userTeam;
    // Taken before the first click, so the reloaded save can be checked by difference.
    const int bytes = pny.bytes.bytes;
    const int ticket = team.fanbase.ticketPrices;
    driver.Click(Upgrade(3));
    driver.Click(kConfirmYes);
    driver.Click(Increase(0));
    // With support at 950 the request is granted whatever the roll, so no random number has to be
    // forced here.
    team.owner.support = 950;
    driver.Click(kRequestPayroll);
    driver.Click(kPayrollAnswerClose);
    driver.Click(kBack);
    ASSERT_EQ(driver.SceneName(), scenes::kFranchiseHome);

    auto reloaded = ReloadedSave();
    const Team& saved = *reloaded->league().userTeam;
    // The rehab facility went from 2 to 3, which costs 256 bytes, and the granted request took the
    // payroll from 150 to 175.
    EXPECT_EQ(saved.morale.rehab_facilities, 3);
    EXPECT_EQ(saved.fanbase.ticketPrices, ticket + 1);
    EXPECT_EQ(saved.owner.payroll, 175);
    // The day count is back to 0 because a request has just been made; it must survive a reload,
    // or the wait between requests could be skipped.
    EXPECT_EQ(saved.owner.daysSinceLastPayrollRequest, 0);
    EXPECT_EQ(reloaded->league().bytes.bytes, bytes - 256);
    EXPECT_EQ(save_test::FirstDifference(SavedText(), pny.GetSaveString()), "");
}

TEST_F(FrontOfficeOnDisk, LosingFocusOnTheScreenKeepsEveryChange)
{
    app.LoadSceneNow(scenes::kFrontOffice);
    driver.Frames(1);
    driver.Click(Decrease(1));
    // Read after the click, so this is the lowered price that must last.
    const int soda = pny.userTeam->fanbase.sodaPrices;
    // A change made while the last save failed is kept by the focus save too.
    pny.userTeam->fanbase.beerPrices = 9;
    // The beer price was set without a click, so the screen had no change of its own to save.
    // Losing focus must write the whole league all the same.
    app.SetFocus(false);
    EXPECT_EQ(save_test::FirstDifference(SavedText(), pny.GetSaveString()), "");
    // Coming back must leave the league as it was, so both prices are checked in memory before the
    // save is read.
    app.SetFocus(true);
    driver.Frames(1);
    EXPECT_EQ(pny.userTeam->fanbase.sodaPrices, soda);
    EXPECT_EQ(pny.userTeam->fanbase.beerPrices, 9);
    auto reloaded = ReloadedSave();
    EXPECT_EQ(reloaded->league().userTeam->fanbase.sodaPrices, soda);
    EXPECT_EQ(reloaded->league().userTeam->fanbase.beerPrices, 9);
}

}  // namespace
}  // namespace pennantry
