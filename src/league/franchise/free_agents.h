#pragma once

#include <string_view>
#include <vector>

#include "league/player/player.h"

namespace pennantry {

class Bytes;
class Pennantry;

// A player pool kept in descending order of value grade after every fill and
// sort: the free agents, or the draft class. The pool owns its players until a
// team takes one. New players come from the generator bound to the pool's
// league (Pennantry::Generator), made by that league's settings.
class FreeAgents {
public:
    static constexpr int kFreeAgentsPerFill = 45;
    static constexpr int kDraftClassSize = 150;

    /* filling */
    // Appends 45 free agents and sorts.
    void CreateFreeAgents();
    // Replaces the pool with 150 draft prospects, sorted.
    void CreateDraftPlayers();
    // Highest `fv` first; equal grades keep their order.
    void SortPlayers();

    /* taking players */
    // Removes that player (signing, drafting); false when he is not in the pool.
    bool RemoveFreeAgentFromPool(const Player* player);
    // Takes the first player of the pool whose position is `position`; null
    // (and the pool unchanged) when there is none.
    PlayerPtr DraftPlayer(std::string_view position);

    // Bytes price of signing a player, by grade; 2048 outside the scale.
    static int GetBytesToSignPlayer(const Player& player);

    Bytes* bytes = nullptr;
    Pennantry* pny = nullptr;
    std::vector<PlayerPtr> players;
    // Not used by any rule.
    bool draft = false;
};

}  // namespace pennantry
