/*
 * Turns facility levels, the record and payroll use into a morale score and a Bytes multiplier.
 * Both go through ReducedScore, where the levels are this meter's own but the record and payroll
 * come from the team MeterTeam picks. CaclulateTeamMorale refreshes both, so code that changes a
 * level needs only that one call.
 */
#include "league/economy/team_morale.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "league/economy/meter_bands.h"
#include "league/economy/meter_team.h"
#include "league/core/pennantry.h"

namespace pennantry {

int TeamMorale::PayrollUse(int payroll, int budget) { return budget == 0 ? 0 : payroll * 100 / budget; }

int TeamMorale::ReduceForPayrollUse(int x, int use)
{
    struct Step {
        int below;
        double factor;
    };
    static constexpr std::array<Step, 5> kSteps = {{{50, 0.95}, {40, 0.9}, {30, 0.85}, {20, 0.8}, {10, 0.75}}};
    // Each matching step works on the truncated result of the one before: x = 30 at 25 percent use
    // goes to 28, then 25, then 21.
    for (const Step& step : kSteps) {
        if (use < step.below) {
            x = static_cast<int>(std::trunc(x * step.factor));
        }
    }
    return x;
}

// A score of 30 gives 3000 / 61 = 49; from 61 up the morale is 100.
int TeamMorale::MoraleForScore(int f) { return f <= 0 ? 0 : std::min(f * 100 / 61, 100); }

std::optional<float> TeamMorale::ByteMultForScore(int g)
{
    // No band holds -2, -1, 4 or 5.
    static constexpr MultiplierBand kBands[] = {
        {INT_MIN, -21, 0.125f}, {-20, -13, 0.166f}, {-12, -8, 0.25f}, {-7, -5, 0.5f}, {-4, -3, 0.75f}, {0, 0, 1.0f},
        {1, 3, 1.25f},          {6, 8, 2.0f},       {9, 13, 4.0f},    {14, 20, 6.0f}, {21, INT_MAX, 8.0f},
    };
    return FindBand<float>(kBands, g);
}

void TeamMorale::TeamMoraleInit()
{
    practice_facilities = 2;
    locker_facilities = 2;
    stadium_facilities = 2;
    rehab_facilities = 2;
    byteMult = 1.0f;
    morale = 0;
    CaclulateTeamMorale();
}

int TeamMorale::ReducedScore(int offset) const
{
    const Team& t = MeterTeam(pny, team);
    const int use = PayrollUse(t.payroll, t.owner.payroll);
    const int sum = practice_facilities + locker_facilities + stadium_facilities + rehab_facilities +
                    t.GetTeamWinPercentageQuantifier() + offset;
    return ReduceForPayrollUse(sum, use);
}

void TeamMorale::CaclulateTeamMorale()
{
    morale = MoraleForScore(ReducedScore(0));
    CalculateTeamMoraleByteMult();
    if (pny != nullptr) {
        pny->bytes.GetByteMultiplier();
    }
}

void TeamMorale::CalculateTeamMoraleByteMult()
{
    // The -20 goes in before the reduction: levels and record summing to 30 at 45 percent use give
    // 10, cut to 9, so 4.0.
    if (auto mult = ByteMultForScore(ReducedScore(-20))) {
        byteMult = *mult;
    }
}

int TeamMorale::GetTotal() const
{
    return practice_facilities + locker_facilities + stadium_facilities + rehab_facilities - 20;
}

}  // namespace pennantry
