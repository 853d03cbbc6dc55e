/*
 * Turns player ratings into run and throw speeds through fixed columns, one pair for outfielders
 * and one for everybody else, and a difficulty setting into a factor.
 */
#include "field/defence/fielder_ratings.h"

#include <array>

namespace pennantry {

namespace {

struct Column {
    std::array<float, 10> byRating;
    float otherwise;
};

constexpr Column kRunOther{{0.78f, 0.82f, 0.87f, 0.89f, 0.91f, 0.93f, 0.97f, 0.99f, 1.1f, 1.15f}, 0.89f};
constexpr Column kRunOutfield{{0.35f, 0.4f, 0.43f, 0.47f, 0.5f, 0.53f, 0.55f, 0.58f, 0.6f, 0.65f}, 0.5f};
constexpr Column kThrowOther{{4, 4, 4.25f, 4.5f, 4.75f, 5, 5.25f, 5.5f, 5.75f, 6}, 4.75f};
constexpr Column kThrowOutfield{{2.5f, 2.7f, 2.9f, 3, 3.1f, 3.2f, 3.4f, 3.6f, 3.8f, 4}, 3};

float Lookup(const Column& c, int rating)
{
    // Rating 1 reads entry 0 and rating 10 entry 9. Anything outside that range takes the column's
    // otherwise value, so a run rating of 0 or 11 gives an outfielder 0.5.
    return rating >= 1 && rating <= 10 ? c.byRating[static_cast<size_t>(rating - 1)] : c.otherwise;
}

}  // namespace

float DifficultyFactor(PennantrySettings::Difficulty d)
{
    switch (d) {
    case PennantrySettings::Difficulty::easy: return 0.8f;
    case PennantrySettings::Difficulty::hard: return 1.2f;
    case PennantrySettings::Difficulty::harder: return 1.6f;
    case PennantrySettings::Difficulty::normal: break;
    }
    // Normal difficulty leaves the loop of cases here and changes nothing.
    return 1.0f;
}

float RunSpeedForRating(int speed, bool outfielder) { return Lookup(outfielder ? kRunOutfield : kRunOther, speed); }

float ThrowSpeedForRating(int defense, bool outfielder)
{
    return Lookup(outfielder ? kThrowOutfield : kThrowOther, defense);
}

}  // namespace pennantry
