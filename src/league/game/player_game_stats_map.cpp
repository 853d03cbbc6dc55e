#include "league/game/player_game_stats_map.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace pennantry {

PlayerGameStatsMap::PlayerGameStatsMap(const PlayerGameStatsMap& other)
    : entries_(other.entries_), slots_(other.slots_), used_(other.used_), shift_(other.shift_)
{
}

PlayerGameStatsMap& PlayerGameStatsMap::operator=(const PlayerGameStatsMap& other)
{
    entries_ = other.entries_;
    slots_ = other.slots_;
    used_ = other.used_;
    shift_ = other.shift_;
    faced_ = {};
    return *this;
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
    // The faced lines stay where they are unless the storage grows.
    if (entries_.size() == entries_.capacity()) {
        faced_ = {};
    }
    entries_.emplace_back(p, stats);
    if (p != nullptr) {
        if (4 * entries_.size() > slots_.size()) {
            Rehash(std::max(kFirstSlots, 2 * slots_.size()));
        } else {
            Insert(p.get(), entries_.size() - 1);
        }
    }
    return entries_.back().stats;
}

void PlayerGameStatsMap::Insert(const Player* p, size_t index)
{
    const size_t mask = slots_.size() - 1;
    size_t s = Home(p);
    while (slots_[s].player != nullptr) {
        s = (s + 1) & mask;
    }
    slots_[s] = Slot{p, index};
    used_.push_back(s);
}

void PlayerGameStatsMap::Rehash(size_t count)
{
    slots_.assign(count, Slot{});
    used_.clear();
    shift_ = 64u - static_cast<unsigned>(std::countr_zero(count));
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].player != nullptr) {
            Insert(entries_[i].player.get(), i);
        }
    }
}

void PlayerGameStatsMap::clear()
{
    faced_ = {};
    entries_.clear();
    for (size_t s : used_) {
        slots_[s] = Slot{};
    }
    used_.clear();
}

}  // namespace pennantry
