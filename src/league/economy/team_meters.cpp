/*
 * Recomputes one team's payroll and meters in sequence.
 */
#include "league/economy/team_meters.h"

#include "league/team/team.h"

namespace pennantry {

void RecomputeTeamMeters(Team& team)
{
    // Comes first because the morale score reads payroll.
    team.UpdateSalary();
    team.morale.CaclulateTeamMorale();
    team.fanbase.CalculateFanbaseSupport();
    team.owner.CalculateOwnerSupport();
}

}  // namespace pennantry
