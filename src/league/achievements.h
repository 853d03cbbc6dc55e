#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pennantry {

class Bytes;

// Milestones of the user team that pay Bytes once, and the counters behind them.
class Achievements {
public:
    Bytes* bytes = nullptr;
    // The titles in their fixed order, true once unlocked (insertion order kept).
    std::vector<std::pair<std::string, bool>> achievements;
    // Titles unlocked since last cleared, with their reward, in unlock order.
    std::vector<std::pair<std::string, int>> achievementsUnlocked;
    // Per game.
    int hitsPG_10 = 0;
    int runsPG_10 = 0;
    int strikeoutsPG_10 = 0;
    int stolenBasesPG_5 = 0;
    int walksPG_7 = 0;
    int doublesPG_5 = 0;
    int triplesPG_3 = 0;
    int homersPG4 = 0;
    // Per season.
    int homersSeason = 0;
    int strikeoutsSeason = 0;
    int hitsSeason = 0;
    // Single events.
    int grandslam = 0;
    int foulPoleHomer = 0;
    int noHitter = 0;
    int perfectGame = 0;
    // Career.
    int careerHomers = 0;
    int careerStrikeouts = 0;
    int careerHits = 0;
    int careerStolenBases = 0;
    // Saved; nothing raises or reads them.
    int playoffWin = 0;
    int championshipWin = 0;
    int perfectSeason = 0;
};

}  // namespace pennantry
