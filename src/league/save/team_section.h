#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "league/player/player.h"
#include "league/save/save_error.h"
#include "league/save/team_index.h"

namespace pennantry {
class Team;
}

// Section 4: the 32 team records joined by "|TEAM|", each its twenty fields,
// "|PLAYERS|" and its members' player records.
namespace pennantry::save {

// One team record read from the file, not yet applied to its team.
struct TeamImage {
    Team* team = nullptr;
    bool is_user_controlled = false;
    std::string location;
    std::string location_code;
    int payroll = 0;
    int wins = 0;
    int losses = 0;
    int runs_scored = 0;
    int runs_allowed = 0;
    int run_differential = 0;
    engine::Color32 editPrimary;
    engine::Color32 editSecondary;
    engine::Color32 editAlternate;
    bool customTeam = false;
    // Roster and sidelined players in file order; all go into `players`.
    std::vector<PlayerPtr> players;
};

// The code the file and the file name carry for a team: its edited code with
// anything but letters and digits dropped, or the fixed code if nothing is left.
std::string SavedTeamCode(const Team& team);

void WriteTeam(std::string& out, const Team& team);
void WriteTeams(std::string& out, const std::vector<Team*>& teams);

TeamImage ReadTeam(std::string_view record, const TeamIndex& index, const SavePlace& place);
// Every team of the index exactly once, and exactly one of them the user's.
std::vector<TeamImage> ReadTeams(std::string_view section, const TeamIndex& index);

}  // namespace pennantry::save
