/*
 * Marks one team as the user's and builds a new league around it. SetUserTeam has to run first,
 * because GenerateNewLeague throws before changing anything when no team carries the flag.
 * Rosters, milestones, free agents and the schedule then follow in turn.
 */
#include "league/generation/new_league.h"

#include <stdexcept>

#include "league/generation/create_team_players.h"
#include "league/core/pennantry.h"

namespace pennantry {

void SetUserTeam(Pennantry& pny, Team& team)
{
    for (League* league : {&pny.EVR, &pny.WVR}) {
        league->isUserLeague = false;
        for (Division* division : league->divisions) {
            division->isUserDivison = false;
        }
    }
    for (Team* t : pny.teams) {
        t->is_user_controlled = false;
    }
    // Set after the clearing loops, which would otherwise wipe the flag again.
    team.is_user_controlled = true;
    if (team.league != nullptr) {
        team.league->isUserLeague = true;
    }
    if (team.division != nullptr) {
        team.division->isUserDivison = true;
    }
    pny.userTeam = &team;
}

void GenerateNewLeague(Pennantry& pny)
{
    bool hasUser = false;
    for (const Team* t : pny.teams) {
        hasUser = hasUser || t->is_user_controlled;
    }
    if (!hasUser) {
        throw std::logic_error("a new league needs the user's team chosen first");
    }
    pny.Generator().CreateTeams();

    pny.achievements.Init();
    pny.freeAgents.players.clear();
    pny.freeAgents.CreateFreeAgents();
    pny.CreatePennantrySchedule();
}

}  // namespace pennantry
