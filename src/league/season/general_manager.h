#pragma once

#include <string>
#include <vector>

namespace pennantry {

// The user's manager profile: name, career record and totals, and this
// season's game-result lines.
class GeneralManager {
public:
    // Its part of the text save (league/save).
    std::string GetSaveString() const;
    // A new franchise: every counter 0, `seasons` 1, no result lines; the
    // names stay.
    void Init();
    // The next season: `seasons` + 1 and no result lines yet.
    void NewSeason();
    void SetName(std::string fn, std::string ln);

    std::string fname;
    std::string lname;
    int wins = 0;
    int losses = 0;
    int championships = 0;
    int playoffs = 0;
    int runDif = 0;
    int gamesPlayed = 0;
    int simmedGames = 0;
    // Seasons managed, 1 in the first season.
    int seasons = 1;
    int RS = 0;
    int RA = 0;
    int hits = 0;
    int walks = 0;
    int homers = 0;
    int atbats = 0;
    int sb = 0;
    int doubles = 0;
    int triples = 0;
    int bb = 0;
    // One line per game of the current season.
    std::vector<std::string> gameResults;
};

}  // namespace pennantry
