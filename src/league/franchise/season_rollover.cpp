/*
 * Keeps season lines and team membership in step: a player who joins a team gets a line for the
 * given year, and one who leaves disappears from the roster and its derived lists together.
 */
#include "league/franchise/season_rollover.h"

#include "league/franchise/free_agents.h"
#include "league/player/player_list.h"
#include "league/team/team.h"

namespace pennantry {

void StartSeasonLine(Player& p, int newYear)
{
    if (p.myStats.empty() || p.myStats.back().Games > 0) {
        p.AddStatline(PlayerStats(newYear));
    } else {
        p.myStats.back().Year = newYear;
    }
}

void EnsureSeasonLine(Player& p, int year)
{
    if (p.myStats.empty() || p.myStats.back().Year < year) {
        p.AddStatline(PlayerStats(year));
    }
}

void JoinTeam(Team& team, const PlayerPtr& p, int year)
{
    team.players.push_back(p);
    EnsureSeasonLine(*p, year);
}

bool JoinTeamFromPool(FreeAgents& pool, const PlayerPtr& p, Team& team, int year)
{
    if (p == nullptr || !pool.RemoveFreeAgentFromPool(p.get())) {
        return false;
    }
    JoinTeam(team, p, year);
    return true;
}

bool LeaveRoster(Team& team, const Player* p)
{
    if (!RemoveFirst(team.players, p)) {
        return false;
    }
    for (auto* list : {&team.hitters, &team.pitchers, &team.lineup, &team.rotation, &team.bullpen}) {
        // Repeats until nothing is removed, so a player who stands in a list more than once is
        // fully gone.
        while (RemoveFirst(*list, p)) {
        }
    }
    return true;
}

}  // namespace pennantry
