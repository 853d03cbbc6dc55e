/*
 * Holds the tables that turn a swing's timing and the batter's hit rating into a kind of hit.
 * TimingWeights gives the starting weights, DetermineBatterAttrImpact shifts them by the rating,
 * and HitKindFor reads a drawn number against the result. The two factor functions stand apart and
 * only return multipliers. Nothing here draws or keeps state.
 */
#include "field/plate/swing_rules.h"

#include <array>

namespace pennantry::swing_rules {

float BatterHitFactor(int hit)
{
    static constexpr std::array<float, 10> kFactor = {0.8f, 0.86f, 0.9f, 0.94f, 1.0f, 1.02f, 1.03f, 1.05f, 1.07f, 1.1f};
    // Ratings off the scale take the nearest end: 0 gives 0.8 and 12 gives 1.1.
    if (hit <= 1) {
        return kFactor.front();
    }
    if (hit >= 10) {
        return kFactor.back();
    }
    return kFactor[static_cast<size_t>(hit - 1)];
}

float DifficultyHitboxFactor(PennantrySettings::Difficulty difficulty)
{
    switch (difficulty) {
        case PennantrySettings::Difficulty::easy:
            return 1.2f;
        case PennantrySettings::Difficulty::hard:
            return 0.8f;
        case PennantrySettings::Difficulty::normal:
        case PennantrySettings::Difficulty::harder:
            break;
    }
    return 1.0f;
}

const char* GetHitTiming(int hitOnFrame)
{
    switch (hitOnFrame) {
        case 0:
            return "PERFECT!";
        case 1:
            return "GOOD";
        case 2:
            return "OK";
        default:
            return "BAD!";
    }
}

HitWeights TimingWeights(int hitOnFrame)
{
    // The changes in each row add up to zero (-225 + 135 + 90), so timing shifts weight between
    // the kinds and never changes the total. Keep that when tuning.
    switch (hitOnFrame) {
        case 0:
            return {GB_base - 225, LD_base + 135, FB_base + 90};
        case 1:
            return {GB_base - 170, LD_base + 85, FB_base + 85};
        case 2:
            return {GB_base + 50, LD_base - 75, FB_base + 25};
        default:
            return {GB_base + 300, LD_base - 200, FB_base - 100};
    }
}

HitWeights DetermineBatterAttrImpact(int hit, HitWeights w)
{
    // These rows add up to zero as well. A rating of 1 moves 200 towards ground balls, a rating of
    // 10 moves 200 away from them.
    static constexpr std::array<HitWeights, 10> kShare = {{{200, -100, -100},
                                                          {150, -75, -75},
                                                          {100, -50, -50},
                                                          {50, -25, -25},
                                                          {25, -15, -10},
                                                          {-25, 10, 15},
                                                          {-50, 25, 25},
                                                          {-100, 50, 50},
                                                          {-150, 75, 75},
                                                          {-200, 100, 100}}};
    // Unlike BatterHitFactor, a rating off the scale is not pulled to an end but changes nothing.
    if (hit < 1 || hit > 10) {
        return w;
    }
    const HitWeights& s = kShare[static_cast<size_t>(hit - 1)];
    return {w.gb + s.gb, w.ld + s.ld, w.fb + s.fb};
}

int HitKindFor(int r, const HitWeights& w)
{
    // The fly ball takes whatever is left, so w.fb is not read. With gb 400 and ld 300, 399 is a
    // ground ball, 400 and 700 are line drives and 701 is a fly ball.
    if (r < w.gb) {
        return kGroundBall;
    }
    if (r <= w.gb + w.ld) {
        return kLineDrive;
    }
    return kFlyBall;
}

// Needs no draw and gives no ground balls: frame 2 is still a line drive, frame 3 a fly ball.
int DerbyHitKind(int hitOnFrame) { return hitOnFrame <= 2 ? kLineDrive : kFlyBall; }

}  // namespace pennantry::swing_rules
