#pragma once

#include <array>
#include <string>
#include <vector>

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
    // Ball release points of the three throws, relative to a fielder facing
    // right (mirrored in x when he faces left).
    engine::Vec2 throwHorizontal;
    engine::Vec2 throwDown;
    engine::Vec2 throwUp;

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
