/*
 * Dates a season line built without a year by calling Franchise::CurrentYear() during
 * construction.
 */
#include "league/player_stats.h"

#include "league/franchise.h"

namespace pennantry {

PlayerStats::PlayerStats() : Year(Franchise::CurrentYear()) {}

}  // namespace pennantry
