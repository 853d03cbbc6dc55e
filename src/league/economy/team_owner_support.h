#pragma once

#include <string>

namespace pennantry {

class Fanbase;
class Pennantry;
class Team;
class TeamMorale;

// The owner of one team: a daily mood, a long-term support score 0 to 1000 and
// the payroll budget, which the owner may raise on request. The formulas read
// the user team's record (see MeterTeam).
class TeamOwnerSupport {
public:
    // Its part of the text save (league/save).
    std::string GetSaveString() const;
    static constexpr int threshold_1 = 25;
    static constexpr int threshold_2 = 50;
    static constexpr int threshold_3 = 75;

    /* rules as plain numbers */
    // Mood 0 to 100 for S = q + facility levels + concession levels + 5 x ticket level.
    static int MoodForScore(int s);
    // One day's change of support for a mood.
    static int SupportChangeForMood(int mood);
    // Whether a request with this support and roll (0 to 99) is granted.
    static bool Grants(int support, int roll);

    /* the meter */
    // Mood 0, no request yet, support 500, budget 150, then the mood.
    void TeamOwnerInit();
    void CalculateOwnerSupport();
    // The mood, then one day's change of support, held within 0 to 1000.
    void CalculateLongtermSupport();
    // Refused without a roll while the last request is 0 to 10 days old;
    // otherwise starts the count again and rolls.
    bool RequestPayrollIncrease();
    // Budget + 25.
    void IncreasePayroll();
    // One more day since the last request; nothing happens before the first.
    // The day step calls it once a day.
    void AdvancePayrollRequestDay();

    Pennantry* pny = nullptr;
    Fanbase* fanbase = nullptr;
    TeamMorale* teamMorale = nullptr;
    // The team this meter belongs to; the formulas fall back to it while no
    // user team is chosen.
    Team* team = nullptr;
    int morale_max = 100;
    int morale_min = 0;
    int morale = 0;
    // -1 before the first request.
    int daysSinceLastPayrollRequest = -1;
    bool payrollHasIncreasedThisSeason = false;
    int support = 500;
    // The owner's payroll budget in millions, compared with the team payroll.
    int payroll = 150;
};

}  // namespace pennantry
