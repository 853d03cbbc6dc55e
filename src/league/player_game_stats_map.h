#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "league/player.h"
#include "league/player_game_stats.h"

namespace pennantry {

// The game lines of one game, one per player, kept in the order the players
// were added so that walking the map gives the same result on every run (the
// players' addresses must never decide an order).
class PlayerGameStatsMap {
public:
    struct Entry {
        PlayerPtr player;
        PlayerGameStats stats;
    };

    // The line of `p`, or null.
    PlayerGameStats* Find(const Player* p);
    const PlayerGameStats* Find(const Player* p) const;
    // The line of `p`; std::out_of_range when he has none.
    PlayerGameStats& At(const Player* p);
    const PlayerGameStats& At(const Player* p) const;
    bool Contains(const Player* p) const { return index_.count(p) != 0; }
    // Adds the line of `p`, or replaces the one he has (keeping his place).
    PlayerGameStats& Set(const PlayerPtr& p, const PlayerGameStats& stats);

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear();
    std::vector<Entry>::iterator begin() { return entries_.begin(); }
    std::vector<Entry>::iterator end() { return entries_.end(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<const Player*, size_t> index_;
};

}  // namespace pennantry
