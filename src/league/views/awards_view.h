#pragma once

#include <string>
#include <vector>

namespace pennantry {

class AwardsManager;
class Pennantry;
class Player;
class Team;

// One award of the season and who holds it.
struct AwardRow {
    std::string league;  // "EVR" or "WVR"
    std::string award;   // "ROTY", "HOTY", "POTY" or "MVP"
    const Player* winner = nullptr;  // null while not chosen
    const Team* team = nullptr;      // the roster he is on, or null
    std::string name;                // FullName
    std::string teamCode;            // as shown (ShownCode)
};

// The eight awards: each league's rookie, hitter, pitcher and most valuable
// player, the first league's first.
std::vector<AwardRow> ReadAwards(const Pennantry& pny, const AwardsManager& awards);

// The team whose roster holds `p`, or null (a free agent, or no player).
const Team* RosterTeamOf(const Pennantry& pny, const Player* p);

}  // namespace pennantry
