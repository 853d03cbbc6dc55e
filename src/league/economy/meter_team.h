#pragma once

namespace pennantry {

class Pennantry;
class Team;

// The team whose record, stadium and payroll every meter formula reads: the
// user team, or the meter's own team while no user team is chosen.
// std::logic_error when there is neither.
const Team& MeterTeam(const Pennantry* pny, const Team* own);

}  // namespace pennantry
