#pragma once

#include <string>
#include <string_view>

#include "league/player/player_enums.h"

namespace pennantry {

class Player;

// One player's line in the game being played or simulated, with the
// experience the line is worth.
struct PlayerGameStats {
    // Experience weights of a game line.
    static constexpr int PK_XP = 2;        // pitcher's strikeouts
    static constexpr int PBB_XP = -3;      // pitcher's walks
    static constexpr int IP_XP = 5;        // per unit of the innings-pitched display value
    static constexpr int SV_XP = 9;
    static constexpr int HR_XP = -10;      // home runs allowed
    static constexpr int BK_XP = -3;       // batter's strikeouts
    static constexpr int BBB_XP = 3;       // batter's walks
    static constexpr int AB_XP = -1;
    static constexpr int H_XP = 3;
    static constexpr int DOUBLES_XP = 3;
    static constexpr int TRIPLES_XP = 6;
    static constexpr int HOMERS_XP = 10;
    static constexpr int SB_XP = 4;
    static constexpr int CS_XP = -3;

    // A line for a player of position text `p`: pitcher for "SP" and "RP".
    explicit PlayerGameStats(std::string_view p);

    // The innings-pitched display value of `outs`: whole innings plus a tenth
    // per extra out (16 outs show 5.1, 27 show 9.0).
    static double IP(int outs);
    // The same value as the box score prints it ("5.1").
    static std::string IPText(int outs);
    // The innings term of a pitcher's experience: IP(outs) x IP_XP truncated,
    // in whole numbers (5 per inning, 1 more when two outs remain).
    static int InningsXP(int outs);

    // Experience value of the line; an integer returned as a real number.
    double SumGameXP() const;

    position pos = position::batter;
    int AB = 0;
    int G = 1;
    int H = 0;
    int doubles = 0;
    int triples = 0;
    int BB = 0;
    int K = 0;
    int SB = 0;
    int CS = 0;
    int RBI = 0;
    int SV = 0;
    int BS = 0;
    int HR = 0;
    int outsRecorded = 0;
    int ER = 0;
    int errors = 0;
};

// Adds a game to the player's current season line (the last of `myStats`;
// one of `year` is made when he has none): one game, BB and K for everyone, then ER, SV, BS, H,
// 2B, 3B, HR and outs for a pitcher, AB, H, 2B, 3B, HR, SB and CS for a
// batter. RBI and errors stay out of the season line.
void AddGameToSeasonLine(Player& p, const PlayerGameStats& pgs, int year);

}  // namespace pennantry
