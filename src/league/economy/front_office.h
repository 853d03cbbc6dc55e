#pragma once

#include <array>
#include <optional>

namespace pennantry {

class Bytes;
class Fanbase;
class Team;
class TeamMorale;
class TeamOwnerSupport;

// The club's business as the front office runs it: facility upgrades bought
// with Bytes, the four price levels, the payroll committed over three
// seasons and the request to the owner for a larger budget.

/* facilities */
enum class Facility { practice, lockers, stadium, rehab };
inline constexpr int kFacilityCount = 4;
// The price list ends here: a facility at this level is not raised again.
inline constexpr int kTopFacilityLevel = 10;

int& FacilityLevel(TeamMorale& morale, Facility f);
// Bytes for the next level from `level`: 128 at 1, doubling up to 65536 at 9;
// none at the top level and beyond, or below 1.
std::optional<int> FacilityUpgradePrice(int level);
// Only a balance above the price buys the upgrade; an equal one does not.
bool CanBuyFacilityUpgrade(int balance, int level);
// The facility one level up and its price taken from the balance alone (the
// spent total stays); the morale and owner's mood recomputed. False, with
// nothing changed, when the balance does not allow it.
bool BuyFacilityUpgrade(Bytes& bytes, Team& team, Facility f);

/* prices */
enum class PriceItem { ticket, soda, hotdog, beer };
inline constexpr int kPriceItemCount = 4;
inline constexpr int kMinPriceLevel = 1;
inline constexpr int kMaxPriceLevel = 10;

int& PriceLevel(Fanbase& fanbase, PriceItem item);
// Dollars shown for a level: tickets 5 x level + 5, the rest level + 5.
int PriceDollars(PriceItem item, int level);
// One level up or down within 1 to 10, then fan support (with the Bytes
// multiplier) and the owner's mood recomputed. False when at the bound.
bool ChangePriceLevel(Team& team, PriceItem item, int step);

/* payroll */
// Salaries committed for this season and the next two: a player counts in
// each season his remaining contract covers (none with no year left).
std::array<int, 3> YearlyPayroll(const Team& team);
// The owner asked for 25M more (TeamOwnerSupport's request and its roll);
// the budget rises when granted. Returns whether it was.
bool AskOwnerForPayroll(TeamOwnerSupport& owner);

}  // namespace pennantry
