#pragma once

#include <string>

namespace pennantry {

// One season line of one player, of the season `Year`; every counter starts
// at 0. Whoever starts a line knows the league it is for and names the year. Pitching time is counted in
// `outsRecorded`; `IP` is carried by the save but nothing adds to it.
struct PlayerStats {
    // Its part of the text save (league/save).
    std::string GetSaveString() const;
    PlayerStats() = default;
    explicit PlayerStats(int year) : Year(year) {}

    int Year = 0;
    int Games = 0;
    int AB = 0;
    int H = 0;
    int doubles = 0;
    int triples = 0;
    int RBI = 0;
    int BB = 0;
    int K = 0;
    int SB = 0;
    int CS = 0;
    int IP = 0;
    int SV = 0;
    int BS = 0;
    int HR = 0;
    int ER = 0;
    int outsRecorded = 0;
    int errors = 0;
};

}  // namespace pennantry
