#pragma once

#include "league/player/player.h"

namespace pennantry {

class FreeAgents;
class Team;

// Season lines across the change of year.

// The rollover's rule for a rostered player: a line with games played is
// closed and a new one dated `newYear` begins; an unused last line is kept
// and re-dated. A player without any line gets one.
void StartSeasonLine(Player& p, int newYear);

// Gives the player a line for `year` unless his last line is already that
// season's (or a later one), so the games he plays now are never added to a
// season that is over.
void EnsureSeasonLine(Player& p, int year);

// A player from outside the league's rosters joins `team`: he is appended to
// the roster and has a line for `year`. The caller rebuilds the team's lists.
void JoinTeam(Team& team, const PlayerPtr& p, int year);
// The same for a player of a pool (the free agents, the draft class), who
// leaves it. False, with nothing changed, when he is not in the pool.
bool JoinTeamFromPool(FreeAgents& pool, const PlayerPtr& p, Team& team, int year);

// Removes the player from the roster and from every list derived from it
// (hitters, pitchers, lineup, rotation, bullpen), so no stale list keeps him
// until the next rebuild. False when he was not on the roster.
bool LeaveRoster(Team& team, const Player* p);

}  // namespace pennantry
