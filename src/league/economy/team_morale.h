#pragma once

#include <optional>
#include <string>

namespace pennantry {

class Pennantry;
class Team;

// Team morale of one team, driven by four facility levels, the record and how
// much of the owner's payroll budget is used. The formulas read the user team
// (see MeterTeam).
class TeamMorale {
public:
    // Its part of the text save (league/save).
    std::string GetSaveString() const;
    static constexpr int threshold_1 = 25;
    static constexpr int threshold_2 = 50;
    static constexpr int threshold_3 = 75;

    /* rules as plain numbers */
    // Payroll use in percent: payroll x 100 / budget, 0 for a budget of 0.
    static int PayrollUse(int payroll, int budget);
    // The less of the budget is used, the more `x` shrinks: factors 0.95, 0.9,
    // 0.85, 0.8 and 0.75 apply in turn below 50, 40, 30, 20 and 10 percent.
    static int ReduceForPayrollUse(int x, int use);
    // Morale 0 to 100 for a reduced facility score F.
    static int MoraleForScore(int f);
    // The multiplier for a reduced score G; none for -2, -1, 4 and 5, where the
    // multiplier keeps its previous value.
    static std::optional<float> ByteMultForScore(int g);

    /* the meter */
    // Facilities 2 each, multiplier 1.0, morale 0, then the morale.
    void TeamMoraleInit();
    void CaclulateTeamMorale();
    void CalculateTeamMoraleByteMult();
    // Sum of the four facility levels minus 20.
    int GetTotal() const;

    Pennantry* pny = nullptr;
    // The team this meter belongs to; the formulas fall back to it while no
    // user team is chosen.
    Team* team = nullptr;
    int morale_max = 100;
    int morale_min = 0;
    int morale = 0;
    int practice_facilities = 2;
    int locker_facilities = 2;
    int stadium_facilities = 2;
    int rehab_facilities = 2;
    float byteMult = 1.0f;

private:
    // The facility levels plus the record modifier, reduced for payroll use.
    int ReducedScore(int offset) const;
};

}  // namespace pennantry
