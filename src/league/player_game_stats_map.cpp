/*
 * Keeps the game lines in a vector, in the order they were added, with a hash index from player
 * address to vector position for lookup. Both must change together: Set extends the two in step
 * and clear empties both, and since no single entry is removed, a stored position stays right
 * until clear.
 */
#include "league/player_game_stats_map.h"

#include <stdexcept>

namespace pennantry {

PlayerGameStats* PlayerGameStatsMap::Find(const Player* p)
{
    auto it = index_.find(p);
    return it == index_.end() ? nullptr : &entries_[it->second].stats;
}

const PlayerGameStats* PlayerGameStatsMap::Find(const Player* p) const
{
    auto it = index_.find(p);
    return it == index_.end() ? nullptr : &entries_[it->second].stats;
}

PlayerGameStats& PlayerGameStatsMap::At(const Player* p)
{
    PlayerGameStats* stats = Find(p);
    if (stats == nullptr) {
        throw std::out_of_range("no game line for player " + (p != nullptr ? p->fname + " " + p->lname : "(none)"));
    }
    return *stats;
}

const PlayerGameStats& PlayerGameStatsMap::At(const Player* p) const
{
    // The cast only reuses the lookup and its error message; At itself modifies nothing.
    return const_cast<PlayerGameStatsMap*>(this)->At(p);
}

PlayerGameStats& PlayerGameStatsMap::Set(const PlayerPtr& p, const PlayerGameStats& stats)
{
    if (PlayerGameStats* existing = Find(p.get())) {
        *existing = stats;
        return *existing;
    }
    // The size before the push is the new entry's position, so this line must come before
    // push_back.
    index_.emplace(p.get(), entries_.size());
    entries_.push_back(Entry{p, stats});
    // Adding a player can move the stored lines, so pointers and references from earlier calls may
    // not outlive it; replacing a line moves nothing.
    return entries_.back().stats;
}

void PlayerGameStatsMap::clear()
{
    entries_.clear();
    index_.clear();
}

}  // namespace pennantry
