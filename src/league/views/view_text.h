#pragma once

#include <string>

namespace pennantry {

class Player;
class Team;

// Text that the screens and the tools show the same way.

// A record, wins first: "12-8".
std::string RecordText(int wins, int losses);
// "First Last"; empty when there is no player.
std::string FullName(const Player* p);
// The code the league shows for a team: its editable `location_code`, not the
// fixed key `ogLocCode`; empty when there is no team.
std::string ShownCode(const Team* t);

}  // namespace pennantry
