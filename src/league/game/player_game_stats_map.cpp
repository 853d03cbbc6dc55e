#include "league/game/player_game_stats_map.h"

#include <algorithm>
#include <stdexcept>

namespace pennantry {

size_t PlayerGameStatsMap::IndexOf(const Player* p) const
{
    const size_t size = keys_.size();
    for (size_t i : recent_) {
        if (i < size && keys_[i] == p) {
            return i;
        }
    }
    // The next batter's line usually follows the last one's.
    size_t found = size;
    for (size_t i : recent_) {
        if (i + 1 < size && keys_[i + 1] == p) {
            found = i + 1;
            break;
        }
    }
    if (found == size) {
        found = static_cast<size_t>(std::find(keys_.begin(), keys_.end(), p) - keys_.begin());
    }
    if (found != size) {
        recent_[1] = recent_[0];
        recent_[0] = found;
    }
    return found;
}

PlayerGameStats* PlayerGameStatsMap::Find(const Player* p)
{
    const size_t i = IndexOf(p);
    return i == keys_.size() ? nullptr : &entries_[i].stats;
}

const PlayerGameStats* PlayerGameStatsMap::Find(const Player* p) const
{
    const size_t i = IndexOf(p);
    return i == keys_.size() ? nullptr : &entries_[i].stats;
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
    return const_cast<PlayerGameStatsMap*>(this)->At(p);
}

PlayerGameStats& PlayerGameStatsMap::Set(const PlayerPtr& p, const PlayerGameStats& stats)
{
    if (PlayerGameStats* existing = Find(p.get())) {
        *existing = stats;
        return *existing;
    }
    keys_.push_back(p.get());
    entries_.push_back(Entry{p, stats});
    return entries_.back().stats;
}

void PlayerGameStatsMap::clear()
{
    entries_.clear();
    keys_.clear();
}

}  // namespace pennantry
