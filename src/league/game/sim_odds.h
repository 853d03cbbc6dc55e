#pragma once

// The chances of the quick simulator as pure functions of ratings, so they can
// be checked without dice. The simulator draws against them (simulate_game.h).

namespace pennantry::sim_odds {

// A walk happens when draw(0..99) < this.
int WalkThreshold(int control);

// A hit happens when draw(0..99) <= this; a = velo + movement, b = 2 * hit.
int HitChance(int velo, int movement, int batterHit);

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

    int Total() const { return singles + doubles + triples + homers; }
};

// The weights for one batter; the stored triples weight is replaced first.
HitWeights WeightsForBatter(int hit, int power, int speed);

// The kind of hit (1 single .. 4 home run) for a draw r in 0 .. Total() - 1.
int HitKindForDraw(const HitWeights& w, int r);

// A fielder errs when draw(0..99) <= this; -1 means he never does.
int ErrorLimit(int defense);

// Batters faced between two stamina losses.
int FatigueStep(int innings);

}  // namespace pennantry::sim_odds
