/*
 * Fills, sorts and takes from a player list that serves as the free-agent pool or the draft class.
 * Both fills need a league, whose generator makes the players, and both end with a sort that puts
 * the best grades first. In a sorted pool, the first match DraftPlayer finds for a position is
 * therefore also the best one.
 */
#include "league/franchise/free_agents.h"

#include <algorithm>
#include <stdexcept>

#include "league/generation/create_team_players.h"
#include "league/core/pennantry.h"
#include "league/player/player_list.h"

namespace pennantry {

namespace {

// The generator of the pool's own league, which reads that league's type.
CreateTeamPlayers& Generator(const Pennantry* pny)
{
    if (pny == nullptr) {
        throw std::logic_error("a player pool outside a league cannot make players");
    }
    return pny->Generator();
}

}  // namespace

void FreeAgents::CreateFreeAgents()
{
    auto& generator = Generator(pny);
    for (int i = 0; i < kFreeAgentsPerFill; ++i) {
        players.push_back(generator.CreateFreeAgent(false));
    }
    SortPlayers();
}

void FreeAgents::CreateDraftPlayers()
{
    // Fetched before the clear, so a pool without a league throws with its players still in place.
    auto& generator = Generator(pny);
    players.clear();
    generator.ReadNames();
    for (int i = 0; i < kDraftClassSize; ++i) {
        players.push_back(generator.CreateFreeAgent(true));
    }
    SortPlayers();
}

void FreeAgents::SortPlayers() { SortByGrade(players); }

bool FreeAgents::RemoveFreeAgentFromPool(const Player* player) { return RemoveFirst(players, player); }

PlayerPtr FreeAgents::DraftPlayer(std::string_view position)
{
    auto it = std::find_if(players.begin(), players.end(), [&](const PlayerPtr& p) { return p->position == position; });
    if (it == players.end()) {
        return nullptr;
    }
    // Copied out first, because the erase destroys the list's own pointer and invalidates the
    // iterator.
    PlayerPtr taken = *it;
    players.erase(it);
    return taken;
}

int FreeAgents::GetBytesToSignPlayer(const Player& player)
{
    // Matches exact grades only: 60 costs 4096, while 65 falls to the default and costs 2048.
    switch (player.fv) {
    case 20:
        return 128;
    case 30:
        return 256;
    case 40:
        return 512;
    case 50:
        return 2048;
    case 60:
        return 4096;
    case 70:
        return 16384;
    case 80:
        return 65536;
    default:
        return 2048;
    }
}

}  // namespace pennantry
