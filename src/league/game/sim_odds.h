#pragma once

// The chances of the quick simulator as pure functions of ratings, so they can
// be checked without dice. The simulator draws against them (simulate_game.h)
// several times per plate appearance, so they are inline.

#include <algorithm>

namespace pennantry::sim_odds {

// A walk happens when draw(0..99) < this.
constexpr int WalkThreshold(int control) { return control >= 1 && control <= 10 ? 14 - control : 0; }

// A hit happens when draw(0..99) <= this; a = velo + movement, b = 2 * hit.
// Selected rather than branched on: the batter changes at every plate
// appearance, so no branch on him would be predicted.
constexpr int HitChance(int velo, int movement, int batterHit)
{
    const int a = velo + movement;
    const int b = 2 * batterHit;
    const int pitcherAhead = a - b < 5 ? 22 : 17;
    const int batterAhead = -static_cast<int>(a < b);  // all ones or zero
    const int unequal = pitcherAhead + ((42 - pitcherAhead) & batterAhead);
    return a == b ? 32 : unequal;
}

// The hit-kind weights before a batter's adjustment.
inline constexpr int kSinglesWeight = 60;
inline constexpr int kDoublesWeight = 22;
inline constexpr int kTriplesWeight = 3;
inline constexpr int kHomersWeight = 15;

struct HitWeights {
    int singles = kSinglesWeight;
    int doubles = kDoublesWeight;
    int triples = kTriplesWeight;
    int homers = kHomersWeight;

    constexpr int Total() const { return singles + doubles + triples + homers; }
};

// The weights for one batter; the stored triples weight is replaced first.
// Each adjustment is counted in by a 0 or 1 rather than branched on (see
// HitChance).
constexpr HitWeights WeightsForBatter(int hit, int power, int speed)
{
    const int weakHitter = static_cast<int>(hit <= 3);
    const int strongHitter = static_cast<int>(hit >= 7);
    const int weakPower = static_cast<int>(power <= 3);
    const int strongPower = static_cast<int>(power >= 7);
    HitWeights w;
    w.triples = 6 * static_cast<int>(speed > 6) - weakHitter;
    w.singles += 15 * weakHitter - 12 * strongHitter + 8 * weakPower - 10 * strongPower;
    w.doubles += -9 * weakHitter + 12 * strongHitter + weakPower + 5 * strongPower;
    w.homers += -5 * weakHitter - 9 * weakPower + 5 * strongPower;
    return w;
}

// The kind of hit (1 single .. 4 home run) for a draw r in 0 .. Total() - 1:
// a single up to `singles`, else a double up to singles + doubles, else a
// triple up to that plus `triples`, else a home run. Counted without branches
// (each kind is one more than the one below it once r passes every top so
// far), since the draw decides them.
constexpr int HitKindForDraw(const HitWeights& w, int r)
{
    const int singlesTop = w.singles;
    const int doublesTop = std::max(singlesTop, w.singles + w.doubles);
    const int triplesTop = std::max(doublesTop, w.singles + w.doubles + w.triples);
    return 1 + (r > singlesTop ? 1 : 0) + (r > doublesTop ? 1 : 0) + (r > triplesTop ? 1 : 0);
}

// A fielder errs when draw(0..99) <= this; -1 means he never does.
constexpr int ErrorLimit(int defense)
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

// Batters faced between two stamina losses: fewer in a six-inning game.
inline constexpr int kShortGameFatigueStep = 5;
inline constexpr int kFatigueStep = 6;
constexpr int FatigueStep(int innings) { return innings == 6 ? kShortGameFatigueStep : kFatigueStep; }

// True when `battersFaced` ends a fatigue step. Each step is divided as a
// constant, which the compiler turns into a multiplication.
constexpr bool FatigueDue(int innings, int battersFaced)
{
    return innings == 6 ? battersFaced % kShortGameFatigueStep == 0 : battersFaced % kFatigueStep == 0;
}

}  // namespace pennantry::sim_odds
