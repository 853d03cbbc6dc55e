/*
 * Covers the payroll half of the front office: asking the owner for more, the bars of the coming
 * seasons, and the panels that explain the meters. The owner's answer depends on a roll, so the
 * tests force that roll to sit on either side of the limit. Expected texts are written out in full
 * or built from the league's own values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/random.h"
#include "front_office_fixture.h"
#include "league/core/pennantry.h"

namespace pennantry::front_office_test {
namespace {

using namespace front_office;

TEST_F(FrontOffice, AGrantedRequestRaisesTheBudgetAndTheAxis)
{
    TeamOwnerSupport& owner = pny.userTeam->owner;
    owner.support = 800;  // a 40 in 100 chance
    owner.payroll = 150;
    Open();
    EXPECT_EQ(driver.ReadText(kPayrollMax), "150M");
    EXPECT_EQ(driver.ReadText(kPayrollMid), "75M");
    // The roll must be below the chance: at 40 in 100 a 39 is the highest that is granted, and the
    // next test's 40 the lowest that is refused.
    engine::RulesRandom().Force("owner.payroll_request", {39});
    driver.Click(kRequestPayroll);
    EXPECT_FALSE(driver.Visible(kMain));
    EXPECT_EQ(driver.ReadText(kPayrollAnswerText),
              "The team owner has decided to grant you an additional 25M in payroll. Use it wisely.");
    EXPECT_EQ(owner.payroll, 175);
    EXPECT_EQ(Saves(), 1);
    driver.Click(kPayrollAnswerClose);
    EXPECT_TRUE(driver.Visible(kMain));
    EXPECT_EQ(driver.ReadText(kPayrollMax), "175M");
    // Half of 175 is 87.5, shown rounded down because the amounts are whole millions.
    EXPECT_EQ(driver.ReadText(kPayrollMid), "87M");
    EXPECT_EQ(driver.ReadText(kTotalSalary), std::to_string(pny.userTeam->payroll) + "M / 175M");
}

TEST_F(FrontOffice, ARefusedRequestKeepsTheBudgetAndASecondTooSoonIsRefusedToo)
{
    TeamOwnerSupport& owner = pny.userTeam->owner;
    owner.support = 800;
    owner.payroll = 150;
    Open();
    engine::RulesRandom().Force("owner.payroll_request", {40});
    driver.Click(kRequestPayroll);
    const char* refused = "The team owner has decided not to grant you additional payroll. Our sources suggest "
                          "waiting some time before asking again.";
    EXPECT_EQ(driver.ReadText(kPayrollAnswerText), refused);
    EXPECT_EQ(owner.payroll, 150);
    // The request's day count is part of the save.
    EXPECT_EQ(owner.daysSinceLastPayrollRequest, 0);
    // A refusal is saved as well, since it restarts the wait before the next request.
    EXPECT_EQ(Saves(), 1);
    driver.PressKey(engine::TestDriver::Key::Escape);
    EXPECT_TRUE(driver.Visible(kMain));

    // Support this high rules out bad luck, so the second refusal can come only from asking again
    // with no day passed.
    owner.support = 950;  // would be granted on any roll
    driver.Click(kRequestPayroll);
    EXPECT_EQ(driver.ReadText(kPayrollAnswerText), refused);
    EXPECT_EQ(owner.payroll, 150);
}

TEST_F(FrontOffice, TheSeasonBarsShowWhatEachContractCommits)
{
    Team& team = *pny.userTeam;
    team.owner.payroll = 100;
    // Clears every contract first, so the bars count just the three players set up below.
    for (const PlayerPtr& p : team.players) {
        p->contract_years = 0;
    }
    // 30M over three seasons or more, 20M for one.
    team.players[0]->contract_years = 3;
    team.players[0]->salary = 30;
    team.players[1]->contract_years = 5;
    team.players[1]->salary = 10;
    team.players[2]->contract_years = 1;
    team.players[2]->salary = 20;
    Open();
    // Against a budget of 100M, the first season carries 30 + 10 + 20 = 60M. The one-year deal is
    // gone after that, which leaves 40M for the second and third.
    EXPECT_FLOAT_EQ(driver.ReadFill(PayrollBar(1)), 0.6f);
    EXPECT_FLOAT_EQ(driver.ReadFill(PayrollBar(2)), 0.4f);
    EXPECT_FLOAT_EQ(driver.ReadFill(PayrollBar(3)), 0.4f);
    EXPECT_EQ(driver.ReadText(PayrollYear(1)), std::to_string(pny.franchiseManager.year));
    // The bars count from the current year, so the third stands for two years later.
    EXPECT_EQ(driver.ReadText(PayrollYear(3)), std::to_string(pny.franchiseManager.year + 2));
}

TEST_F(FrontOffice, EachMeterExplainsItselfAndBackReturns)
{
    Open();
    const std::pair<const char*, const char*> infos[] = {
        {kTeamMoraleInfoButton, kTeamMoraleInfo}, {kFanSupportInfoButton, kFanbaseInfo}, {kOwnerInfoButton, kOwnerInfo}};
    for (const auto& [button, panel] : infos) {
        driver.Click(button);
        EXPECT_TRUE(driver.Visible(panel)) << panel;
        EXPECT_FALSE(driver.Visible(kMain)) << panel;
        // The back button's name is a suffix shared by the three panels, so the panel's own path
        // goes in front of it.
        driver.Click(std::string(panel) + kInfoBack);
        EXPECT_FALSE(driver.Visible(panel)) << panel;
        EXPECT_TRUE(driver.Visible(kMain)) << panel;
    }
    // Opening and closing the panels changes nothing, so nothing may be saved.
    EXPECT_EQ(Saves(), 0);
}

}  // namespace
}  // namespace pennantry::front_office_test
