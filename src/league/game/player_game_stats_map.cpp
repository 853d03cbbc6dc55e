#include "league/game/player_game_stats_map.h"

#include <algorithm>
#include <stdexcept>

namespace pennantry {

PlayerGameStatsMap& PlayerGameStatsMap::operator=(const PlayerGameStatsMap& other)
{
    entries_ = other.entries_;
    keys_ = other.keys_;
    Cool();
    return *this;
}

PlayerGameStats* PlayerGameStatsMap::FindCold(const Player* p) const
{
    if (p == nullptr) {
        return nullptr;
    }
    const size_t size = keys_.size();
    // The next batter's line usually follows the last one's.
    size_t found = size;
    for (const Hot& h : hot_) {
        if (h.line != nullptr && h.index + 1 < size && keys_[h.index + 1] == p) {
            found = h.index + 1;
            break;
        }
    }
    if (found == size) {
        found = static_cast<size_t>(std::find(keys_.begin(), keys_.end(), p) - keys_.begin());
        if (found == size) {
            return nullptr;
        }
    }
    lastHot_ = 1 - lastHot_;
    hot_[lastHot_] = Hot{p, const_cast<PlayerGameStats*>(&entries_[found].stats), found};
    return hot_[lastHot_].line;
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
    Cool();
    keys_.push_back(p.get());
    entries_.push_back(Entry{p, stats});
    return entries_.back().stats;
}

void PlayerGameStatsMap::clear()
{
    Cool();
    entries_.clear();
    keys_.clear();
}

}  // namespace pennantry
