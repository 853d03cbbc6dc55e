#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/vec2.h"
#include "engine/physics/shape.h"

namespace pennantry {

// Field units: a deep fly ball (exit speed 10, gravity 8.2) carries about 12
// units, which puts one unit at 33 feet. Home plate sits low on the screen and
// fair territory opens upward between the foul lines at 45 degrees either
// side of the centre line; negative x is left field.
inline constexpr float kFeetPerUnit = 33.0f;
inline constexpr int kBallparkCount = 13;

// The farthest a ball moves between two overlap passes: the fastest batted
// ball (10.5 units/s) over two frames, since a frame without a physics step
// lets it move twice. Every boundary must be thicker than this, or a ball
// could cross it unseen.
inline constexpr float kMaxBallTravelPerStep = 10.5f * 2.0f / 60.0f;

// The pitch types in the order the pitcher draws them (0 to 3).
enum class PitchType { Fastball, ChangeUp, Slider, Slider2 };
inline constexpr int kPitchTypeCount = 4;
inline constexpr std::array<const char*, kPitchTypeCount> kPitchTypeLabels = {"FB", "CH", "SL", "SL2"};
// Break points per breaking type, from movement 1-2 (the first) to 10 (the last).
inline constexpr int kBreakPointCount = 7;

// How fast each type flies, in path fractions per second: the pitcher's base
// speeds (1.2, 0.99, 0.9, 0.9) with what velocity 1 (-0.1) and velocity 10
// (+0.6) add. The plate's geometry is checked over these ranges.
struct SpeedRange {
    float slowest;
    float fastest;
};
inline constexpr std::array<SpeedRange, kPitchTypeCount> kPitchSpeeds = {
    {{1.1f, 1.8f}, {0.89f, 1.59f}, {0.8f, 1.5f}, {0.8f, 1.5f}}};

// The batter's figure stands at this scale (mirrored for a left-hander), and
// his bat's hitbox has this size in the figure's own units before the factors
// of his rating (0.8 to 1.1), the difficulty (0.8 to 1.2) and the swing's
// growth (up to 1.06^5 wide and 1.09^5 tall).
inline constexpr float kBatterScale = 3;
inline constexpr engine::Vec2 kHitboxBaseSize{0.025f, 0.007f};

// Seconds into the pitcher's delivery: the runners may go, the ball leaves
// the hand, the follow-through ends.
struct PitchClip {
    float lengthSeconds = 0;
    float stealSeconds = 0;
    float releaseSeconds = 0;
    float idleSeconds = 0;
};

// Seconds into the batter's swing: the hitbox opens (the timing counts from
// here), the swing has gone around, it has missed, it is over.
struct SwingClip {
    float lengthSeconds = 0;
    float hitboxSeconds = 0;
    float wentAroundSeconds = 0;
    float missSeconds = 0;
    float idleSeconds = 0;
};

// Seconds into a fielder's throw: the ball leaves the hand, he stands again.
struct ThrowClip {
    float lengthSeconds = 0;
    float releaseSeconds = 0;
};

// The fielders in the order the field's roles use.
enum class FielderSpot { First, Second, Third, Shortstop, Left, Center, Right, Pitcher, Catcher };
inline constexpr int kFielderCount = 9;
inline constexpr std::array<const char*, kFielderCount> kFielderLabels = {"1B", "2B", "3B", "SS", "LF",
                                                                         "CF", "RF", "P",  "C"};

// A vertex of the fence: its direction (degrees from the centre line, right
// field positive), its distance from home plate in feet, and the point.
// Labelled marks (LF, LCF, CF, RCF, RF) are the home-run distance markers.
struct FenceMark {
    std::string label;  // "-" for a vertex that is not a marker
    float angleDegrees = 0;
    float feet = 0;
    engine::Vec2 point;
};

// What a camera frames: the field point at the middle of the screen and half
// the screen's height, in field units (the width follows the 16:9 canvas).
struct CameraFraming {
    engine::Vec2 center;
    float halfHeight = 0;
};

// One ballpark as the field uses it: every fixed point, zone and boundary of
// the played game, in field units. Shapes are placed in the world already.
struct Ballpark {
    int number = 0;            // 1..13: the scene "Game - N"
    std::string file;          // under assets/ballparks/
    std::string name;          // as the pre-game screen shows it first
    std::string cycledName;    // as it shows it when reached by cycling
    std::string note;          // the disclaimer text, empty for none

    /* The diamond */
    engine::Vec2 homePlate;    // the scoring base
    engine::Vec2 firstBase;
    engine::Vec2 secondBase;
    engine::Vec2 thirdBase;
    engine::Vec2 mound;
    // First, Second, Third, Home: the base triggers runners and fielders enter.
    std::array<engine::Shape, 4> baseTriggers;
    // Where a runner stands between pitches on first, second and third.
    std::array<engine::Vec2, 3> leadoffs;

    /* The plate */
    engine::Vec2 pitchRelease;  // where the ball waits and leaves the pitcher's hand
    engine::Vec2 catcherSpot;   // the crouching catcher
    engine::Vec2 batterRight;   // where a right-handed batter stands
    engine::Vec2 batterLeft;
    engine::Shape strikeZone;   // a pitch touching it is a strike
    engine::Shape aimStrike;    // the three aim areas of a pitch
    engine::Shape aimInside;
    engine::Shape aimOutside;
    engine::Shape catcherBox;   // the catcher's trigger that takes the pitch
    engine::Shape hittingArea;  // where the bat can meet the ball
    // The bat's hitbox centre in the batter's own units (mirrored with him).
    engine::Vec2 hitboxOffset;
    engine::Shape batGround;    // a thrown bat falling into it lies still

    /* Pitches */
    // By PitchType, the path's three points: the fastball flies straight from
    // the first, the others curve from the second through the third, which
    // each pitch moves to its break point.
    std::array<std::array<engine::Vec2, 3>, kPitchTypeCount> pitchPaths;
    // Change-up, slider, second slider.
    std::array<std::array<engine::Vec2, kBreakPointCount>, kPitchTypeCount - 1> breakPoints;
    PitchClip pitchClip;
    SwingClip swingClip;

    /* The ball */
    float ballRadius = 0;    // the ball's trigger (pitches, catches, walls)
    float shadowRadius = 0;  // its shadow's (lines, poles, zones)

    /* Fielders */
    std::array<engine::Vec2, kFielderCount> fielderStarts;  // by FielderSpot
    engine::Vec2 relayLeft;  // relay spots for throws from left, center, right field
    engine::Vec2 relayCenter;
    engine::Vec2 relayRight;
    engine::Vec2 backupFirst;
    engine::Vec2 backupThird;
    engine::Vec2 backupHome;
    float fielderTriggerRadius = 0;
    float runnerTriggerRadius = 0;
    // A runner's speed factor by his acceleration parameter (0 standing to 1).
    engine::Curve runnerAcceleration;
    // Ball release points of the three throws, relative to a fielder facing
    // right (mirrored in x when he faces left).
    engine::Vec2 throwHorizontal;
    engine::Vec2 throwDown;
    engine::Vec2 throwUp;
    // A fielder's run: its top speed (units per second, also how fast he
    // gets going) and the share of it by how far he has got going (0 to 1).
    float fielderRunSpeed = 0;
    engine::Curve fielderRun;
    // A throw's height above its shadow by its flight fraction (0 to 1).
    engine::Curve ballArc;
    ThrowClip throwClip;
    // A pop-up landing beyond this y is deep; within this x of the centre
    // line, central (the relay man then goes to center field's spot).
    float popupDeepY = 0;
    float popupCentralX = 0;

    /* Zones */
    engine::Shape pitcherZone;    // a ball landing here is the pitcher's
    engine::Shape catcherZone;    // ... the catcher's
    engine::Shape infielderZone;  // ... a middle infielder's
    engine::Shape outfieldZone;   // an outfielder leaving it stops chasing

    /* Boundaries */
    std::vector<FenceMark> fence;        // every vertex, left pole to right pole
    std::vector<engine::Vec2> fenceLine;  // the fence sampled finely, left to right
    std::vector<engine::Shape> walls;     // a ball low enough rebounds off them
    std::vector<engine::Shape> homeRunLine;
    std::vector<engine::Shape> outfieldLine;  // beyond the home-run line: overthrows out of the park
    std::array<engine::Shape, 2> foulLines;   // left, right: just outside the chalk
    std::array<engine::Shape, 2> poles;       // left, right
    std::vector<engine::Shape> outOfBounds;   // the stands along foul territory and the backstop
    std::vector<engine::Vec2> standsLine;     // their inner edge: left far end, behind home, right far end

    /* Presentation */
    // First, Second, Third, Home: where each umpire stands.
    std::array<engine::Vec2, 4> umpireSpots;
    CameraFraming hittingCamera;  // behind the mound down to the catcher, for the pitch
    CameraFraming fieldCamera;    // the diamond and the outfield to the fences, for the play

    // A pitch's place at flight fraction t (0 at release, 1 at the aim point,
    // beyond 1 it flies on): the fastball straight, the others on the
    // quadratic curve through `breakPoint`.
    engine::Vec2 PitchPosition(PitchType type, engine::Vec2 breakPoint, engine::Vec2 aim, float t) const;
    // The break points of a breaking type (not the fastball).
    const std::array<engine::Vec2, kBreakPointCount>& BreakPoints(PitchType type) const;

    // The five home-run distance markers in the order LF, LCF, CF, RCF, RF.
    std::vector<const FenceMark*> Markers() const;
    // The fence's distance in feet in a direction (degrees, -45 to 45).
    float FenceFeetAt(float angleDegrees) const;
    // The direction of a point seen from home plate, in the fence's degrees.
    float AngleOf(engine::Vec2 p) const;
};

// The unit vector of a direction in the fence's degrees.
engine::Vec2 FieldDirection(float angleDegrees);

}  // namespace pennantry
