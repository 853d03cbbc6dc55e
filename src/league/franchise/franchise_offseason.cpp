#include <vector>

#include "league/franchise/franchise_manager.h"
#include "league/franchise/free_agents.h"
#include "league/franchise/offseason_aging.h"
#include "league/core/pennantry.h"
#include "league/player/player_list.h"
#include "league/franchise/season_rollover.h"
#include "league/team/team.h"

namespace pennantry {

void FranchiseManager::FixAllPlayerInjuries()
{
    Team* user = UserTeam();
    if (user == nullptr) {
        return;
    }
    while (!user->injuredPlayers.empty()) {
        const PlayerPtr first = user->injuredPlayers.front();
        user->RemoveInjuredPlayer(first);
        if (!user->injuredPlayers.empty() && user->injuredPlayers.front() == first) {
            break;  // he cannot come back: never loop on him
        }
    }
}

void FranchiseManager::AgePlayers()
{
    for (Team* team : pny->teams) {
        // The roster does not change while it is walked; only the two lists grow.
        for (const PlayerPtr& p : team->players) {
            switch (AgePlayer(*p)) {
            case AgingOutcome::retires:
                team->retiringPlayers.push_back(p);
                break;
            case AgingOutcome::contractEnds:
                team->freeAgents.push_back(p);
                break;
            case AgingOutcome::stays:
                break;
            }
        }
    }
}

void FranchiseManager::RetirePlayers()
{
    for (Team* team : pny->teams) {
        for (const PlayerPtr& p : team->retiringPlayers) {
            LeaveRoster(*team, p.get());
        }
        team->retiringPlayers.clear();
    }
}

void FranchiseManager::RemovePendingFreeAgents()
{
    auto& pool = FreeAgents->players;
    if (Team* user = UserTeam()) {
        for (const PlayerPtr& p : user->freeAgents) {
            // Only a player still on the roster is the team's to let go; one
            // traded or released meanwhile is already somewhere else.
            if (!LeaveRoster(*user, p.get())) {
                continue;
            }
            if (static_cast<int>(pool.size()) >= kFreeAgentPoolSize) {
                SortByGrade(pool);
                pool.pop_back();
            }
            pool.push_back(p);
        }
        user->freeAgents.clear();
    }
    // CPU players whose contracts ran out stay with their teams; their lists
    // are emptied here so they never grow from one offseason to the next.
    for (Team* team : pny->teams) {
        team->freeAgents.clear();
    }
    FreeAgents->SortPlayers();
}

}  // namespace pennantry
