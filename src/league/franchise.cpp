/*
 * Reads the current franchise's year, or 0 while no instance exists.
 */
#include "league/franchise.h"

#include "league/franchise_manager.h"

namespace pennantry {

int Franchise::CurrentYear() { return Instance != nullptr ? Instance->year : 0; }

}  // namespace pennantry
