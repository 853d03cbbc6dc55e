#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/keyword_lines.h"

namespace pennantry {

class Pennantry;

// The league file (assets/league/teams.txt): the two leagues "EVR" and "WVR",
// each of four divisions of four teams, in the fixed order that the schedule
// and the post-season depend on. One statement a line, "#" starts a comment:
//
//   league EVR
//   division Harborlight
//   team PCL, Port Calder, 1F3A93, F2C14E, FFFFFF, 2
//
// A team line gives the fixed code (2 to 4 capital letters, unique), the
// location name, the primary, secondary and alternate colours (RRGGBB) and the
// uniform style (0 to 5).

// A fault in the league file, with the file and line it was found at.
class LeagueFileError : public engine::DataFileError {
public:
    using engine::DataFileError::DataFileError;
};

struct LeagueFileTeam {
    std::string code;
    std::string location;
    engine::Color32 primary;
    engine::Color32 secondary;
    engine::Color32 alternate;
    int uniformStyle = 0;
};

struct LeagueFileDivision {
    std::string name;
    std::vector<LeagueFileTeam> teams;
};

struct LeagueFileLeague {
    std::string name;
    std::vector<LeagueFileDivision> divisions;
};

struct LeagueFile {
    std::vector<LeagueFileLeague> leagues;
};

// Parses the lines of a league file; `fileName` names it in errors.
// LeagueFileError on the first fault.
LeagueFile ParseLeagueFile(const std::vector<std::string>& lines, const std::string& fileName);
// Reads and parses a league file; LeagueFileError also when it cannot be read.
LeagueFile ReadLeagueFile(const std::filesystem::path& file);
// assets/league/teams.txt.
std::filesystem::path DefaultLeagueFilePath();

// Creates the leagues, divisions and teams of `file` in the empty root `pny`,
// gives every team its default identity and colours, and indexes the teams.
// std::logic_error when the root already has teams.
void BuildLeague(Pennantry& pny, const LeagueFile& file);
// ReadLeagueFile then BuildLeague: what the program does at start-up.
void LoadLeagueFile(Pennantry& pny, const std::filesystem::path& file = DefaultLeagueFilePath());

}  // namespace pennantry
