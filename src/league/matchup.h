#pragma once

#include <vector>

#include "engine/core/material.h"
#include "league/inning.h"
#include "league/player_game_stats_map.h"

namespace pennantry {

class Achievements;
class GeneralManager;
class Pennantry;
class PennantrySettings;
class Team;

// The record of the one game being played or simulated: the two sides and
// their uniforms, the line score, the batting-order positions, one game line
// per player who takes part, the derby totals and the final score.
class Matchup {
public:
    Pennantry* pny = nullptr;
    PennantrySettings* settings = nullptr;
    Achievements* achievements = nullptr;
    GeneralManager* GM = nullptr;
    Team* homeTeam = nullptr;
    Team* awayTeam = nullptr;
    // In a played game, the side that is not the user's.
    Team* cpuTeam = nullptr;
    // Set for a simulated game, clear for a played one.
    bool cpuGame = false;
    int homelineupIndex = 0;
    int awaylineupIndex = 0;
    PlayerGameStatsMap PlayerStats;
    bool derby = false;
    bool saveOpportunity = false;
    std::vector<Inning> homeInnings;
    std::vector<Inning> awayInnings;
    int homeRuns = 0;
    int awayRuns = 0;
    int derbyHomeRuns = -1;
    int derbyAwayRuns = -1;
    // Team materials worn in this game (owned by the teams).
    engine::Material* cpuJersey = nullptr;
    engine::Material* userJersey = nullptr;
};

}  // namespace pennantry
