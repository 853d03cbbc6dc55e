#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "league/player/player.h"
#include "league/game/player_game_stats.h"

namespace pennantry {

// The game lines of one game, one per player, kept in the order the players
// were added so that walking the map gives the same result on every run (the
// players' addresses must never decide an order; they only find a line).
//
// The simulator looks lines up several times per plate appearance, nearly
// always the batter's and the pitcher's: it names them first (Face), and any
// other line is found in a small open-addressed table of the players'
// addresses, which is never walked. Refilling the map for the next game reuses
// its storage instead of allocating. Not for use from two threads.
class PlayerGameStatsMap {
public:
    struct Entry {
        Entry(PlayerPtr p, const PlayerGameStats& s) : player(std::move(p)), stats(s) {}

        PlayerPtr player;
        PlayerGameStats stats;
    };

    PlayerGameStatsMap() = default;
    // A copy faces no one: the faced lines would point into the original.
    PlayerGameStatsMap(const PlayerGameStatsMap& other);
    PlayerGameStatsMap& operator=(const PlayerGameStatsMap& other);

    // The line of `p`, or null.
    PlayerGameStats* Find(const Player* p) { return Lookup(p); }
    const PlayerGameStats* Find(const Player* p) const { return Lookup(p); }
    // The batter and the pitcher of the plate appearance about to be played:
    // their lines are found now, once, and Find answers for them first.
    void Face(const Player* batter, const Player* pitcher)
    {
        Keep(faced_[0], batter);
        Keep(faced_[1], pitcher);
    }
    // The line of `p`; std::out_of_range when he has none.
    PlayerGameStats& At(const Player* p);
    const PlayerGameStats& At(const Player* p) const;
    bool Contains(const Player* p) const { return Lookup(p) != nullptr; }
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
    static constexpr size_t kNone = SIZE_MAX;
    // The table is kept at most a quarter full, so a probe run ends soon.
    static constexpr size_t kFirstSlots = 128;

    // A player's place in entries_; an empty slot has no player.
    struct Slot {
        const Player* player = nullptr;
        size_t index = 0;
    };

    size_t Home(const Player* p) const
    {
        // Fibonacci hashing: the top bits of the address times 2^64 / phi.
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(p) * 0x9e3779b97f4a7c15ULL) >> shift_);
    }
    // A player faced now and his line. Empty, it has no player and no line,
    // so it answers a lookup of null rightly.
    struct Faced {
        const Player* player = nullptr;
        PlayerGameStats* line = nullptr;
    };

    PlayerGameStats* Lookup(const Player* p) const
    {
        // Two tests whose outcome each caller repeats, so they are well predicted.
        if (p == faced_[0].player) {
            return faced_[0].line;
        }
        if (p == faced_[1].player) {
            return faced_[1].line;
        }
        const size_t i = IndexOf(p);
        return i == kNone ? nullptr : const_cast<PlayerGameStats*>(&entries_[i].stats);
    }
    void Keep(Faced& faced, const Player* p)
    {
        if (faced.player != p) {
            const size_t i = IndexOf(p);
            faced = Faced{p, i == kNone ? nullptr : &entries_[i].stats};
        }
    }
    size_t IndexOf(const Player* p) const
    {
        if (p == nullptr || slots_.empty()) {
            return kNone;
        }
        const size_t mask = slots_.size() - 1;
        for (size_t s = Home(p);; s = (s + 1) & mask) {
            if (slots_[s].player == p) {
                return slots_[s].index;
            }
            if (slots_[s].player == nullptr) {
                return kNone;
            }
        }
    }
    void Insert(const Player* p, size_t index);
    // A table of `count` slots (a power of two) holding every entry.
    void Rehash(size_t count);

    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
    // The slots in use, so that a clear empties only those.
    std::vector<size_t> used_;
    // 64 - log2(slots_.size()).
    unsigned shift_ = 64;
    // The batter's line and the pitcher's; forgotten whenever the lines may move.
    std::array<Faced, 2> faced_{};
};

}  // namespace pennantry
