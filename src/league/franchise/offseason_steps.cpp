/*
 * Moves the offseason on by one step per call, keeps the award winners tied to the players of the
 * current league, and prices and carries out the re-signing of pending free agents. The check and
 * the charge of a re-signing take the price from the same function, so they agree as long as the
 * player's grade does not change between them.
 */
#include "league/franchise/offseason_steps.h"

#include <array>

#include "league/core/pennantry.h"
#include "league/economy/roster_prices.h"
#include "league/franchise/franchise_manager.h"
#include "league/player/player_list.h"
#include "league/season/awards_manager.h"

namespace pennantry {

namespace {

using State = FranchiseManager::FranchiseState;
using SubState = FranchiseManager::FranchiseSubState;

bool OnAnyRoster(const Pennantry& pny, const Player* p)
{
    for (const Team* team : pny.teams) {
        if (Contains(team->players, p)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool AdvanceOffseasonStep(FranchiseManager& fm)
{
    if (fm.state != State::offSeason) {
        return false;
    }
    switch (fm.substate) {
    case SubState::championship:
        fm.substate = SubState::awards;
        return true;
    case SubState::awards:
        fm.substate = SubState::retiredPlayers;
        return true;
    case SubState::retiredPlayers:
        fm.substate = SubState::freeAgents;
        fm.RetirePlayers();
        return true;
    case SubState::freeAgents:
        fm.UpdateFranchiseState(State::draft);
        return true;
    // Any other substep is refused, so a caller that repeats the call until it returns false comes
    // to a stop.
    default:
        return false;
    }
}

void HoldSeasonAwardWinners(Pennantry& pny)
{
    AwardsManager* awards = pny.franchiseManager.awardsManager;
    if (awards == nullptr) {
        return;
    }
    // Before anyone retires every winner is on a roster of this league; the
    // rookie may be missing (a league without one), the others never are.
    const std::array<const Player*, 6> held = {awards->EVR_Hitter.get(),  awards->EVR_Pitcher.get(),
                                               awards->EVR_MVP.get(),     awards->WVR_Hitter.get(),
                                               awards->WVR_Pitcher.get(), awards->WVR_MVP.get()};
    for (const Player* p : held) {
        // One winner found on no roster is enough to choose all of them again. The loop must end
        // there, because the pointers in the array were taken before the new choice.
        if (!OnAnyRoster(pny, p)) {
            awards->ChooseAwardWinners();
            return;
        }
    }
}

// Half the training price in whole Bytes: 128 at grade 20 comes from a training price of 256.
int OffseasonResignCost(int fv) { return TrainingPrice(fv) / 2; }

int OffseasonResignRise(int fv) { return ResignSalaryRise(fv); }

bool CanAffordOffseasonResign(Pennantry& pny, const Player& p)
{
    Team* user = pny.userTeam;
    if (user == nullptr) {
        return false;
    }
    user->RecalculatePayroll();
    return CanAffordResign(pny.bytes.bytes, OffseasonResignCost(p.fv), user->payroll, OffseasonResignRise(p.fv),
                           user->owner.payroll);
}

bool ResignPendingPlayer(Pennantry& pny, Player& p)
{
    Team* user = pny.userTeam;
    // The order matters: the null test protects the list lookup, and a player who is not pending
    // is refused before the payroll is recounted.
    if (user == nullptr || !Contains(user->freeAgents, &p) || !CanAffordOffseasonResign(pny, p)) {
        return false;
    }
    // Charged before the grade is recomputed, since the price is read from the grade and must be
    // the one just checked.
    pny.bytes.bytes -= OffseasonResignCost(p.fv);
    p.Resigned();
    p.RecalculateFV();
    RemoveFirst(user->freeAgents, &p);
    user->RecalculatePayroll();
    return true;
}

}  // namespace pennantry
