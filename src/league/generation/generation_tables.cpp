/*
 * Turns rolls already drawn by the caller into grades, salary ranges, potentials and countries,
 * and countries into name groups. Nothing here draws or keeps state, so each result depends on the
 * arguments alone. The bands are tested in ascending order by their last roll, and expect rolls of
 * 0 to 999, or 0 to 99 for countries and national-team grades.
 */
#include "league/generation/generation_tables.h"

namespace pennantry::generation {

namespace {

// Each entry pairs with the same column of kRosterBandEnds, so the two must change together.
constexpr std::array<int, 7> kGrades = {20, 30, 40, 50, 60, 70, 80};

// The last roll of each grade's band, 20 to 80; a band that cannot be rolled
// ends below the previous one.
constexpr std::array<std::array<int, 7>, 5> kRosterBandEnds = {{
    {49, 149, 449, 874, 949, 989, 999},    // user team
    {74, 189, 499, 889, 949, 989, 999},    // easy
    {24, 119, 349, 699, 849, 974, 999},    // normal
    {24, 89, 149, 499, 749, 899, 999},     // hard
    {-1, -1, -1, -1, 99, 499, 999},        // harder: only 60, 70 and 80
}};

}  // namespace

RosterRow RosterRowFor(bool userTeam, PennantrySettings::Difficulty difficulty)
{
    // The user's team has its own row, whatever the difficulty.
    if (userTeam) {
        return RosterRow::user;
    }
    switch (difficulty) {
    case PennantrySettings::Difficulty::easy:
        return RosterRow::easy;
    case PennantrySettings::Difficulty::normal:
        return RosterRow::normal;
    case PennantrySettings::Difficulty::hard:
        return RosterRow::hard;
    case PennantrySettings::Difficulty::harder:
        return RosterRow::harder;
    }
    return RosterRow::normal;
}

int RosterGradeForRoll(RosterRow row, int r)
{
    const auto& ends = kRosterBandEnds[static_cast<size_t>(row)];
    for (size_t i = 0; i < ends.size(); ++i) {
        // The first end not below the roll wins. On the harder row a roll of 50 passes the four -1
        // ends, which no roll from 0 up can match, and stops at 99 for grade 60.
        if (r <= ends[i]) {
            return kGrades[i];
        }
    }
    return kGrades.back();
}

IntRange RosterSalaryFor(int fv)
{
    switch (fv) {
    case 40:
        return {1, 4};
    case 50:
        return {5, 9};
    case 60:
        return {10, 14};
    case 70:
        return {15, 19};
    case 80:
        return {25, 29};
    default:
        return {1, 1};
    }
}

int PotentialForRoll(int fv, int a)
{
    if (fv < 20 || fv > 70) {
        return fv;
    }
    int drawn = 80;
    if (a <= 24) {
        drawn = 20;
    } else if (a <= 120) {
        drawn = 30;
    } else if (a <= 350) {
        drawn = 40;
    } else if (a <= 700) {
        drawn = 50;
    } else if (a <= 850) {
        drawn = 60;
    } else if (a <= 975) {
        drawn = 70;
    }
    // The potential cannot fall below the grade: for grade 50 a roll of 300 draws 40 and returns
    // 50, while 900 draws 70 and keeps it.
    return drawn > fv ? drawn : fv;
}

FreeAgentRow FreeAgentRowForRoll(int b)
{
    if (b <= 100) {
        return {20, 6, {1, 1}, {1, 1}};
    }
    if (b <= 170) {
        return {30, 5, {1, 3}, {1, 1}};
    }
    if (b <= 500) {
        return {40, 1, {3, 5}, {2, 3}};
    }
    if (b <= 850) {
        return {50, 1, {10, 14}, {6, 7}};
    }
    if (b <= 989) {
        return {60, 1, {15, 19}, {8, 10}};
    }
    if (b <= 996) {
        return {70, 0, {20, 28}, {11, 12}};
    }
    // Left for rolls 997 to 999, three in a thousand.
    return {80, 0, {30, 38}, {13, 15}};
}

NationalRow NationalRowForRoll(int b)
{
    if (b >= 1 && b <= 33) {
        return {60, 1};
    }
    if (b >= 34 && b <= 66) {
        return {70, 0};
    }
    // Takes 67 to 99 and also 0, so grade 80 has 34 rolls in 100 against 33 for each of the
    // others.
    return {80, 0};
}

IntRange CountryIndicesForRoll(int a)
{
    if (a <= 49) {
        return {US, US};
    }
    if (a <= 74) {
        // Both ends are included, so the countries of a group must stay next to each other in the
        // table.
        return {VENEZUELA, DR};
    }
    return {JAPAN, KOREA};
}

NameGroup NameGroupForCountry(std::string_view country)
{
    if (country == Countries[US]) {
        return NameGroup::english;
    }
    if (country == Countries[JAPAN]) {
        return NameGroup::asian;
    }
    if (country == Countries[KOREA]) {
        return NameGroup::korean;
    }
    for (int i = VENEZUELA; i <= DR; ++i) {
        if (country == Countries[static_cast<size_t>(i)]) {
            return NameGroup::hispanic;
        }
    }
    return NameGroup::none;
}

}  // namespace pennantry::generation
