#pragma once

#include <vector>

#include "league/franchise/draft_pick.h"
#include "league/player/player.h"

namespace pennantry {

class Pennantry;
class Player;
class Team;

// One place of the draft order and what it yielded.
struct DraftSlot {
    // The pick; null for a pick made before the league was read back.
    DraftPickPtr pick;
    // The team on the clock (the pick's holder when it was made); null when unknown.
    Team* team = nullptr;
    int round = 0;      // 0 to 2
    int selection = 0;  // the place within its round, from 0
    bool made = false;
    // The player taken; null for a skipped pick or one that found nobody.
    PlayerPtr player;
    // False for a pick made before the league was read back, whose result is not kept.
    bool known = true;
};

// The three-round draft of the offseason, one pick after another. The draft
// room drives it through taps, the headless season driver in one go.
//
// A pick once made is spent: it leaves its holder's list, so the save (which
// writes the picks still held) tells how far the draft has gone, and a draft
// read back never makes a pick twice.
class DraftBoard {
public:
    static constexpr int kRounds = 3;
    // What skipping a pick earns: the balance alone, not the earned total.
    static constexpr int kSkipReward = 128;

    // Starts the draft, or takes up the one in progress. A draft this board
    // was running on the same picks goes on where it stood. Otherwise the
    // order is built from the picks the teams still hold (teams sorted by
    // wins, fewest first); when none is spent yet a new class is made, its
    // snapshot key replaced; when some are, the class kept in the league is
    // drafted on (a new one only if it is empty).
    void Open(Pennantry& pny);

    // CPU picks until the user team is on the clock or the draft is over.
    void RunCpuPicks(Pennantry& pny);
    // The current pick by the CPU rule, whoever holds it (the headless driver's user).
    void PickByCpuRule(Pennantry& pny);
    // The user's pick of `prospect` from the class; `cut` makes room when the
    // category is full, hands him his position and leaves the league.
    // std::invalid_argument, with nothing changed, when the user is not on
    // the clock, the prospect is not in the class or cannot be afforded, or
    // the cut is missing, not on the roster or of another category.
    void DraftForUser(Pennantry& pny, Player& prospect, Player* cut);
    // The user passes on the current pick for the reward; std::logic_error
    // when the user is not on the clock.
    void SkipForUser(Pennantry& pny);
    // After the last pick: the user team's lists are rebuilt, the franchise
    // enters rosterFill and the league is saved. Only once per draft.
    void Finish(Pennantry& pny);

    bool Done() const { return next_ >= slots_.size(); }
    bool Finished() const { return finished_; }
    bool UserOnTheClock(const Pennantry& pny) const;
    // The index of the pick on the clock (the number of picks made).
    int PickIndex() const { return static_cast<int>(next_); }
    int PickCount() const { return static_cast<int>(slots_.size()); }
    // Round and place of the pick on the clock (the last pick's when done).
    int Round() const;
    int Selection() const;
    const std::vector<DraftSlot>& Slots() const { return slots_; }

private:
    bool Resumable(const Pennantry& pny) const;
    void BuildSlots(Pennantry& pny);
    // Records the current pick's result, spends it, moves on.
    void Complete(PlayerPtr player);
    const DraftSlot* Current() const { return Done() ? nullptr : &slots_[next_]; }

    std::vector<DraftSlot> slots_;
    size_t next_ = 0;
    bool open_ = false;
    bool finished_ = false;
    int year_ = 0;
    int slot_ = 0;
};

// Whether the user team can take the prospect: his salary keeps the payroll
// within the owner's budget (equal is allowed). Drafting costs no Bytes.
bool CanAffordDraftee(const Pennantry& pny, const Player& p);

}  // namespace pennantry
