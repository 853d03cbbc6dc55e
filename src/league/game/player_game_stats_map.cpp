/*
 * Stores the game lines in a vector and finds them through a hash table of pointers into that
 * vector. Whenever the vector's storage moves or the table grows, Rebuild must renew those
 * pointers and drop the remembered lines. Set triggers this itself, and clear empties the table
 * while keeping the storage for the next game.
 */
#include "league/game/player_game_stats_map.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace pennantry {

PlayerGameStatsMap::PlayerGameStatsMap(const PlayerGameStatsMap& other) : entries_(other.entries_)
{
    // A source without a table has no entries either, and Rebuild needs a power of two, which 0 is
    // not.
    if (!other.slots_.empty()) {
        Rebuild(other.slots_.size());
    }
}

PlayerGameStatsMap& PlayerGameStatsMap::operator=(const PlayerGameStatsMap& other)
{
    if (this != &other) {
        entries_ = other.entries_;
        // Needed even when the table size stays the same, because the old slots point to lines
        // that the assignment has replaced.
        Rebuild(std::max(kFirstSlots, other.slots_.size()));
    }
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
    // One probe run finds his line or the empty slot that will hold it.
    size_t s = 0;
    if (p != nullptr && mask_ != 0) {
        for (s = Home(p.get()); slots_[s].player != nullptr; s = (s + 1) & mask_) {
            if (slots_[s].player == p.get()) {
                *slots_[s].line = stats;
                return *slots_[s].line;
            }
        }
    }
    // Has to be read before emplace_back: a full vector reallocates, and every line pointer in the
    // table then dangles.
    const bool moves = entries_.size() == entries_.capacity();
    entries_.emplace_back(p, stats);
    if (moves || 4 * entries_.size() > slots_.size()) {
        // The 33rd line makes 4 x 33 = 132, more than 128 slots, so the table doubles to 256.
        Rebuild(std::max(kFirstSlots, 4 * entries_.size() > slots_.size() ? 2 * slots_.size() : slots_.size()));
    } else if (p != nullptr) {
        // s is still the empty slot where the search above ended, so no second probe is needed.
        slots_[s] = Faced{p.get(), &entries_.back().stats};
        used_.push_back(s);
    }
    return entries_.back().stats;
}

void PlayerGameStatsMap::Insert(Entry& entry)
{
    size_t s = Home(entry.player.get());
    while (slots_[s].player != nullptr) {
        s = (s + 1) & mask_;
    }
    slots_[s] = Faced{entry.player.get(), &entry.stats};
    used_.push_back(s);
}

void PlayerGameStatsMap::Rebuild(size_t count)
{
    Forget();
    slots_.assign(count, Faced{});
    used_.clear();
    mask_ = count - 1;
    // 128 slots give mask 127 and shift 57, which leaves the top 7 bits of the hash as the slot
    // number.
    shift_ = 64u - static_cast<unsigned>(std::countr_zero(count));
    for (Entry& entry : entries_) {
        if (entry.player != nullptr) {
            Insert(entry);
        }
    }
}

void PlayerGameStatsMap::clear()
{
    // The remembered lines point into entries_, so they must go along with it.
    Forget();
    entries_.clear();
    for (size_t s : used_) {
        slots_[s] = Faced{};
    }
    used_.clear();
}

}  // namespace pennantry
