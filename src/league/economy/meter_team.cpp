/*
 * Picks the team a meter formula reads; once a user team is chosen, it wins over the meter's own
 * team.
 */
#include "league/economy/meter_team.h"

#include <stdexcept>

#include "league/core/pennantry.h"

namespace pennantry {

const Team& MeterTeam(const Pennantry* pny, const Team* own)
{
    if (pny != nullptr && pny->userTeam != nullptr) {
        return *pny->userTeam;
    }
    if (own == nullptr) {
        throw std::logic_error("a meter without a team cannot be computed");
    }
    return *own;
}

}  // namespace pennantry
