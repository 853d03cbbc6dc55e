/*
 * Shoots the front office, its upgrade prompt, the owner's answer and the fan panel, closing each
 * before the next opens because the main view's buttons are hidden behind them.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "front_office_fixture.h"
#include "league/core/pennantry.h"
#include "support/screenshot.h"

namespace pennantry::front_office_test {
namespace {

using namespace front_office;

TEST_F(FrontOffice, Screenshots)
{
    // Puts one facility at its top level, so the first picture shows a full row of marks.
    pny.userTeam->morale.stadium_facilities = 10;
    Open();
    screen_test::Screenshot shot;
    shot.Shoot(app, "front_office.png");
    EXPECT_GT(shot.Drawn({440, 150, 816, 240}), 1000);
    EXPECT_GT(shot.Drawn({656, 470, 600, 220}), 500);

    driver.Click(Upgrade(0));
    shot.Shoot(app, "front_office_upgrade.png");
    EXPECT_GT(shot.Drawn({340, 200, 600, 300}), 500);
    driver.Click(kConfirmNo);

    // Forces the roll so the owner's answer doesn't change from run to run.
    engine::RulesRandom().Force("owner.payroll_request", {99});
    driver.Click(kRequestPayroll);
    shot.Shoot(app, "front_office_owner_answer.png");
    driver.Click(kPayrollAnswerClose);

    driver.Click(kFanSupportInfoButton);
    shot.Shoot(app, "front_office_fan_info.png");
    EXPECT_GT(shot.Drawn({290, 200, 700, 300}), 500);
}

}  // namespace
}  // namespace pennantry::front_office_test
