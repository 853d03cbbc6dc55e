#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "league/player/player.h"
#include "league/game/player_game_stats.h"

namespace pennantry {

// The game lines of one game, one per player, kept in the order the players
// were added so that walking the map gives the same result on every run (the
// players' addresses must never decide an order).
//
// A game has a couple of dozen lines and the simulator looks one up several
// times per plate appearance, so lookups scan a compact list of the players
// (faster than hashing at this size), and refilling the map for the next game
// reuses its storage instead of allocating. Not for use from two threads.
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
    bool Contains(const Player* p) const { return Find(p) != nullptr; }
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
    size_t IndexOf(const Player* p) const;

    std::vector<Entry> entries_;
    // entries_[i].player, side by side for the scan.
    std::vector<const Player*> keys_;
    // The last two lines found (the batter and the pitcher of a plate
    // appearance are asked for again and again); checked before the scan.
    mutable std::array<size_t, 2> recent_{};
};

}  // namespace pennantry
