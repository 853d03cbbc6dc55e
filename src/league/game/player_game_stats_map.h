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

    // Places where a caller meets the same batters again and again (the
    // simulator: each side's nine places in the batting order), and the same
    // pitchers (each side's mound).
    static constexpr size_t kSeats = 18;
    static constexpr size_t kMounds = 2;

    PlayerGameStatsMap() = default;
    // A copy finds its own lines: the table and the faced lines point into
    // the storage of the map they belong to.
    PlayerGameStatsMap(const PlayerGameStatsMap& other);
    PlayerGameStatsMap& operator=(const PlayerGameStatsMap& other);

    // The line of `p`, or null.
    PlayerGameStats* Find(const Player* p) { return Lookup(p); }
    const PlayerGameStats* Find(const Player* p) const { return Lookup(p); }
    // The line of `p`; std::out_of_range when he has none.
    PlayerGameStats& At(const Player* p);
    const PlayerGameStats& At(const Player* p) const;
    bool Contains(const Player* p) const { return Lookup(p) != nullptr; }
    // Adds the line of `p`, or replaces the one he has (keeping his place).
    PlayerGameStats& Set(const PlayerPtr& p, const PlayerGameStats& stats);

    // The batter and the pitcher of the plate appearance about to be played:
    // their lines are found now, once, and Find answers for them first. A
    // batter met at `seat` (below kSeats) before is found there again without
    // a search, and so is a pitcher met on `mound` (below kMounds).
    void Face(const Player* batter, size_t seat, const Player* pitcher, size_t mound)
    {
        Faced& atSeat = seats_[seat < kSeats ? seat : 0];
        Keep(atSeat, batter);
        faced_[0] = atSeat;
        Faced& onMound = mounds_[mound < kMounds ? mound : 0];
        Keep(onMound, pitcher);
        faced_[1] = onMound;
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear();
    std::vector<Entry>::iterator begin() { return entries_.begin(); }
    std::vector<Entry>::iterator end() { return entries_.end(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    // The table is kept at most a quarter full, so a probe run ends soon.
    static constexpr size_t kFirstSlots = 128;

    // A player and his line: a slot of the table, or a line found lately.
    // Empty, it has no player and no line, so it answers a lookup of null
    // rightly.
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
        return Search(p);
    }
    void Keep(Faced& faced, const Player* p)
    {
        if (faced.player != p) {
            faced = Faced{p, Search(p)};
        }
    }
    PlayerGameStats* Search(const Player* p) const
    {
        if (p == nullptr || mask_ == 0) {
            return nullptr;
        }
        for (size_t s = Home(p);; s = (s + 1) & mask_) {
            if (slots_[s].player == p) {
                return slots_[s].line;
            }
            if (slots_[s].player == nullptr) {
                return nullptr;
            }
        }
    }
    size_t Home(const Player* p) const
    {
        // Fibonacci hashing: the top bits of the address times 2^64 / phi.
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(p) * 0x9e3779b97f4a7c15ULL) >> shift_);
    }
    void Insert(Entry& entry);
    // A table of `count` slots (a power of two) holding every entry, and no
    // line found before: it is the way to follow the lines when they move.
    void Rebuild(size_t count);
    void Forget()
    {
        faced_ = {};
        seats_ = {};
        mounds_ = {};
    }

    std::vector<Entry> entries_;
    std::vector<Faced> slots_;
    // The slots in use, so that a clear empties only those.
    std::vector<size_t> used_;
    // slots_.size() - 1, and 64 - log2(slots_.size()); 0 and 64 with no table.
    size_t mask_ = 0;
    unsigned shift_ = 64;
    // The batter's line and the pitcher's, each seat's last batter and each
    // mound's last pitcher.
    std::array<Faced, 2> faced_{};
    std::array<Faced, kSeats> seats_{};
    std::array<Faced, kMounds> mounds_{};
};

}  // namespace pennantry
