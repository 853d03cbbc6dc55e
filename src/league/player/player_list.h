#pragma once

#include <algorithm>
#include <vector>

#include "league/player/player.h"

namespace pennantry {

// Small helpers for the lists that hold players by reference.

inline bool Contains(const std::vector<PlayerPtr>& list, const Player* p)
{
    return std::any_of(list.begin(), list.end(), [p](const PlayerPtr& q) { return q.get() == p; });
}

// Removes the first entry that is `p`; false when there is none.
inline bool RemoveFirst(std::vector<PlayerPtr>& list, const Player* p)
{
    auto it = std::find_if(list.begin(), list.end(), [p](const PlayerPtr& q) { return q.get() == p; });
    if (it == list.end()) {
        return false;
    }
    list.erase(it);
    return true;
}

// Highest value grade first; players of equal grade keep their order.
inline void SortByGrade(std::vector<PlayerPtr>& list)
{
    std::stable_sort(list.begin(), list.end(), [](const PlayerPtr& a, const PlayerPtr& b) { return a->fv > b->fv; });
}

}  // namespace pennantry
