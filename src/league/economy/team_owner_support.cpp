/*
 * Keeps an owner's mood, long-term support and payroll budget. The mood is recomputed from the
 * record, facilities and prices; CalculateLongtermSupport turns it into a change of support, and
 * support sets the odds when RequestPayrollIncrease rolls. A granted request leaves the budget
 * alone until the caller runs IncreasePayroll.
 */
#include "league/economy/team_owner_support.h"

#include <algorithm>

#include "engine/core/random.h"
#include "league/core/league_limits.h"
#include "league/economy/meter_bands.h"
#include "league/economy/meter_team.h"
#include "league/core/pennantry.h"

namespace pennantry {

// S = 50 gives 5500 / 136 = 40, and 131 or more gives 100.
int TeamOwnerSupport::MoodForScore(int s) { return std::clamp((s * 100 + 500) / 136, 0, 100); }

int TeamOwnerSupport::SupportChangeForMood(int mood)
{
    static constexpr Band<int> kChanges[] = {
        {INT_MIN, 24, -25}, {25, 39, -10}, {40, 54, 15}, {55, 69, 25}, {70, 74, 0}, {75, INT_MAX, 50},
    };
    // The bands cover every int without a gap, so value() has a result.
    return FindBand<int>(kChanges, mood).value();
}

bool TeamOwnerSupport::Grants(int support_in, int roll)
{
    // The chance in percent of a request granted, by support.
    static constexpr Band<int> kChances[] = {{501, 749, 8}, {750, 899, 40}, {900, INT_MAX, 100}};
    // Support of 500 or less falls in no band and has no chance; at 800, rolls 0 to 39 win.
    return roll < FindBand<int>(kChances, support_in).value_or(0);
}

void TeamOwnerSupport::TeamOwnerInit()
{
    morale = 0;
    daysSinceLastPayrollRequest = -1;
    payrollHasIncreasedThisSeason = false;
    support = 500;
    payroll = 150;
    // Dereferences teamMorale and fanbase, so both must be set before this runs.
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
    // The wait restarts before the roll, so a refused roll also blocks requests until the count
    // reaches 11.
    daysSinceLastPayrollRequest = 0;
    const int roll = engine::RulesRandom().RangeInclusive(0, 99, "owner.payroll_request");
    return Grants(support, roll);
}

void TeamOwnerSupport::IncreasePayroll() { AddCapped(payroll, 25, limits::kMaxPayrollBudget); }

void TeamOwnerSupport::AdvancePayrollRequestDay()
{
    if (daysSinceLastPayrollRequest >= 0) {
        AddToCareer(daysSinceLastPayrollRequest);
    }
}

}  // namespace pennantry
