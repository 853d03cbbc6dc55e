/*
 * Carries out the front office's purchases, price changes and payroll questions directly on the
 * team's fields. FacilityLevel and PriceLevel return references, so raising a level through them
 * alters the team itself. A purchase or price change ends by recomputing the meters that read the
 * level, with the owner's mood last.
 */
#include "league/economy/front_office.h"

#include <algorithm>

#include "league/core/league_limits.h"
#include "league/core/pennantry.h"

namespace pennantry {

int& FacilityLevel(TeamMorale& morale, Facility f)
{
    switch (f) {
    case Facility::practice: return morale.practice_facilities;
    case Facility::lockers: return morale.locker_facilities;
    case Facility::stadium: return morale.stadium_facilities;
    case Facility::rehab: break;
    }
    return morale.rehab_facilities;
}

std::optional<int> FacilityUpgradePrice(int level)
{
    if (level < 1 || level >= kTopFacilityLevel) {
        return std::nullopt;
    }
    // Level 1 gives 128, level 3 gives 128 << 2 = 512, and level 9, the last one priced, gives 128
    // << 8 = 32768.
    return 128 << (level - 1);
}

bool CanBuyFacilityUpgrade(int balance, int level)
{
    const std::optional<int> price = FacilityUpgradePrice(level);
    return price.has_value() && balance > *price;
}

bool BuyFacilityUpgrade(Bytes& bytes, Team& team, Facility f)
{
    int& level = FacilityLevel(team.morale, f);
    if (!CanBuyFacilityUpgrade(bytes.bytes, level)) {
        return false;
    }
    // The price depends on the level, so it is taken before the level goes up.
    bytes.bytes -= *FacilityUpgradePrice(level);
    ++level;
    team.morale.CaclulateTeamMorale();
    team.owner.CalculateOwnerSupport();
    return true;
}

int& PriceLevel(Fanbase& fanbase, PriceItem item)
{
    switch (item) {
    case PriceItem::ticket: return fanbase.ticketPrices;
    case PriceItem::soda: return fanbase.sodaPrices;
    case PriceItem::hotdog: return fanbase.hotdogPrices;
    case PriceItem::beer: break;
    }
    return fanbase.beerPrices;
}

int PriceDollars(PriceItem item, int level) { return item == PriceItem::ticket ? 5 * level + 5 : level + 5; }

bool ChangePriceLevel(Team& team, PriceItem item, int step)
{
    int& level = PriceLevel(team.fanbase, item);
    // At level 10 a step of 1 clamps back to 10, and nothing is recomputed.
    const int next = std::clamp(level + step, kMinPriceLevel, kMaxPriceLevel);
    if (next == level) {
        return false;
    }
    level = next;
    team.fanbase.CalculateFanbaseSupport();
    team.owner.CalculateOwnerSupport();
    return true;
}

std::array<int, 3> YearlyPayroll(const Team& team)
{
    std::array<int, 3> years{};
    for (const PlayerPtr& p : team.players) {
        // A contract of 2 years counts in years[0] and years[1]; 5 years is cut to the 3 seasons
        // kept, and a negative number becomes 0.
        const int covered = std::clamp(p->contract_years, 0, 3);
        for (int y = 0; y < covered; ++y) {
            AddCapped(years[static_cast<size_t>(y)], p->salary, limits::kMaxPayroll);
        }
    }
    return years;
}

bool AskOwnerForPayroll(TeamOwnerSupport& owner)
{
    const bool granted = owner.RequestPayrollIncrease();
    if (granted) {
        owner.IncreasePayroll();
    }
    return granted;
}

}  // namespace pennantry
