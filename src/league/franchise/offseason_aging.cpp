/*
 * Ages one player by a year, decides whether he retires, ends his contract or stays, and wears
 * down older players at random. AgePlayer only reports the outcome; listing the player is left to
 * its caller.
 */
#include "league/franchise/offseason_aging.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "league/core/league_limits.h"
#include "league/player/player.h"

namespace pennantry {

namespace {

constexpr int kRetirementAge = limits::kRetirementAge;
constexpr int kLastFreeAgentAge = 35;
constexpr int kDeclineAge = 33;

// The decline order of each group; the first three can be picked.
std::array<int*, 4> DeclineOrder(Player& p)
{
    if (p.IsPitcher()) {
        return {&p.stamina, &p.velo, &p.control, &p.movement};
    }
    return {&p.hit, &p.power, &p.speed, &p.defense};
}

}  // namespace

void DeclineRating(Player& p, int picked)
{
    const auto order = DeclineOrder(p);
    const int size = static_cast<int>(order.size());
    for (int step = 0; step < size; ++step) {
        // Wraps round the four ratings until one is above zero: picked 2 with ratings 2 and 3 at
        // zero takes the point from rating 0. With all four at zero nothing changes.
        int& rating = *order[(picked + step) % size];
        if (rating > 0) {
            rating -= 1;
            return;
        }
    }
}

AgingOutcome AgePlayer(Player& p)
{
    p.age = std::min(p.age + 1, limits::kMaxAge);
    // A retiree returns here, with his contract and ratings untouched.
    if (p.age == kRetirementAge) {
        return AgingOutcome::retires;
    }
    AddCapped(p.contract_years, -1, limits::kMaxContractYears);
    // Judged after the year is taken off: one year left at 35 ends the contract, while at 36 he
    // stays.
    const AgingOutcome outcome =
        (p.age <= kLastFreeAgentAge && p.contract_years == 0) ? AgingOutcome::contractEnds : AgingOutcome::stays;
    if (p.age >= kDeclineAge) {
        auto& random = engine::RulesRandom();
        const int declines = random.RangeInclusive(1, 3, "aging.declines");
        for (int i = 0; i < declines; ++i) {
            DeclineRating(p, random.RangeInclusive(0, 2, "aging.rating"));
        }
    }
    return outcome;
}

}  // namespace pennantry
