#pragma once

#include <string>
#include <vector>

#include "league/game/inning.h"
#include "league/game/player_game_stats.h"
#include "league/player/player.h"

namespace pennantry {

class Matchup;
class Team;

// One player's line in a box score.
struct GameLineRow {
    const Player* player = nullptr;
    std::string position;
    std::string name;  // FullName
    PlayerGameStats line;
};

// One side of a finished game.
struct BoxScoreSide {
    const Team* team = nullptr;
    std::string code;  // as shown (ShownCode)
    std::string location;
    std::vector<Inning> innings;
    int runs = 0;  // the final score, a derby's run included
    int hits = 0;
    int errors = 0;
    // The team's hitters that have a line, in batting order.
    std::vector<GameLineRow> batting;
    // The pitchers that have a line, in the order given (the order they came in).
    std::vector<GameLineRow> pitching;
};

struct BoxScore {
    BoxScoreSide away;
    BoxScoreSide home;
    // The innings ended level and a derby decided the game: its run is in the
    // final score but in no inning.
    bool derby = false;
    int derbyAwayRuns = 0;
    int derbyHomeRuns = 0;

    // The home side when it scored more, else the visitors.
    const BoxScoreSide& Winner() const { return home.runs > away.runs ? home : away; }
    const BoxScoreSide& Loser() const { return home.runs > away.runs ? away : home; }
};

// The box score of the game the record holds; each side's pitchers are given
// in the order they pitched (the simulator's used-pitcher lists).
BoxScore ReadBoxScore(const Matchup& m, const std::vector<PlayerPtr>& homePitchers,
                      const std::vector<PlayerPtr>& awayPitchers);

}  // namespace pennantry
