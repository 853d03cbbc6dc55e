/*
 * Holds the numbers behind a batted ball and the arithmetic that turns them into a launch. The
 * controller looks up the kind's angles and bounce, draws an exit speed within the bounds for
 * power and timing, and passes the results to LaunchVelocity. Nothing here draws random numbers or
 * keeps state, so equal inputs give equal results.
 */
#include "field/ball/ball_launch.h"

#include <array>
#include <cmath>

namespace pennantry {

namespace {

// By power 1 to 10, the bounds for timing 0, 1, 2, 3 and 4-or-later.
constexpr std::array<std::array<SpeedBounds, 5>, 10> kExitSpeeds = {{
    {{{7.3f, 8.5f}, {7.2f, 7.8f}, {7.2f, 7.5f}, {7.1f, 7.2f}, {7.0f, 8.5f}}},
    {{{7.5f, 8.7f}, {7.5f, 8.1f}, {7.3f, 7.8f}, {7.1f, 7.5f}, {7.2f, 8.7f}}},
    {{{7.6f, 8.8f}, {7.5f, 8.3f}, {7.5f, 8.0f}, {7.2f, 7.8f}, {7.2f, 8.8f}}},
    {{{7.9f, 8.9f}, {7.8f, 8.5f}, {7.7f, 8.2f}, {7.5f, 8.0f}, {7.5f, 8.9f}}},
    {{{8.1f, 9.0f}, {8.0f, 8.6f}, {7.7f, 8.4f}, {7.7f, 8.2f}, {7.7f, 9.0f}}},
    {{{8.4f, 9.3f}, {8.3f, 8.8f}, {8.2f, 8.5f}, {7.9f, 8.4f}, {7.9f, 9.3f}}},
    {{{8.7f, 9.5f}, {8.5f, 9.1f}, {8.3f, 9.0f}, {8.0f, 8.9f}, {8.0f, 9.5f}}},
    {{{8.9f, 9.9f}, {8.7f, 9.6f}, {8.6f, 9.3f}, {8.3f, 9.1f}, {8.3f, 9.9f}}},
    {{{9.3f, 10.0f}, {9.1f, 9.7f}, {8.9f, 9.5f}, {8.5f, 9.4f}, {8.5f, 9.9f}}},
    {{{9.6f, 10.5f}, {9.4f, 10.3f}, {9.0f, 9.9f}, {8.8f, 9.5f}, {8.8f, 10.5f}}},
}};
constexpr SpeedBounds kOtherPower{7.0f, 9.5f};

}  // namespace

SpeedBounds ExitSpeedBounds(int power, int timing)
{
    if (power < 1 || power > 10) {
        return kOtherPower;
    }
    // Negative timings share the last column with 4 and later. Power 5 with timing 2 reads row 4,
    // column 2: 7.7 to 8.4.
    const int column = timing < 0 ? 4 : (timing > 4 ? 4 : timing);
    return kExitSpeeds[static_cast<size_t>(power - 1)][static_cast<size_t>(column)];
}

MphBounds ExitMphBounds(float speed)
{
    struct Step {
        float upTo;
        MphBounds mph;
    };
    static constexpr std::array<Step, 7> kSteps = {{{7.5f, {40, 54}},
                                                    {8.0f, {60, 69}},
                                                    {8.5f, {70, 79}},
                                                    {9.0f, {80, 89}},
                                                    {9.5f, {90, 97}},
                                                    {10.0f, {98, 107}},
                                                    {10.5f, {108, 119}}}};
    // The steps must stay in ascending order, since the first limit not below the speed wins: 7.5
    // gives 40 to 54, 7.9 gives 60 to 69.
    for (const Step& s : kSteps) {
        if (speed <= s.upTo) {
            return s.mph;
        }
    }
    return {90, 90};
}

bool FlightOfKind(int kind, KindOfFlight& out)
{
    // The angle's cosine sets the vertical direction: positive over the whole grounder range, so
    // it starts downward, about -0.34 to -0.75 for line drives and -0.75 to -0.99 for fly balls,
    // which climb most steeply.
    switch (kind) {
    case kGrounder: out = {5.7f, 7.3f, 0.8f, 0.5f}; return true;
    case kLineDrive: out = {8.2f, 8.7f, 0.6f, 0.4f}; return true;
    case kFlyBall: out = {8.7f, 9.3f, 0.65f, 0.4f}; return true;
    // out is left untouched here, so read it only after a true result.
    default: return false;
    }
}

// Speed 9, angle 9 and gravity 8.2 give vz of about -8.2 and a hangtime of about -2, so the
// landing x offset is about 2 * vx. The prediction assumes a launch from ground level, and gravity
// must not be zero.
Launch LaunchVelocity(float speed, float angInc, float angGround, float gravity)
{
    Launch l;
    const float h = speed * std::sin(angInc);
    l.vz = speed * std::cos(angInc);
    l.vx = h * std::cos(angGround);
    l.vy = std::fabs(h * std::sin(angGround));
    // Negative for a ball in the air; a ground ball's x offset points the
    // other way, as the game has always predicted it.
    l.hangtime = 2 * l.vz / gravity;
    l.landingOffset = {-(l.vx * l.hangtime), std::fabs(l.vy * l.hangtime)};
    return l;
}

}  // namespace pennantry
