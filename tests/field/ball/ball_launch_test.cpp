// The batted ball's numbers: the exit speed's bounds by power and timing,
// the mph shown, the launch's velocity and landing prediction, a throw's
// arc height and the home-run distance.
#include <gtest/gtest.h>

#include <cmath>

#include "field/ball/ball_launch.h"
#include "field/ball/homerun_distance.h"
#include "field/ball/throw_arc.h"
#include "field/park/ballpark.h"

namespace pennantry {
namespace {

// Powers 1 to 10 have bounds that shift with the timing. Powers outside that range (0, 11 and -3
// here) get 7.0 to 9.5 at each timing tried, so a bad rating still yields a usable speed.
TEST(ExitSpeed, BoundsFollowThePowerAndTheTiming)
{
    struct Case {
        int power;
        int timing;
        float low;
        float high;
    };
    // The bounds don't simply widen or shrink with the timing: at power 1, timing 3 gives the
    // narrow 7.1 to 7.2, while timings 4 and 5 give 7.0 to 8.5. At power 10 the top stays 10.5 and
    // only the low end drops, from 9.6 to 8.8.
    const Case cases[] = {
        {1, 0, 7.3f, 8.5f},  {1, 3, 7.1f, 7.2f},  {1, 4, 7.0f, 8.5f},   {1, 5, 7.0f, 8.5f},
        {5, 2, 7.7f, 8.4f},  {6, 1, 8.3f, 8.8f},  {9, 4, 8.5f, 9.9f},   {10, 0, 9.6f, 10.5f},
        {10, 5, 8.8f, 10.5f}, {0, 0, 7.0f, 9.5f}, {11, 2, 7.0f, 9.5f}, {-3, 4, 7.0f, 9.5f},
    };
    for (const Case& c : cases) {
        const SpeedBounds b = ExitSpeedBounds(c.power, c.timing);
        EXPECT_FLOAT_EQ(b.low, c.low) << "power " << c.power << " timing " << c.timing;
        EXPECT_FLOAT_EQ(b.high, c.high) << "power " << c.power << " timing " << c.timing;
    }
}

TEST(ExitSpeed, TheMphBandOfEachSpeed)
{
    struct Case {
        float speed;
        int low;
        int high;
    };
    // A band includes its upper edge: 7.5 is still 40 to 54 and 7.51 is already 60 to 69. Above
    // 10.5 the lookup falls back to a flat 90, so 10.51 shows fewer mph than 10.5.
    const Case cases[] = {{5.0f, 40, 54},  {7.5f, 40, 54},   {7.51f, 60, 69},  {8.0f, 60, 69},
                          {8.5f, 70, 79},  {8.9f, 80, 89},   {9.5f, 90, 97},   {10.0f, 98, 107},
                          {10.5f, 108, 119}, {10.51f, 90, 90}, {12.0f, 90, 90}};
    for (const Case& c : cases) {
        const MphBounds b = ExitMphBounds(c.speed);
        EXPECT_EQ(b.low, c.low) << c.speed;
        EXPECT_EQ(b.high, c.high) << c.speed;
    }
}

TEST(Launch, EachKindHasItsAnglesAndBounce)
{
    // One struct is reused for the three kinds, so each call is an ASSERT: if a kind were refused,
    // the checks after it would read the previous kind's numbers.
    KindOfFlight k{};
    ASSERT_TRUE(FlightOfKind(kGrounder, k));
    EXPECT_FLOAT_EQ(k.angleLow, 5.7f);
    EXPECT_FLOAT_EQ(k.groundFriction, 0.8f);
    EXPECT_FLOAT_EQ(k.bounciness, 0.5f);
    ASSERT_TRUE(FlightOfKind(kLineDrive, k));
    EXPECT_FLOAT_EQ(k.angleHigh, 8.7f);
    ASSERT_TRUE(FlightOfKind(kFlyBall, k));
    EXPECT_FLOAT_EQ(k.angleLow, 8.7f);
    EXPECT_FLOAT_EQ(k.groundFriction, 0.65f);
    EXPECT_FALSE(FlightOfKind(0, k));
    EXPECT_FALSE(FlightOfKind(4, k));
}

TEST(Launch, AFlyBallRisesAndIsPredictedAlongItsFlight)
{
    const Launch l = LaunchVelocity(10, 9.0f, 58, 8.2f);
    EXPECT_LT(l.vz, 0);  // rising
    EXPECT_GT(l.vy, 0);
    EXPECT_LT(l.hangtime, 0);
    // The flight time keeps the sign of vz, which is negative for a rising ball. That is why the
    // landing checks below take its absolute value.
    EXPECT_NEAR(l.hangtime, 2 * l.vz / 8.2f, 1e-6);
    // The landing lies where the ground speed carries it in the flight time.
    EXPECT_NEAR(l.landingOffset.x, l.vx * std::fabs(l.hangtime), 1e-5);
    EXPECT_NEAR(l.landingOffset.y, l.vy * std::fabs(l.hangtime), 1e-5);
    // The angle goes into the sine as radians: sin(9.0) is about 0.412, so a speed of 10 leaves
    // about 4.12 along the ground.
    EXPECT_NEAR(std::hypot(l.vx, l.vy), 10 * std::fabs(std::sin(9.0f)), 1e-4);
}

TEST(Launch, AGroundBallStartsDownwardAndItsPredictionIsMirroredInX)
{
    const Launch l = LaunchVelocity(8, 6.9f, 58, 8.2f);
    EXPECT_GT(l.vz, 0);
    EXPECT_GT(l.hangtime, 0);
    // Here the flight time is positive, so no absolute value is needed, but x carries a minus sign
    // that the fly ball's prediction doesn't have.
    EXPECT_NEAR(l.landingOffset.x, -l.vx * l.hangtime, 1e-5);
    EXPECT_GE(l.landingOffset.y, 0);
}

// A throw whose arc is fixed: at the arc point 0.5 the curve gives 4 * 0.5 * 0.5 = 1, so the
// height under test depends on dist alone.
struct FixedThrow : ThrowRole {
    void UpdateDistances() override {}
    bool WasTargetMissed() override { return false; }
    float GetArcPoint() const override { return 0.5f; }
    float ballArc(float t) const override { return 4 * t * (1 - t); }
    float throwDist() const override { return dist; }
    float dist = 0;
};

TEST(ThrowArc, AShortThrowRisesHalfAsHigh)
{
    FixedThrow t;
    t.dist = 20;
    EXPECT_FLOAT_EQ(ThrowArcHeight(t), 1.0f);
    t.dist = 10;
    EXPECT_FLOAT_EQ(ThrowArcHeight(t), 1.0f);
    // The full arc starts at exactly 10, so 9.9 is the first distance tried that gets half of it.
    t.dist = 9.9f;
    EXPECT_FLOAT_EQ(ThrowArcHeight(t), 0.5f);
}

// The markers run from the left-field line to the right-field line, and the tests pick them by
// index: 0 is LF and 2 is CF.
Ballpark MarkedPark()
{
    Ballpark p;
    p.homePlate = {0, 0};
    const float feet[5] = {330, 370, 400, 370, 330};
    const char* labels[5] = {"LF", "LCF", "CF", "RCF", "RF"};
    const float angles[5] = {-45, -22.5f, 0, 22.5f, 45};
    for (int i = 0; i < 5; ++i) {
        FenceMark m;
        m.label = labels[i];
        m.angleDegrees = angles[i];
        m.feet = feet[i];
        m.point = FieldDirection(angles[i]) * (feet[i] / kFeetPerUnit);
        p.fence.push_back(m);
    }
    return p;
}

TEST(HomerunDistance, ScalesTheLandingByTheNearestMarker)
{
    const Ballpark park = MarkedPark();
    HomerunDistance d(park);
    const engine::Vec2 cf = park.fence[2].point;
    EXPECT_EQ(d.CalculateHomerunDistance(cf * 0.5f), 200);
    EXPECT_FLOAT_EQ(d.refHRDist, 400);
    EXPECT_EQ(d.CalculateHomerunDistance(cf * 1.1f), 440);
    EXPECT_EQ(d.projectedDist, 440);
    // Nearer the left-field marker: its 330 ft scale it.
    const engine::Vec2 lf = park.fence[0].point;
    // 330 * 1.05 is 346.5, and the whole number expected is 346, not 347.
    EXPECT_EQ(d.CalculateHomerunDistance(lf * 1.05f), 346);
    EXPECT_FLOAT_EQ(d.refHRDist, 330);
}

}  // namespace
}  // namespace pennantry
