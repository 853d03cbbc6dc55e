#include "league/economy/team_owner_support.h"

#include <algorithm>

#include "engine/core/random.h"
#include "league/economy/meter_team.h"
#include "league/core/pennantry.h"

namespace pennantry {

int TeamOwnerSupport::MoodForScore(int s) { return std::clamp((s * 100 + 500) / 136, 0, 100); }

int TeamOwnerSupport::SupportChangeForMood(int mood)
{
    if (mood < 25) {
        return -25;
    }
    if (mood < 40) {
        return -10;
    }
    if (mood < 55) {
        return 15;
    }
    if (mood < 70) {
        return 25;
    }
    if (mood < 75) {
        return 0;
    }
    return 50;
}

bool TeamOwnerSupport::Grants(int support_in, int roll)
{
    if (support_in >= 900) {
        return true;
    }
    if (support_in >= 750) {
        return roll < 40;
    }
    if (support_in > 500) {
        return roll < 8;
    }
    return false;
}

void TeamOwnerSupport::TeamOwnerInit()
{
    morale = 0;
    daysSinceLastPayrollRequest = -1;
    payrollHasIncreasedThisSeason = false;
    support = 500;
    payroll = 150;
    CalculateOwnerSupport();
}

void TeamOwnerSupport::CalculateOwnerSupport()
{
    const Team& t = MeterTeam(pny, team);
    const TeamMorale& m = *teamMorale;
    const Fanbase& f = *fanbase;
    const int s = t.GetTeamWinPercentageQuantifier() + m.practice_facilities + m.locker_facilities +
                  m.stadium_facilities + m.rehab_facilities + f.sodaPrices + f.hotdogPrices + f.beerPrices +
                  5 * f.ticketPrices;
    morale = MoodForScore(s);
}

void TeamOwnerSupport::CalculateLongtermSupport()
{
    CalculateOwnerSupport();
    support = std::clamp(support + SupportChangeForMood(morale), 0, 1000);
}

bool TeamOwnerSupport::RequestPayrollIncrease()
{
    if (daysSinceLastPayrollRequest >= 0 && daysSinceLastPayrollRequest <= 10) {
        return false;
    }
    daysSinceLastPayrollRequest = 0;
    const int roll = engine::RulesRandom().RangeInclusive(0, 99, "owner.payroll_request");
    return Grants(support, roll);
}

void TeamOwnerSupport::IncreasePayroll() { payroll += 25; }

void TeamOwnerSupport::AdvancePayrollRequestDay()
{
    if (daysSinceLastPayrollRequest >= 0) {
        ++daysSinceLastPayrollRequest;
    }
}

}  // namespace pennantry
