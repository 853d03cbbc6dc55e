/*
 * Gives a season line built without a year the one that Franchise::CurrentYear() returns at that
 * moment.
 */
#include "league/player/player_stats.h"

#include "league/franchise/franchise.h"

namespace pennantry {

PlayerStats::PlayerStats() : Year(Franchise::CurrentYear()) {}

}  // namespace pennantry
