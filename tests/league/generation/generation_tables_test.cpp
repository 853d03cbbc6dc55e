/*
 * Pins the lookup functions that turn a raw roll, a grade or a country name into a grade, a salary
 * range, a country range or a name group. The rolls are passed in as plain numbers, so no random
 * stream has to be seeded and the tests share no state. Most cases come in pairs on both sides of
 * a band edge, so an edge moved by one fails a case that prints its roll. A change to a generation
 * table has to be matched by the literals here.
 */
#include "league/generation/generation_tables.h"

#include <gtest/gtest.h>

namespace pennantry::generation {
namespace {

using Difficulty = PennantrySettings::Difficulty;

// The first argument says whether the team is the user's, and it wins over the difficulty.
// Otherwise the difficulty picks the row.
TEST(GenerationTables, TheUserTeamUsesTheUserRowAtEveryDifficulty)
{
    for (Difficulty d : {Difficulty::easy, Difficulty::normal, Difficulty::hard, Difficulty::harder}) {
        EXPECT_EQ(RosterRowFor(true, d), RosterRow::user);
    }
    EXPECT_EQ(RosterRowFor(false, Difficulty::easy), RosterRow::easy);
    EXPECT_EQ(RosterRowFor(false, Difficulty::harder), RosterRow::harder);
}

// Rolls run from 0 to 999 and a band includes both of its ends. In the user row 0 to 49 gives 20
// and 50 to 149 gives 30, so 50 of the 1000 rolls give the lowest grade. The harder row has no
// grade under 60, so its roll 0 already gives 60.
TEST(GenerationTables, RosterBandsStartAndEndWhereTheTableSays)
{
    struct Case {
        RosterRow row;
        int r;
        int fv;
    };
    const Case cases[] = {
        {RosterRow::user, 0, 20},     {RosterRow::user, 49, 20},    {RosterRow::user, 50, 30},
        {RosterRow::user, 149, 30},   {RosterRow::user, 150, 40},   {RosterRow::user, 449, 40},
        {RosterRow::user, 450, 50},   {RosterRow::user, 874, 50},   {RosterRow::user, 875, 60},
        {RosterRow::user, 949, 60},   {RosterRow::user, 950, 70},   {RosterRow::user, 989, 70},
        {RosterRow::user, 990, 80},   {RosterRow::user, 999, 80},   {RosterRow::easy, 74, 20},
        {RosterRow::easy, 75, 30},    {RosterRow::easy, 189, 30},   {RosterRow::easy, 190, 40},
        {RosterRow::easy, 499, 40},   {RosterRow::easy, 500, 50},   {RosterRow::easy, 889, 50},
        {RosterRow::easy, 890, 60},   {RosterRow::normal, 24, 20},  {RosterRow::normal, 25, 30},
        {RosterRow::normal, 119, 30}, {RosterRow::normal, 120, 40}, {RosterRow::normal, 349, 40},
        {RosterRow::normal, 350, 50}, {RosterRow::normal, 699, 50}, {RosterRow::normal, 700, 60},
        {RosterRow::normal, 849, 60}, {RosterRow::normal, 850, 70}, {RosterRow::normal, 974, 70},
        {RosterRow::normal, 975, 80}, {RosterRow::hard, 89, 30},    {RosterRow::hard, 90, 40},
        {RosterRow::hard, 149, 40},   {RosterRow::hard, 150, 50},   {RosterRow::hard, 499, 50},
        {RosterRow::hard, 500, 60},   {RosterRow::hard, 749, 60},   {RosterRow::hard, 750, 70},
        {RosterRow::hard, 899, 70},   {RosterRow::hard, 900, 80},   {RosterRow::harder, 0, 60},
        {RosterRow::harder, 99, 60},  {RosterRow::harder, 100, 70}, {RosterRow::harder, 499, 70},
        {RosterRow::harder, 500, 80}, {RosterRow::harder, 999, 80},
    };
    for (const Case& c : cases) {
        // The row goes through a cast to int because a scoped enum has no stream output of its
        // own.
        EXPECT_EQ(RosterGradeForRoll(c.row, c.r), c.fv) << "row " << static_cast<int>(c.row) << " r " << c.r;
    }
}

// Grades 20 and 30 share the fixed salary 1. From 40 up the ranges do not overlap, and 20 to 24
// belongs to no grade, since 70 ends at 19 and 80 starts at 25.
TEST(GenerationTables, RosterSalariesFollowTheGrade)
{
    struct Case {
        int fv, min, max;
    };
    for (const Case& c : {Case{20, 1, 1}, Case{30, 1, 1}, Case{40, 1, 4}, Case{50, 5, 9}, Case{60, 10, 14},
                          Case{70, 15, 19}, Case{80, 25, 29}}) {
        EXPECT_EQ(RosterSalaryFor(c.fv).min, c.min) << c.fv;
        EXPECT_EQ(RosterSalaryFor(c.fv).max, c.max) << c.fv;
    }
}

// The roll is graded by its own bands and the higher of that grade and the player's own is kept.
// With fv 50, a roll of 0 falls in the 20 band and the result stays 50, while 701 falls in the 60
// band and lifts it to 60.
TEST(GenerationTables, PotentialIsTheRolledGradeButNeverBelowTheGrade)
{
    struct Case {
        int fv, a, potential;
    };
    // From the second edge on, these bands sit one roll higher than those of the normal roster
    // row: 120 is still 30 here but already 40 there, and 975 is 70 here but 80 there. The two
    // tables cannot be merged without changing results.
    const Case cases[] = {
        {20, 0, 20},   {20, 24, 20},  {20, 25, 30},  {20, 120, 30}, {20, 121, 40}, {20, 350, 40},
        {20, 351, 50}, {20, 700, 50}, {20, 701, 60}, {20, 850, 60}, {20, 851, 70}, {20, 975, 70},
        {20, 976, 80}, {20, 999, 80}, {50, 0, 50},   {50, 701, 60}, {70, 975, 70}, {70, 976, 80},
        // Outside 20 to 70 the grade comes back as it is.
        {80, 0, 80},   {10, 999, 10}, {90, 0, 90},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PotentialForRoll(c.fv, c.a), c.potential) << "fv " << c.fv << " a " << c.a;
    }
}

// One roll from 0 to 999 picks a whole row: the grade, the room for potential, and separate salary
// ranges for a free agent and for a prospect. At grade 50 a free agent costs 10 to 14 and a
// prospect 6 to 7.
TEST(GenerationTables, FreeAgentRowsCoverTheWholeRoll)
{
    struct Case {
        int b, fv, steps, faMin, faMax, proMin, proMax;
    };
    const Case cases[] = {
        {0, 20, 6, 1, 1, 1, 1},       {100, 20, 6, 1, 1, 1, 1},     {101, 30, 5, 1, 3, 1, 1},
        {170, 30, 5, 1, 3, 1, 1},     {171, 40, 1, 3, 5, 2, 3},     {500, 40, 1, 3, 5, 2, 3},
        {501, 50, 1, 10, 14, 6, 7},   {850, 50, 1, 10, 14, 6, 7},   {851, 60, 1, 15, 19, 8, 10},
        {989, 60, 1, 15, 19, 8, 10},  {990, 70, 0, 20, 28, 11, 12}, {996, 70, 0, 20, 28, 11, 12},
        {997, 80, 0, 30, 38, 13, 15}, {999, 80, 0, 30, 38, 13, 15},
    };
    for (const Case& c : cases) {
        const FreeAgentRow row = FreeAgentRowForRoll(c.b);
        EXPECT_EQ(row.fv, c.fv) << c.b;
        // A step is worth ten grade points, so grade 20 with 6 steps can reach 80, while grade 40
        // with 1 step stops at 50.
        EXPECT_EQ(row.potentialSteps, c.steps) << c.b;
        EXPECT_EQ(row.freeAgentSalary.min, c.faMin) << c.b;
        EXPECT_EQ(row.freeAgentSalary.max, c.faMax) << c.b;
        EXPECT_EQ(row.prospectSalary.min, c.proMin) << c.b;
        EXPECT_EQ(row.prospectSalary.max, c.proMax) << c.b;
        // Potentials never pass 80.
        EXPECT_LE(row.fv + 10 * row.potentialSteps, 80) << c.b;
    }
}

// Roll 0 is a case of its own: it gives 80, although the band that follows it, 1 to 33, gives 60.
// With 67 to 99 that makes 34 rolls for grade 80 and 33 each for 60 and 70.
TEST(GenerationTables, NationalGradesAreSixtyToEighty)
{
    struct Case {
        int b, fv, steps;
    };
    for (const Case& c : {Case{0, 80, 0}, Case{1, 60, 1}, Case{33, 60, 1}, Case{34, 70, 0}, Case{66, 70, 0},
                          Case{67, 80, 0}, Case{99, 80, 0}}) {
        EXPECT_EQ(NationalRowForRoll(c.b).fv, c.fv) << c.b;
        EXPECT_EQ(NationalRowForRoll(c.b).potentialSteps, c.steps) << c.b;
    }
}

// A roll from 0 to 99 gives a range of indices into the country list, not a single country. Both
// ends belong to the range: for the USA min and max are the same index.
TEST(GenerationTables, CountryRollsSplitHalfUsaQuarterLatinQuarterAsia)
{
    for (int a : {0, 49}) {
        EXPECT_EQ(CountryIndicesForRoll(a).min, US);
        EXPECT_EQ(CountryIndicesForRoll(a).max, US);
    }
    for (int a : {50, 74}) {
        EXPECT_EQ(CountryIndicesForRoll(a).min, VENEZUELA);
        EXPECT_EQ(CountryIndicesForRoll(a).max, DR);
    }
    for (int a : {75, 99}) {
        EXPECT_EQ(CountryIndicesForRoll(a).min, JAPAN);
        EXPECT_EQ(CountryIndicesForRoll(a).max, KOREA);
    }
}

TEST(GenerationTables, EachCountryReadsItsOwnNameGroup)
{
    EXPECT_EQ(NameGroupForCountry("USA"), NameGroup::english);
    EXPECT_EQ(NameGroupForCountry("Japan"), NameGroup::asian);
    EXPECT_EQ(NameGroupForCountry("South Korea"), NameGroup::korean);
    // The loop walks the indices from VENEZUELA to DR, so it relies on those countries standing
    // next to each other in the list. A country inserted between them is expected to use the
    // hispanic names too.
    for (int i = VENEZUELA; i <= DR; ++i) {
        EXPECT_EQ(NameGroupForCountry(Countries[static_cast<size_t>(i)]), NameGroup::hispanic) << Countries[i];
    }
    // Exact match only.
    EXPECT_EQ(NameGroupForCountry("United States"), NameGroup::none);
    // Case counts as well: a lower-case spelling finds no group instead of the english one.
    EXPECT_EQ(NameGroupForCountry("usa"), NameGroup::none);
}

}  // namespace
}  // namespace pennantry::generation
