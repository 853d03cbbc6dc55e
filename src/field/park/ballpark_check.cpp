/*
 * Collects the broken geometry rules of one ballpark as readable lines and changes nothing in the
 * park. CheckBallpark runs a Checker's methods one after another; each measures park_ and hands
 * its findings to Problem, which stores them in problems_, and Take gives the list away at the
 * end. The fence checks rest on rays cast from home plate: RayInterval intersects one shape,
 * RaySpan merges a set of shapes, and Fence compares the resulting distances in field units. The
 * check methods do not depend on each other, so their order only sets the order of the lines.
 */
#include "field/park/ballpark_check.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <utility>

#include "field/park/ballpark_plate_check.h"

namespace pennantry {

using engine::Shape;
using engine::Vec2;

namespace {

// Where a ray from `origin` along the unit `dir` is inside the shape: [enter, leave].
std::optional<std::pair<float, float>> RayInterval(const Shape& s, Vec2 origin, Vec2 dir)
{
    const Vec2 d = origin - s.Center();
    if (s.GetKind() == Shape::Kind::Circle) {
        // Putting the ray into the circle's equation gives t² + 2bt + c = 0, which has this short
        // form only because dir has length 1. With a radius of 1 and the centre 5 units ahead, b
        // is -5, c is 24 and disc is 1, so the ray enters at 4 and leaves at 6.
        const float b = d.Dot(dir);
        const float c = d.LengthSquared() - s.Radius() * s.Radius();
        const float disc = b * b - c;
        if (disc < 0) {
            return std::nullopt;
        }
        const float root = std::sqrt(disc);
        const float leave = -b + root;
        if (leave < 0) {
            return std::nullopt;
        }
        // An origin inside the circle gives a negative first crossing, which becomes 0: the ray is
        // inside from its start.
        return std::make_pair(std::max(0.0f, -b - root), leave);
    }
    // A box is the overlap of two slabs, one per axis. Each slab narrows the interval, and since
    // enter starts at 0, a box wholly behind the origin ends with leave below enter and is
    // rejected.
    float enter = 0;
    float leave = 1e9f;
    const Vec2 axes[2] = {s.AxisX(), s.AxisY()};
    const float half[2] = {s.HalfExtents().x, s.HalfExtents().y};
    for (int i = 0; i < 2; ++i) {
        const float o = d.Dot(axes[i]);
        const float v = dir.Dot(axes[i]);
        // A ray parallel to this slab would divide by nearly zero. It is either outside the slab
        // for its whole length, or inside it and leaves the interval unchanged.
        if (std::fabs(v) < 1e-9f) {
            if (std::fabs(o) > half[i]) {
                return std::nullopt;
            }
            continue;
        }
        float t1 = (-half[i] - o) / v;
        float t2 = (half[i] - o) / v;
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
    }
    if (leave < enter) {
        return std::nullopt;
    }
    return std::make_pair(enter, leave);
}

// The nearest entry and the farthest exit of a ray over a set of shapes.
struct Span {
    // While hit is false the two distances are only starting values for min and max, so hit must
    // be tested before they are used.
    bool hit = false;
    float nearest = 1e9f;
    float farthest = -1e9f;
};

// Gaps between the shapes are lost: nearest and farthest may belong to different shapes.
Span RaySpan(const std::vector<Shape>& shapes, Vec2 origin, Vec2 dir)
{
    Span span;
    for (const Shape& s : shapes) {
        if (auto in = RayInterval(s, origin, dir)) {
            span.hit = true;
            span.nearest = std::min(span.nearest, in->first);
            span.farthest = std::max(span.farthest, in->second);
        }
    }
    return span;
}

// Corners are enough because boxes and circles are convex. A circle is judged by the corners of
// its bounds, which is stricter than needed for a round or turned outer shape: a circle of radius
// 1 centred in one of radius 1.2 is refused, as those corners lie 1.41 out.
bool ShapeInside(const Shape& inner, const Shape& outer)
{
    if (inner.GetKind() == Shape::Kind::Box) {
        for (Vec2 c : inner.Corners()) {
            if (!outer.Contains(c)) {
                return false;
            }
        }
        return true;
    }
    const engine::Aabb b = inner.Bounds();
    for (Vec2 c : {b.min, b.max, Vec2{b.min.x, b.max.y}, Vec2{b.max.x, b.min.y}}) {
        if (!outer.Contains(c)) {
            return false;
        }
    }
    return true;
}

// Works on the caller's park by reference, so the park must outlive the checker. Findings pile up
// instead of stopping the run. Take moves them out and therefore comes after the last check.
class Checker {
public:
    explicit Checker(const Ballpark& park) : park_(park) {}

    void Problem(const std::string& what)
    {
        problems_.push_back("ballpark " + std::to_string(park_.number) + " (" + park_.name + "): " + what);
    }
    std::vector<std::string> Take() { return std::move(problems_); }

    void Plate()
    {
        const std::pair<const char*, const Shape*> aims[] = {
            {"strike", &park_.aimStrike}, {"inside", &park_.aimInside}, {"outside", &park_.aimOutside}};
        for (const auto& [label, shape] : aims) {
            if (!ShapeInside(*shape, park_.catcherBox)) {
                Problem(std::string("the ") + label + " aim area is not inside the catcher's box");
            }
        }
        if (!ShapeInside(park_.aimStrike, park_.strikeZone)) {
            Problem("the strike aim area is not inside the strike zone");
        }
        for (const Shape* ball : {&park_.aimInside, &park_.aimOutside}) {
            if (ball->Overlaps(park_.strikeZone)) {
                Problem("a ball aim area overlaps the strike zone");
            }
        }
        if (park_.catcherBox.Overlaps(park_.hittingArea)) {
            Problem("the catcher's box reaches into the hitting area: it would take pitches before the bat can");
        }
    }

    void Fence()
    {
        const auto markers = park_.Markers();
        if (markers.size() != 5) {
            Problem("the fence does not have its five distance markers");
        }
        // The stored feet are compared with the distance measured from home plate. Half a foot of
        // difference is allowed, so 400.4 passes for 400 and 400.6 does not.
        for (const FenceMark* m : markers) {
            const float feet = (m->point - park_.homePlate).Length() * kFeetPerUnit;
            if (std::fabs(feet - m->feet) > 0.5f) {
                Problem("the " + m->label + " marker stands at " + std::to_string(feet) + " feet, not " +
                        std::to_string(m->feet));
            }
        }
        // Every fair direction, just inside the foul lines.
        for (float a = -44.5f; a <= 44.5f; a += 0.5f) {
            const Vec2 dir = FieldDirection(a);
            const Span walls = RaySpan(park_.walls, park_.homePlate, dir);
            std::vector<Shape> poles(park_.poles.begin(), park_.poles.end());
            const Span pole = RaySpan(poles, park_.homePlate, dir);
            const Span hr = RaySpan(park_.homeRunLine, park_.homePlate, dir);
            const Span of = RaySpan(park_.outfieldLine, park_.homePlate, dir);
            const float fence = park_.FenceFeetAt(a) / kFeetPerUnit;
            std::ostringstream at;
            at << "at " << a << " degrees: ";
            // The wall's near face must be at the fence within 0.05 units. Without it, or without
            // a home-run line, the later comparisons could use a span's starting values, so the
            // direction is skipped.
            if (!walls.hit || std::fabs(walls.nearest - fence) > 0.05f) {
                Problem(at.str() + "no wall stands at the fence");
                continue;
            }
            if (!hr.hit) {
                Problem(at.str() + "no home-run line beyond the wall");
                continue;
            }
            // The far side of the deepest wall or pole is what the home-run line must clear. A
            // wall from 10 to 11 units and a home-run line entered at 10.8 are reported.
            const float backstop = std::max(walls.farthest, pole.hit ? pole.farthest : -1e9f);
            if (hr.nearest <= backstop) {
                Problem(at.str() + "a wall or pole reaches beyond the home-run line and could send a ball back");
            }
            if (!of.hit || of.nearest <= hr.farthest) {
                Problem(at.str() + "the outfield line does not lie beyond the home-run line");
            }
        }
    }

    void FoulLines()
    {
        // Index 0 is the left side and 1 the right, in both foulLines and poles.
        for (int side = 0; side < 2; ++side) {
            const char* name = side == 0 ? "left" : "right";
            const Shape& line = park_.foulLines[side];
            if (line.Overlaps(park_.hittingArea) || line.Overlaps(park_.catcherBox)) {
                Problem(std::string("the ") + name + " foul line starts where the ball is hit");
            }
            // The line is a box whose length runs along its own x axis. Which end is the far one
            // depends on how the box is turned, so the two ends are sorted by their distance from
            // home plate.
            const Vec2 axis = line.AxisX() * line.HalfExtents().x;
            Vec2 farEnd = line.Center() + axis;
            Vec2 nearEnd = line.Center() - axis;
            if ((farEnd - park_.homePlate).Length() < (nearEnd - park_.homePlate).Length()) {
                std::swap(farEnd, nearEnd);
            }
            if (!park_.poles[side].Contains(farEnd)) {
                Problem(std::string("the ") + name + " foul line does not end at its pole");
            }
            for (const Shape& stand : park_.outOfBounds) {
                if (stand.Overlaps(line)) {
                    Problem(std::string("the stands overlap the ") + name + " foul line");
                    break;
                }
            }
        }
    }

    void Fielders()
    {
        const std::pair<const char*, Vec2> throws[] = {
            {"horizontal", park_.throwHorizontal}, {"down", park_.throwDown}, {"up", park_.throwUp}};
        for (int f = 0; f < kFielderCount; ++f) {
            const Shape trigger = Shape::Circle(park_.fielderStarts[f], park_.fielderTriggerRadius);
            for (const auto& [label, offset] : throws) {
                // The offsets are stored for one facing; mirroring x covers a fielder turned the
                // other way.
                for (float facing : {1.0f, -1.0f}) {
                    const Vec2 release = park_.fielderStarts[f] + Vec2{offset.x * facing, offset.y};
                    if (trigger.Contains(release)) {
                        Problem(std::string("the ") + kFielderLabels[f] + "'s " + label +
                                " throwing point lies inside his own trigger");
                    }
                }
            }
        }
        // Everyone but the pitcher and catcher starts in fair territory, inside the fence.
        for (int f = 0; f < static_cast<int>(FielderSpot::Pitcher); ++f) {
            // The loop stops at Pitcher, so this relies on the pitcher and catcher being the last
            // spots in FielderSpot.
            InsideThePark(park_.fielderStarts[f], std::string("the ") + kFielderLabels[f] + "'s starting spot");
        }
        InsideThePark(park_.relayLeft, "the left-field relay spot");
        InsideThePark(park_.relayCenter, "the center-field relay spot");
        InsideThePark(park_.relayRight, "the right-field relay spot");
        for (FielderSpot f : {FielderSpot::Left, FielderSpot::Center, FielderSpot::Right}) {
            if (!park_.outfieldZone.Contains(park_.fielderStarts[static_cast<int>(f)])) {
                Problem(std::string("the ") + kFielderLabels[static_cast<int>(f)] + " starts outside the outfield zone");
            }
        }
        if (!park_.pitcherZone.Contains(park_.mound)) {
            Problem("the mound lies outside the pitcher's zone");
        }
    }

    void Diamond()
    {
        // Home plate stands at both ends to close the loop, so in the messages base 0 and base 4
        // are both home plate.
        const Vec2 path[5] = {park_.homePlate, park_.firstBase, park_.secondBase, park_.thirdBase, park_.homePlate};
        for (int i = 0; i < 4; ++i) {
            const float feet = (path[i + 1] - path[i]).Length() * kFeetPerUnit;
            if (std::fabs(feet - 90) > 1) {
                Problem("base " + std::to_string(i) + " to base " + std::to_string(i + 1) + " is " +
                        std::to_string(feet) + " feet, not 90");
            }
        }
        const float rubber = (park_.mound - park_.homePlate).Length() * kFeetPerUnit;
        if (std::fabs(rubber - 60.5f) > 1) {
            Problem("the mound is " + std::to_string(rubber) + " feet from home plate, not 60.5");
        }
        for (int b = 0; b < 3; ++b) {
            // Entry b belongs to base b + 1; home plate's trigger, at index 3, has no lead-off and
            // is left out.
            const Shape runner = Shape::Circle(park_.leadoffs[b], park_.runnerTriggerRadius);
            if (!runner.Overlaps(park_.baseTriggers[b])) {
                Problem("a runner on the lead-off of base " + std::to_string(b + 1) + " does not touch it");
            }
        }
    }

    void Thickness()
    {
        auto check = [this](const std::vector<Shape>& shapes, const char* what) {
            for (const Shape& s : shapes) {
                // The negated comparison also reports a thickness that equals the limit or is not
                // a number. The first thin shape of a kind ends the check of that kind.
                if (!(s.Thickness() > kMaxBallTravelPerStep)) {
                    Problem(std::string("a ") + what + " is thinner than a ball's travel in one step");
                    return;
                }
            }
        };
        check(park_.walls, "wall");
        check(park_.homeRunLine, "home-run line");
        check(park_.outfieldLine, "outfield line");
        check(park_.outOfBounds, "out-of-bounds line");
        check({park_.foulLines.begin(), park_.foulLines.end()}, "foul line");
        check({park_.poles.begin(), park_.poles.end()}, "foul pole");
    }

    // Each camera shows what its part of the game plays in: the pitch from
    // release to the catcher, the play from home plate to the fences.
    void Cameras()
    {
        std::vector<Vec2> plate = {park_.pitchRelease, park_.catcherSpot, park_.batterLeft, park_.batterRight,
                                   park_.umpireSpots[3]};
        Frames(park_.hittingCamera, plate, "the hitting camera");
        // The view is a rectangle, so when the fence line's points are inside it, the straight
        // stretches between them are too.
        std::vector<Vec2> field = park_.fenceLine;
        field.push_back(park_.homePlate);
        Frames(park_.fieldCamera, field, "the field camera");
    }

private:
    void Frames(const CameraFraming& camera, const std::vector<Vec2>& points, const std::string& what)
    {
        // The view is taken as 16:9: a half height of 4.5 gives a half width of 8. Points exactly
        // on the edge still count as framed.
        const Vec2 half{camera.halfHeight * 16.0f / 9.0f, camera.halfHeight};
        for (Vec2 p : points) {
            const Vec2 d = p - camera.center;
            if (std::fabs(d.x) > half.x || std::fabs(d.y) > half.y) {
                std::ostringstream at;
                at << what << " does not frame (" << p.x << ", " << p.y << ")";
                Problem(at.str());
                return;
            }
        }
    }

    void InsideThePark(Vec2 p, const std::string& what)
    {
        const float angle = park_.AngleOf(p);
        const float reach = (p - park_.homePlate).Length();
        // The angle is tested first, so FenceFeetAt is only asked about directions between the
        // foul lines. The spot must also stay half a unit short of the fence.
        if (std::fabs(angle) > 45 || reach > park_.FenceFeetAt(angle) / kFeetPerUnit - 0.5f) {
            Problem(what + " is not inside the park");
        }
    }

    const Ballpark& park_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> CheckBallpark(const Ballpark& park)
{
    Checker c(park);
    c.Plate();
    c.Fence();
    c.FoulLines();
    c.Fielders();
    c.Diamond();
    c.Thickness();
    c.Cameras();
    // These lines go through Problem to get the same park prefix as the others.
    for (const std::string& problem : CheckPlate(park)) {
        c.Problem(problem);
    }
    return c.Take();
}

}  // namespace pennantry
