#pragma once

#include "engine/core/vec2.h"

namespace pennantry {

// The kinds of batted ball.
inline constexpr int kGrounder = 1;
inline constexpr int kLineDrive = 2;
inline constexpr int kFlyBall = 3;

// The bounds of the exit speed drawn for a batter's power and his swing's
// timing (0 perfect to 5 late); powers outside 1 to 10 get 7.0 to 9.5.
struct SpeedBounds {
    float low;
    float high;
};
SpeedBounds ExitSpeedBounds(int power, int timing);

// The shown exit velocity's range in mph for an exit speed (both ends
// included); speeds beyond 10.5 show 90 exactly.
struct MphBounds {
    int low;
    int high;
};
MphBounds ExitMphBounds(float speed);

// How a kind of batted ball leaves the bat: its launch angle's range (in
// radians, as drawn) and what it keeps on a bounce.
struct KindOfFlight {
    float angleLow;
    float angleHigh;
    float groundFriction;
    float bounciness;
};
// False for a number that is no kind.
bool FlightOfKind(int kind, KindOfFlight& out);

// A launch: the velocity from the exit speed, the launch angle and the
// direction (radians); z is depth, negative above the ground, and the ball
// always travels toward larger y.
struct Launch {
    float vx = 0;
    float vy = 0;
    float vz = 0;
    // The predicted flight time and the landing point's offset from the launch.
    float hangtime = 0;
    engine::Vec2 landingOffset;
};
Launch LaunchVelocity(float speed, float angInc, float angGround, float gravity);

}  // namespace pennantry
