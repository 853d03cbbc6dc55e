/*
 * Looks the year up at each call, so a rollover shows at once.
 */
#include "league/franchise/franchise.h"

#include "league/franchise/franchise_manager.h"

namespace pennantry {

int Franchise::CurrentYear() { return Instance != nullptr ? Instance->year : 0; }

}  // namespace pennantry
