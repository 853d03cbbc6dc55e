/*
 * Wires the league's state objects to each other and keeps the lists through which teams are
 * found. NewTeam and NewDivision add to owned storage and hand plain pointers to the lists.
 * LoadTeamsDict then indexes the finished `teams`, and TeamForCode answers from that index alone,
 * so the index must be built after the teams have their codes. sortTeamOverall reorders the
 * ranking lists and leaves `teams` as it is.
 */
#include "league/core/pennantry.h"

#include <algorithm>
#include <stdexcept>


namespace pennantry {

Pennantry::Pennantry()
{
    // The references the state objects hold to each other.
    settings.globalSettings = &globalSettings;
    bytes.pny = this;
    franchiseManager.GM = &GM;
    franchiseManager.pny = this;
    franchiseManager.settings = &settings;
    franchiseManager.bytes = &bytes;
    franchiseManager.achievements = &achievements;
    franchiseManager.playoffs = &playoffs;
    franchiseManager.schedule = &schedule;
    franchiseManager.matchup = &matchup;
    franchiseManager.FreeAgents = &freeAgents;
    achievements.bytes = &bytes;
    freeAgents.bytes = &bytes;
    freeAgents.pny = this;
    draftFreeAgents.bytes = &bytes;
    draftFreeAgents.pny = this;
    draftFreeAgents.draft = true;
    matchup.pny = this;
    matchup.settings = &settings;
    matchup.achievements = &achievements;
    matchup.GM = &GM;
    playoffs.fmanager = &franchiseManager;
    playoffs.matchup = &matchup;
    EVR.league_name = "EVR";
    WVR.league_name = "WVR";
}

// Runs before the members are destroyed, so UnbindServices still finds `services_` and
// `franchiseManager` alive.
Pennantry::~Pennantry() { UnbindServices(); }

void Pennantry::FindUserTeam()
{
    for (Team* t : teams) {
        if (t->is_user_controlled) {
            userTeam = t;
        }
    }
}

void Pennantry::LoadTeamsDict()
{
    // Built aside so that a clash leaves the index as it was.
    std::map<std::string, Team*, std::less<>> dict;
    for (Team* t : teams) {
        // emplace leaves an existing entry alone and returns false, which is how a duplicate
        // shows. The key is a copy, so a code changed later is not found until the next rebuild.
        if (!dict.emplace(t->ogLocCode, t).second) {
            throw std::runtime_error("two teams share the code '" + t->ogLocCode + "'");
        }
    }
    teamsDict = std::move(dict);
}

void Pennantry::sortTeamOverall()
{
    auto sortBy = [](std::vector<Team*>& list, int Team::*rating) {
        // Equal ratings keep their earlier order: 70a, 80, 70b becomes 80, 70a, 70b. The
        // comparison must stay strict, as the sort requires.
        std::stable_sort(list.begin(), list.end(), [rating](const Team* a, const Team* b) {
            return a->*rating > b->*rating;
        });
    };
    sortBy(teamsSortedByOffense, &Team::OverallOffense);
    sortBy(teamsSortedByDefense, &Team::OverallDefense);
    sortBy(teamsSortedByPitching, &Team::OverallPitching);
}

Team* Pennantry::GetTeamByLocationCode(std::string_view loc) const
{
    for (Team* t : teams) {
        if (t->location_code == loc) {
            return t;
        }
    }
    return nullptr;
}

Team& Pennantry::TeamForCode(std::string_view ogLocCode) const
{
    auto it = teamsDict.find(ogLocCode);
    if (it == teamsDict.end()) {
        throw std::out_of_range("no team with code '" + std::string(ogLocCode) + "'");
    }
    return *it->second;
}

Team& Pennantry::NewTeam()
{
    // Each team has its own allocation, so the pointers in the lists stay valid when the storage
    // vector grows.
    auto& team = *teamStorage_.emplace_back(std::make_unique<Team>());
    team.fanbase.pny = this;
    team.morale.pny = this;
    team.owner.pny = this;
    teams.push_back(&team);
    teamsSortedByOffense.push_back(&team);
    teamsSortedByDefense.push_back(&team);
    teamsSortedByPitching.push_back(&team);
    return team;
}

Division& Pennantry::NewDivision(League& league)
{
    auto& division = *divisionStorage_.emplace_back(std::make_unique<Division>());
    division.league = &league;
    league.divisions.push_back(&division);
    return division;
}

}  // namespace pennantry
