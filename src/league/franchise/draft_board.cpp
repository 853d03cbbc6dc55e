/*
 * Runs the draft as an ordered list of slots with next_ as the cursor: slots before it are spent,
 * slots from it on carry picks that teams still hold. Open keeps the running list or rebuilds it
 * from the held picks. CPU picks, user picks and skips all settle the current slot through
 * Complete, which takes the pick out of its holder's list; that removal is what lets a rebuilt
 * order show how far the draft got. Finish acts only once the last slot is settled.
 */
#include "league/franchise/draft_board.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "league/core/league_limits.h"
#include "league/core/pennantry.h"
#include "league/franchise/offseason_draft.h"
#include "league/franchise/season_rollover.h"
#include "league/player/player_list.h"
#include "league/save/save_service.h"
#include "league/team/roster_categories.h"

namespace pennantry {

namespace {

constexpr const char* kClassKey = "draftFreeAgents";

bool Holds(const Team& team, const DraftPickPtr& pick)
{
    return std::find(team.picks.begin(), team.picks.end(), pick) != team.picks.end();
}

// Finds the shared pointer behind a raw one, or null. The returned copy shares ownership, so a
// player stays alive for the caller even after the list drops him.
PlayerPtr Held(const std::vector<PlayerPtr>& list, const Player* p)
{
    const auto it = std::find_if(list.begin(), list.end(), [p](const PlayerPtr& q) { return q.get() == p; });
    return it != list.end() ? *it : nullptr;
}

// Throws on every call, so the code after a failed check in DraftForUser is not reached.
void Refuse(const std::string& why) { throw std::invalid_argument("cannot draft: " + why); }

}  // namespace

bool CanAffordDraftee(const Pennantry& pny, const Player& p)
{
    const Team* user = pny.userTeam;
    // With a budget of 150 and a payroll of 140, a salary of 10 fits and 11 does not.
    return user != nullptr && user->owner.payroll >= user->payroll + p.salary;
}

bool DraftBoard::Resumable(const Pennantry& pny) const
{
    if (!open_ || finished_ || year_ != pny.franchiseManager.year || slot_ != pny.saveNumber) {
        return false;
    }
    // Every pick still to come is where the board left it, and no other is held.
    size_t held = 0;
    for (const Team* team : pny.teams) {
        held += team->picks.size();
    }
    // Ownership is checked through the pick's current holder, so a pick traded since the order was
    // built still passes if that team's list has it.
    for (size_t i = next_; i < slots_.size(); ++i) {
        const DraftSlot& s = slots_[i];
        if (s.pick == nullptr || s.pick->currentTeamOwner == nullptr || !Holds(*s.pick->currentTeamOwner, s.pick)) {
            return false;
        }
    }
    // With 90 slots and next_ at 12, the teams must hold exactly 78 picks between them; one more
    // or fewer forces a rebuild.
    return held == slots_.size() - next_;
}

void DraftBoard::Open(Pennantry& pny)
{
    // The budget test of every pick reads the payroll as the roster has it now.
    if (pny.userTeam != nullptr) {
        pny.userTeam->UpdateSalary();
    }
    if (Resumable(pny)) {
        return;
    }
    BuildSlots(pny);
    auto& saves = SaveService::Current();
    // BuildSlots has just set next_ to the number of spent picks, so it must run before this
    // choice. With picks spent and players left in the class, neither branch runs and the class
    // stays as it is.
    if (next_ == 0) {
        // A draft not begun gets its class, kept under its own key.
        saves.DeleteSnapshotKey(pny, kClassKey);
        pny.draftFreeAgents.CreateDraftPlayers();
        saves.SaveSnapshotKey(pny, kClassKey);
    } else if (pny.draftFreeAgents.players.empty() && !saves.RestoreDraftClass(pny)) {
        engine::Log("DRAFT: resumed at pick " + std::to_string(next_ + 1) + " without its class; a new one is made");
        pny.draftFreeAgents.CreateDraftPlayers();
        saves.SaveSnapshotKey(pny, kClassKey);
    }
    open_ = true;
    finished_ = false;
    year_ = pny.franchiseManager.year;
    slot_ = pny.saveNumber;
}

void DraftBoard::BuildSlots(Pennantry& pny)
{
    const std::vector<DraftPickPtr> held = BuildDraftOrder(pny);
    const int perRound = static_cast<int>(pny.teams.size());
    slots_.clear();
    next_ = 0;
    for (int round = 0; round < kRounds; ++round) {
        int selection = 0;
        // DraftPick counts rounds from 1 and the slots from 0, hence the + 1. With 30 teams and 28
        // picks held in a round, selections 0 and 1 become spent slots and the held picks take 2
        // to 29.
        const auto inRound = std::count_if(held.begin(), held.end(),
                                           [round](const DraftPickPtr& p) { return p->Round == round + 1; });
        // Picks are spent in order, so the missing ones of a round come before its held ones.
        for (int k = static_cast<int>(inRound); k < perRound; ++k) {
            DraftSlot s;
            s.round = round;
            s.selection = selection++;
            s.made = true;
            s.known = false;
            slots_.push_back(s);
            // Counts spent slots over all rounds; once the partition below has moved them to the
            // front, next_ is the index of the first open slot.
            ++next_;
        }
        for (const DraftPickPtr& pick : held) {
            if (pick->Round == round + 1) {
                DraftSlot s;
                s.pick = pick;
                s.round = round;
                s.selection = selection++;
                slots_.push_back(s);
            }
        }
    }
    // Spent picks come first in the whole order as well.
    std::stable_partition(slots_.begin(), slots_.end(), [](const DraftSlot& s) { return s.made; });
}

bool DraftBoard::UserOnTheClock(const Pennantry& pny) const
{
    const DraftSlot* s = Current();
    // A current slot is an unmade one, and BuildSlots gives each of those a pick, so the pick
    // needs no null check.
    return s != nullptr && pny.userTeam != nullptr && s->pick->currentTeamOwner == pny.userTeam;
}

int DraftBoard::Round() const
{
    if (slots_.empty()) {
        return 0;
    }
    // After the last pick next_ equals the slot count, so the index is held at the last slot.
    return slots_[std::min(next_, slots_.size() - 1)].round;
}

int DraftBoard::Selection() const
{
    if (slots_.empty()) {
        return 0;
    }
    return slots_[std::min(next_, slots_.size() - 1)].selection;
}

// Must not be called once the draft is done, as it indexes slots_ with next_. A null player still
// spends the pick.
void DraftBoard::Complete(PlayerPtr player)
{
    DraftSlot& s = slots_[next_];
    s.team = s.pick->currentTeamOwner;
    s.player = std::move(player);
    s.made = true;
    if (s.team != nullptr) {
        // Only the team's reference goes; the slot keeps its own, so the pick stays readable in
        // Slots().
        std::erase(s.team->picks, s.pick);
    }
    ++next_;
}

void DraftBoard::PickByCpuRule(Pennantry& pny)
{
    if (Done()) {
        return;
    }
    Team* holder = slots_[next_].pick->currentTeamOwner;
    // A team whose roster has no hole and is not full wants nobody: its pick is skipped.
    Complete(holder != nullptr ? MakeCpuPick(*holder, pny.draftFreeAgents, pny.franchiseManager.year) : nullptr);
}

void DraftBoard::RunCpuPicks(Pennantry& pny)
{
    // Each pass settles one slot, even when nobody is taken, so the loop ends. Without a user team
    // it runs to the end of the draft.
    while (!Done() && !UserOnTheClock(pny)) {
        PickByCpuRule(pny);
    }
}

void DraftBoard::DraftForUser(Pennantry& pny, Player& prospect, Player* cut)
{
    if (!UserOnTheClock(pny)) {
        Refuse("the user team is not on the clock");
    }
    Team& user = *pny.userTeam;
    const PlayerPtr draftee = Held(pny.draftFreeAgents.players, &prospect);
    if (draftee == nullptr) {
        Refuse(prospect.fname + " " + prospect.lname + " is not in the draft class");
    }
    if (!CanAffordDraftee(pny, prospect)) {
        Refuse("his salary does not fit the owner's budget");
    }
    // Decides whether `cut` matters: while the category has room, nobody is released even if a cut
    // was passed. The checks up to here and just below come before the first change, so a refusal
    // leaves the rosters untouched.
    const bool full = NeedToCutPlayer(user, prospect.posCat);
    const PlayerPtr released = cut != nullptr ? Held(user.players, cut) : nullptr;
    if (full && (released == nullptr || released->posCat != prospect.posCat)) {
        Refuse("his category is full and nobody of it is released");
    }
    if (full) {
        // He takes the released player's place, and his position with it.
        prospect.position = released->position;
        LeaveRoster(user, released.get());
    }
    JoinTeamFromPool(pny.draftFreeAgents, draftee, user, pny.franchiseManager.year);
    user.ResetTeam();
    Complete(draftee);
}

void DraftBoard::SkipForUser(Pennantry& pny)
{
    if (!UserOnTheClock(pny)) {
        throw std::logic_error("cannot skip: the user team is not on the clock");
    }
    AddCapped(pny.bytes.bytes, kSkipReward, limits::kMaxBytes);
    // The null player marks the slot as passed over, and the clock moves to the next pick.
    Complete(nullptr);
}

void DraftBoard::Finish(Pennantry& pny)
{
    if (!Done() || finished_) {
        return;
    }
    finished_ = true;
    if (pny.userTeam != nullptr) {
        pny.userTeam->UpdateRosterPostDraft();
    }
    // The new state is set before the save, so the saved league is already in rosterFill.
    pny.franchiseManager.UpdateFranchiseState(FranchiseManager::FranchiseState::rosterFill);
    pny.SaveGame();
}

}  // namespace pennantry
