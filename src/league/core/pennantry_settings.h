#pragma once

#include <string>

namespace pennantry {

class GlobalSettings;

// The league's settings, chosen at league setup and on the settings screen;
// the first section of the save.
class PennantrySettings {
public:
    // Its part of the text save (league/save).
    std::string GetSaveString() const;
    // Which genders the generator creates (coed: both).
    enum class LeagueType { coed, male, female };
    enum class Difficulty { easy, normal, hard, harder };

    GlobalSettings* globalSettings = nullptr;
    LeagueType leagueType = LeagueType::coed;
    // Innings per game, 6 or 9.
    int Innings = 6;
    // Shown, toggled and saved; no rule reads it.
    bool Injuries = false;
    bool Sound = true;
    bool Music = true;
    Difficulty difficulty = Difficulty::normal;
    bool tradesAllowed = true;
    bool quickCounts = false;
    bool commissionerMode = false;
};

}  // namespace pennantry
