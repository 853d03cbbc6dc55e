#pragma once

#include <array>
#include <string_view>

#include "league/core/pennantry_settings.h"

// The fixed distributions of the player generator as pure functions of the
// rolled numbers, so each table can be checked without drawing.
namespace pennantry::generation {

// Both ends included.
struct IntRange {
    int min = 0;
    int max = 0;
};

// Which row of the grade bands a roster uses: the user team always the first.
enum class RosterRow { user, easy, normal, hard, harder };
RosterRow RosterRowFor(bool userTeam, PennantrySettings::Difficulty difficulty);

// The value grade of a roster player for a roll r of 0-999.
int RosterGradeForRoll(RosterRow row, int r);
// The roster salary range of a grade (salary in millions).
IntRange RosterSalaryFor(int fv);

// The potential read from a roll a of 0-999, never below `fv`; a grade outside
// 20 to 70 comes back unchanged.
int PotentialForRoll(int fv, int a);

// One row of the free-agent and draft-prospect table: potential = fv + 10 x
// (0 to potentialSteps).
struct FreeAgentRow {
    int fv = 0;
    int potentialSteps = 0;
    IntRange freeAgentSalary;
    IntRange prospectSalary;
};
FreeAgentRow FreeAgentRowForRoll(int b);

// A national-team player for a roll b of 0-99, potential as above.
struct NationalRow {
    int fv = 0;
    int potentialSteps = 0;
};
NationalRow NationalRowForRoll(int b);

// The countries of the generator and their indices.
inline constexpr std::array<std::string_view, 8> Countries = {
    "USA", "Japan", "South Korea", "Venezuela", "Puerto Rico", "Cuba", "Mexico", "Dominican Republic"};
inline constexpr int US = 0;
inline constexpr int JAPAN = 1;
inline constexpr int KOREA = 2;
inline constexpr int VENEZUELA = 3;
inline constexpr int PR = 4;
inline constexpr int CUBA = 5;
inline constexpr int MEXICO = 6;
inline constexpr int DR = 7;
inline constexpr int NUM_COUNTRIES = 8;

// The range of country indices that a first roll a of 0-99 sends the second
// roll into: half USA, a quarter the Latin countries, a quarter Japan and Korea.
IntRange CountryIndicesForRoll(int a);

// The name group of a country; `none` for a text outside the table.
enum class NameGroup { english, asian, korean, hispanic, none };
NameGroup NameGroupForCountry(std::string_view country);

}  // namespace pennantry::generation
