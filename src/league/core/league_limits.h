#pragma once

#include <algorithm>

// How far the league's numbers reach. Each limit covers what the rules can
// produce over a career of kSeasons seasons, with room to spare. The save
// reader refuses a file outside them (league/save), and the counters that
// grow season after season stop at their limit (AddCapped), so a league that
// plays on for ever can still be saved and read back, and no sum of these
// numbers overflows an int.
namespace pennantry::limits {

// The length of career every limit is sized for.
inline constexpr int kSeasons = 1000;

/* years */
// A new franchise's first season; one more at every rollover.
inline constexpr int kFirstYear = 2048;
// File names carry the year in four digits; the rollover stops here (after 7,951 seasons).
inline constexpr int kLastYear = 9999;

/* players */
// Ratings and potentials run 1 to 10 (0 for the other group's ratings).
inline constexpr int kMaxRating = 10;
// Grades are 20 to 80 (0 for a record that was never rolled).
inline constexpr int kMaxGrade = 80;
// 21 to 35 at creation, a year older every offseason until 36 retires him;
// one edited past 36 is never retired and ages on, up to here.
inline constexpr int kMinAge = 21;
inline constexpr int kRetirementAge = 36;
inline constexpr int kMaxAge = 99;
// Seasons of service (age - 21 at creation) and contract years: one fewer
// every offseason (below 0 for a player kept past his contract), one more per
// re-signing while age plus contract years stays below 36.
inline constexpr int kMaxContractYears = kRetirementAge - kMinAge;
// In millions: at most 38 at creation and at most 3 more per re-signing. A
// re-signing needs age plus contract years below 36 and raises that sum,
// which the offseason leaves as it is, so a career holds at most 15.
inline constexpr int kMaxSalary = 100;
// 15 players at creation, at most three draftees a season, each gone by 36,
// and their injury stand-ins stay far below this.
inline constexpr int kMaxRoster = 1000;
// A team's payroll and its owner's budget: 150 at the start, 25 more per
// granted request, at most three a season (one per 11 days).
inline constexpr int kMaxPayroll = kMaxRoster * kMaxSalary;
inline constexpr int kMaxPayrollBudget = 150 + 25 * 3 * kSeasons;

/* counters */
// A team's games in a season: 20 days of the regular season and three
// post-season rounds; nine innings count a few dozen of anything, far below
// a thousand.
inline constexpr int kGamesPerSeason = 23;
inline constexpr int kMaxPerGame = 1000;
// Counters of one season: a season line, a team's record.
inline constexpr int kMaxSeasonCount = kGamesPerSeason * kMaxPerGame;
// Counters of a whole career: the manager's totals, the milestones, a
// player's experience and the days since the owner was last asked.
inline constexpr int kMaxCareerCount = kSeasons * kMaxSeasonCount;
// The next level's threshold grows by 3/10 from a level reached with at
// most a career's experience.
inline constexpr int kMaxLevelUpXp = 2 * kMaxCareerCount;
// Bytes: a game pays at most 128 x 8 (morale) x 8 (fans); a thousand
// seasons of that are 188 million, the one-time titles far less.
inline constexpr int kMaxBytes = 1'000'000'000;

/* the user team's meters */
// Facility levels start at 2 and rise one at a time; the price list ends at 10.
inline constexpr int kMaxFacility = 11;
// Morale, fan support and the owner's mood are percentages; the owner's
// long-term support runs 0 to 1000.
inline constexpr int kMaxMeter = 100;
inline constexpr int kMaxOwnerSupport = 1000;

// The sum or difference of two values within a limit still fits an int.
static_assert(kMaxCareerCount <= kMaxBytes && kMaxLevelUpXp <= kMaxBytes && kMaxPayroll <= kMaxBytes);
static_assert(kMaxBytes <= 1'073'741'823);

}  // namespace pennantry::limits

namespace pennantry {

// `counter` + `amount`, held within [-limit, limit]: a counter at its limit
// stays there instead of overflowing.
inline void AddCapped(int& counter, long long amount, int limit)
{
    counter = static_cast<int>(std::clamp<long long>(counter + amount, -static_cast<long long>(limit), limit));
}

// A counter of one season (a season line, a team's record), and one of a
// whole career (the manager's totals, the milestones, experience).
inline void AddToSeason(int& counter, long long amount = 1) { AddCapped(counter, amount, limits::kMaxSeasonCount); }
inline void AddToCareer(int& counter, long long amount = 1) { AddCapped(counter, amount, limits::kMaxCareerCount); }

}  // namespace pennantry
