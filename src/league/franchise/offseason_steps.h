#pragma once

namespace pennantry {

class FranchiseManager;
class Pennantry;
class Player;

// The offseason's walk, shared by the offseason screen and the headless
// season driver: champion, awards, retirements, pending free agents, then
// the draft.

// One Continue of the walk, by the step it is on: championship to awards;
// awards to retired players; retired players to free agents, after which
// every team's retirees leave; free agents to the draft state (whose entry
// lets the user team's remaining pending players go before its save). False,
// and nothing changed, outside the offseason's four steps.
bool AdvanceOffseasonStep(FranchiseManager& fm);

// The award winners the offseason shows are the ones chosen and granted at
// its entry; the walk never grants again. The winners are not saved, so a
// league read from a save (whose players the held winners are not) has them
// chosen once more, without any award or experience given.
void HoldSeasonAwardWinners(Pennantry& pny);

// Re-signing a pending free agent in the offseason, by value grade: the
// price in Bytes (128 at 20, doubling to 8192 at 80; 0 for any other grade)
// and the salary rise that re-signing gives.
int OffseasonResignCost(int fv);
int OffseasonResignRise(int fv);

// The balance covers his price and the payroll with his rise stays within the
// owner's budget (equal is allowed on both), the payroll being recounted
// first. False without a user team.
bool CanAffordOffseasonResign(Pennantry& pny, const Player& p);

// Re-signs `p`, one of the user team's pending free agents: his price comes
// off the balance (the spent total is left alone), he gets a contract year
// and his rise, his grade is recomputed and he leaves the pending list, so
// he stays. The payroll is recounted. False, and nothing changed, when he is
// not pending or cannot be afforded. Saving is the caller's.
bool ResignPendingPlayer(Pennantry& pny, Player& p);

}  // namespace pennantry
