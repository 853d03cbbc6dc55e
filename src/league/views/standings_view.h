#pragma once

#include <string>
#include <vector>

namespace pennantry {

class Division;
class League;
class Pennantry;
class Team;

// One team's line in the standings.
struct StandingsRow {
    const Team* team = nullptr;
    std::string code;  // as shown (ShownCode)
    std::string location;
    int wins = 0;
    int losses = 0;
    int runsScored = 0;
    int runsAllowed = 0;
    int runDifferential = 0;
};

// A division's standings, its teams in the order of the division's list.
struct DivisionStandings {
    const Division* division = nullptr;
    std::string name;
    std::vector<StandingsRow> rows;
};

// A league's divisions in their fixed order.
struct LeagueStandings {
    const League* league = nullptr;
    std::string name;
    std::vector<DivisionStandings> divisions;
};

StandingsRow ReadStandingsRow(const Team& team);
DivisionStandings ReadDivisionStandings(const Division& division);
LeagueStandings ReadLeagueStandings(const League& league);
// Both leagues, the first one first.
std::vector<LeagueStandings> ReadStandings(const Pennantry& pny);

// Games behind `leader`, half games included: "-" for the leader and any
// team level with it, else "2" or "1.5". (The team record's own GB field is
// never computed by the league.)
std::string GamesBehindText(const StandingsRow& leader, const StandingsRow& row);

// The standings' order: most wins first. The sort is stable and reorders the
// list itself, so teams level on wins keep the order the last sort left them in.
void SortByWins(std::vector<Team*>& teams);

}  // namespace pennantry
