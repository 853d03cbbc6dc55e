// The auto-batter's reading of a pitch: judged from the frames he has seen,
// the moment it reaches a height and where it crosses it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/scene/clock.h"
#include "field/harness/pitch_reading.h"

namespace pennantry {
namespace {

constexpr int64_t kFrameTicks = 10;
constexpr float kPlateY = -4.0f;

struct PitchCase {
    const char* name;
    // The ball's place at a time after the release, in seconds.
    std::function<engine::Vec2(double)> at;
};

// A straight pitch at a steady speed, and one that slows and breaks (a
// quadratic path like the breaking pitches').
const PitchCase kPitches[] = {
    {"straight", [](double t) { return engine::Vec2{0.1f * static_cast<float>(t), -2.3f - 2.2f * static_cast<float>(t)}; }},
    {"breaking",
     [](double t) {
         const auto u = static_cast<float>(t / 0.9);  // the flight's fraction
         const engine::Vec2 p0{0, -2.3f}, p1{0.12f, -3.3f}, p2{-0.05f, -4.1f};
         return p0 * ((1 - u) * (1 - u)) + p1 * (2 * u * (1 - u)) + p2 * (u * u);
     }},
};

// The first time (to a thousandth of a second) the pitch comes down to `y`.
double Arrival(const PitchCase& pitch, float y)
{
    double t = 0;
    while (pitch.at(t).y > y) {
        t += 0.001;
    }
    return t;
}

TEST(PitchReading, JudgesWhenAndWhereThePitchComesDownToThePlate)
{
    for (const PitchCase& pitch : kPitches) {
        PitchReading reading;
        const double arrival = Arrival(pitch, kPlateY);
        for (int64_t tick = 0; engine::TicksToSeconds(tick) < arrival - 0.1; tick += kFrameTicks) {
            reading.See(tick, pitch.at(engine::TicksToSeconds(tick)));
        }
        // Seen until about 0.1 s before it arrives, judged to a frame's worth.
        const int64_t last = (static_cast<int64_t>((arrival - 0.1) * 600) / kFrameTicks) * kFrameTicks;
        const std::optional<double> until = reading.SecondsUntil(kPlateY);
        ASSERT_TRUE(until.has_value()) << pitch.name;
        EXPECT_NEAR(engine::TicksToSeconds(last) + *until, arrival, 0.005) << pitch.name;
        EXPECT_NEAR(reading.PlaceAt(kPlateY).x, pitch.at(arrival).x, 0.005) << pitch.name;
    }
}

TEST(PitchReading, NeedsToSeeTheBallMoveAndCountsBackOnceItIsPast)
{
    PitchReading reading;
    EXPECT_FALSE(reading.SecondsUntil(kPlateY).has_value());
    reading.See(0, {0, -3.0f});
    EXPECT_FALSE(reading.SecondsUntil(kPlateY).has_value());
    // A second sighting in the same frame replaces the first.
    reading.See(0, {0, -3.0f});
    EXPECT_FALSE(reading.SecondsUntil(kPlateY).has_value());
    reading.See(60, {0, -4.5f});  // 1.5 units down in 0.1 s, now 0.5 below
    ASSERT_TRUE(reading.SecondsUntil(kPlateY).has_value());
    EXPECT_NEAR(*reading.SecondsUntil(kPlateY), -0.5 / 15, 1e-6);
    // A ball going up never comes down to the plate, as far as he can tell.
    reading.Forget();
    reading.See(0, {0, -4.5f});
    reading.See(10, {0, -4.4f});
    EXPECT_FALSE(reading.SecondsUntil(kPlateY).has_value());
    EXPECT_FLOAT_EQ(reading.PlaceAt(kPlateY).y, -4.4f);
}

}  // namespace
}  // namespace pennantry
