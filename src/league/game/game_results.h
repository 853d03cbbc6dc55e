#pragma once

#include "league/game/player_game_stats_map.h"

namespace pennantry {

class Matchup;

// One simulated game's per-player lines; the quick simulator makes a new one
// for each game. Nothing reads it afterwards.
class GameResults {
public:
    void SetMatchup(Matchup* m) { matchup = m; }
    void SetPlayerStats(const PlayerGameStatsMap& stats) { PlayerStats = stats; }
    // The line of `p`, or null.
    const PlayerGameStats* GetPlayerGameStats(const Player* p) const { return PlayerStats.Find(p); }

    PlayerGameStatsMap PlayerStats;
    Matchup* matchup = nullptr;
};

}  // namespace pennantry
