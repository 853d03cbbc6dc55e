#pragma once

namespace pennantry {

class Team;

// A team's payroll and its three meters (morale, fan support, owner support)
// recomputed from what they read, as the team bars do when a screen opens.
// Each is a function of the team's state, so running it twice changes nothing.
void RecomputeTeamMeters(Team& team);

}  // namespace pennantry
