/*
 * Holds the simulator's odds as pure functions of ratings and a draw, with no state and no random
 * numbers of their own.
 */
#include "league/game/sim_odds.h"

namespace pennantry::sim_odds {

// Control 1 gives 13 and control 10 gives 4; a rating outside 1 to 10 gives 0.
int WalkThreshold(int control) { return control >= 1 && control <= 10 ? 14 - control : 0; }

int HitChance(int velo, int movement, int batterHit)
{
    const int a = velo + movement;
    // Doubled to match the sum of two pitcher ratings: 5 + 5 against a hit rating of 4 is 10 to 8,
    // a lead under 5, so 22.
    const int b = 2 * batterHit;
    if (a == b) {
        return 32;
    }
    if (a < b) {
        return 42;
    }
    return a - b < 5 ? 22 : 17;
}

HitWeights WeightsForBatter(int hit, int power, int speed)
{
    HitWeights w;
    w.triples = speed > 6 ? 6 : 0;
    if (hit <= 3) {
        // Each hit or power adjustment sums to zero and only moves weight between kinds.
        w.triples -= 1;
        w.singles += 15;
        w.homers -= 5;
        w.doubles -= 9;
    } else if (hit >= 7) {
        w.singles -= 12;
        w.doubles += 12;
    }
    if (power <= 3) {
        w.homers -= 9;
        w.singles += 8;
        w.doubles += 1;
    } else if (power >= 7) {
        w.singles -= 10;
        w.doubles += 5;
        w.homers += 5;
    }
    return w;
}

int HitKindForDraw(const HitWeights& w, int r)
{
    if (r <= w.singles) {
        return 1;
    }
    if (r <= w.singles + w.doubles) {
        return 2;
    }
    // With triples at -1 this limit lies below the previous one, so no draw gives a triple.
    if (r <= w.singles + w.doubles + w.triples) {
        return 3;
    }
    return 4;
}

int ErrorLimit(int defense)
{
    switch (defense) {
    case 1: return 6;
    case 2:
    case 3: return 5;
    case 4:
    case 5: return 4;
    case 6: return 3;
    case 7:
    case 8: return 2;
    case 9: return 1;
    case 10: return 0;
    default: return -1;
    }
}

int FatigueStep(int innings) { return innings == 6 ? 5 : 6; }

}  // namespace pennantry::sim_odds
