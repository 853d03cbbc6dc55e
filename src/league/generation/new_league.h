#pragma once

#include "league/core/league_limits.h"

namespace pennantry {

class Pennantry;
class Team;

// The season year a new franchise starts in.
inline constexpr int kNewFranchiseYear = limits::kFirstYear;

// Makes `team` the user's: its flag, its league's and its division's, and
// clears those of every other team, league and division (as team selection does).
void SetUserTeam(Pennantry& pny, Team& team);

// The generation steps of a new league, in order: every roster with its
// coaches (the user team's by the user row), each team initialised with its
// lineup, rotation and picks; then the milestone counters reset, the
// free-agent pool emptied and filled, and the season schedule built.
//
// The franchise start (year, day, state, the manager's record, the starting
// Bytes, the save) is the franchise record's: InitNewFranchise runs the same
// pool and schedule steps, so a caller that runs it needs only the rosters
// (CreateTeamPlayers::CreateTeams). Tools and tests that have no franchise
// to start call this.
//
// Needs a user team flagged and a generator bound to the league
// (std::logic_error otherwise), and an installed save service for the
// schedule's snapshot key.
void GenerateNewLeague(Pennantry& pny);

}  // namespace pennantry
