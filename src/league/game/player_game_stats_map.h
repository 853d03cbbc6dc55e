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
// times per plate appearance, nearly always the batter's or the pitcher's. The
// last two lines found are checked inline first; a miss scans a compact list
// of the players (faster than hashing at this size). Refilling the map for the
// next game reuses its storage instead of allocating. Not for use from two
// threads.
class PlayerGameStatsMap {
public:
    struct Entry {
        PlayerPtr player;
        PlayerGameStats stats;
    };

    PlayerGameStatsMap() = default;
    // A copy has no hot lines: they would point into the original.
    PlayerGameStatsMap(const PlayerGameStatsMap& other) : entries_(other.entries_), keys_(other.keys_) {}
    PlayerGameStatsMap& operator=(const PlayerGameStatsMap& other);

    // The line of `p`, or null.
    PlayerGameStats* Find(const Player* p) { return Lookup(p); }
    const PlayerGameStats* Find(const Player* p) const { return Lookup(p); }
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
    // A line found lately. The null player has no line, so an empty slot
    // answers a lookup of null correctly.
    struct Hot {
        const Player* player = nullptr;
        PlayerGameStats* line = nullptr;
        size_t index = 0;
    };

    PlayerGameStats* Lookup(const Player* p) const
    {
        for (size_t i = 0; i < hot_.size(); ++i) {
            if (p == hot_[i].player) {
                lastHot_ = i;
                return hot_[i].line;
            }
        }
        return FindCold(p);
    }
    // The scan behind a lookup; the line found replaces the hot one used less lately.
    PlayerGameStats* FindCold(const Player* p) const;
    // Forgets the hot lines (their addresses move when the storage grows).
    void Cool()
    {
        hot_ = {};
        lastHot_ = 0;
    }

    std::vector<Entry> entries_;
    // entries_[i].player, side by side for the scan.
    std::vector<const Player*> keys_;
    // Two lines found lately, and which of them was used last: the batter and
    // the pitcher of a plate appearance are asked for again and again.
    mutable std::array<Hot, 2> hot_{};
    mutable size_t lastHot_ = 0;
};

}  // namespace pennantry
