/*
 * Simulates pitches at a park and reports geometry or timings the fixed physics step could miss.
 * CheckPlate builds one PlateChecker, whose constructor prepares the hitboxes and the region
 * around the plate, then runs the pitch, clip and bat-ground checks and takes the collected
 * messages last. Each sampled flight becomes a list of ball positions from PitchPasses, and the
 * shapes are compared by the index of the first position that touches them. The largest movement
 * between passes builds up over all flights, so it is judged after the last one.
 */
#include "field/park/ballpark_plate_check.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>

#include "engine/physics/collider.h"

namespace pennantry {

using engine::Shape;
using engine::Vec2;

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kStepSeconds = 0.02f;
constexpr int kFramesPerCycle = 6;  // five steps
// At least 2, since the interpolation in Fly divides by this less one.
constexpr int kSpeedSamples = 6;
constexpr int kHitboxGrowthSteps = 5;

// The first pass whose ball touches the shape.
std::optional<size_t> FirstTouch(const std::vector<Vec2>& passes, float radius, const Shape& shape)
{
    // An index is comparable with another from the same passes: the lower one was touched earlier,
    // and equal ones were touched in the same pass.
    for (size_t i = 0; i < passes.size(); ++i) {
        if (Shape::Circle(passes[i], radius).Overlaps(shape)) {
            return i;
        }
    }
    return std::nullopt;
}

// A 3 x 3 grid over the area's bounds, the points inside it.
std::vector<Vec2> AimSamples(const Shape& area)
{
    std::vector<Vec2> out;
    const engine::Aabb b = area.Bounds();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // i and j of 0, 1 and 2 give 0, one half and 1 of the extent, so both edges and the
            // middle are sampled.
            const Vec2 p{b.min.x + (b.max.x - b.min.x) * static_cast<float>(i) / 2,
                         b.min.y + (b.max.y - b.min.y) * static_cast<float>(j) / 2};
            // The bounds can be larger than the shape itself, so a corner of the grid may lie
            // outside the area and is dropped.
            if (area.Contains(p)) {
                out.push_back(p);
            }
        }
    }
    return out;
}

// One sampled pitch before speed and step timing are chosen. For a fastball breakPoint is just
// zero, and Name leaves it out of the message.
struct Flight {
    PitchType type;
    Vec2 breakPoint;
    Vec2 aim;
    bool aimedAtStrike;
};

class PlateChecker {
public:
    explicit PlateChecker(const Ballpark& park) : park_(park)
    {
        const float most = 1.2f;  // the easy setting
        const Vec2 least{0.8f, 0.8f};
        // Five growth steps compound: 1.2 * 1.06^5 is about 1.61 in x and 1.2 * 1.09^5 about 1.85
        // in y. The two extremes stand for the sizes between them.
        const Vec2 largest{most * std::pow(1.06f, kHitboxGrowthSteps), most * std::pow(1.09f, kHitboxGrowthSteps)};
        for (bool left : {false, true}) {
            for (Vec2 factor : {least, largest}) {
                hitboxes_.push_back(HitboxAt(park, left, factor));
            }
        }
        thinnest_ = kHitboxBaseSize.y * least.y * kBatterScale;
        plate_ = park.catcherBox.Bounds();
        for (const Shape& s : hitboxes_) {
            Grow(plate_, s.Bounds());
        }
        Grow(plate_, park.strikeZone.Bounds());
        // The ball's centre can be a radius away from a shape and still touch it, so the region is
        // widened by that much on each side.
        plate_.min = plate_.min - Vec2{park.ballRadius, park.ballRadius};
        plate_.max = plate_.max + Vec2{park.ballRadius, park.ballRadius};
    }

    void Pitches()
    {
        for (int t = 0; t < kPitchTypeCount; ++t) {
            const PitchType type = static_cast<PitchType>(t);
            // One dummy break point keeps the loop below running once for a fastball; other types
            // replace it with the park's own points.
            std::vector<Vec2> breaks = {Vec2{}};
            if (type != PitchType::Fastball) {
                breaks.assign(park_.BreakPoints(type).begin(), park_.BreakPoints(type).end());
            }
            for (Vec2 bp : breaks) {
                for (const auto& [area, strike] : {std::pair{&park_.aimStrike, true}, std::pair{&park_.aimInside, false},
                                                   std::pair{&park_.aimOutside, false}}) {
                    for (Vec2 aim : AimSamples(*area)) {
                        Fly({type, bp, aim, strike});
                    }
                }
            }
        }
        // Must follow the loops, which fill farthest_ through Fly and Measure. The negated form
        // reports equality too, and a NaN on the left side.
        if (!(2 * park_.ballRadius + thinnest_ > farthest_)) {
            std::ostringstream msg;
            msg << "a pitch moves " << farthest_ << " between two passes near the plate: twice the ball's radius "
                << park_.ballRadius << " and the thinnest hitbox " << thinnest_ << " do not cover it";
            Problem(msg.str());
        }
    }

    void Clips()
    {
        const PitchClip& p = park_.pitchClip;
        // Runners may go at the very moment of the release, but the release must come strictly
        // before the end.
        if (!(p.stealSeconds <= p.releaseSeconds && p.releaseSeconds < p.idleSeconds)) {
            Problem("the delivery's moments are out of order: runners may go, then the release, then the end");
        }
        const SwingClip& s = park_.swingClip;
        if (!(s.hitboxSeconds < s.wentAroundSeconds && s.wentAroundSeconds <= s.missSeconds &&
              s.missSeconds <= s.idleSeconds)) {
            Problem("the swing's moments are out of order: the hitbox opens, the bat goes around, it misses, it ends");
        }
        // Five steps of 0.02 s make 0.1 s, and the hitbox must stay open longer than that.
        if (!(s.missSeconds - s.hitboxSeconds > kHitboxGrowthSteps * kStepSeconds)) {
            Problem("the swing misses before its hitbox has grown five steps: the late timings cannot be reached");
        }
    }

    void BatGround()
    {
        const engine::Aabb ground = park_.batGround.Bounds();
        for (Vec2 spot : {park_.batterRight, park_.batterLeft}) {
            const float drop = spot.y - ground.max.y;
            // Returning here also keeps a negative drop out of the square root below.
            if (!(drop > 0)) {
                Problem("the bat's ground does not lie below the batter");
                return;
            }
            // At the physics world's gravity, the fall in the step it arrives.
            const float fall = std::sqrt(2 * 9.81f * drop) * kStepSeconds;
            // A drop of 1 unit gives a speed of about 4.43, so about 0.089 in one step; the ground
            // must be thicker than that or the bat could pass from above it to below it between
            // steps.
            if (!(park_.batGround.Thickness() > fall)) {
                Problem("the bat's ground is thinner than a falling bat moves in one step");
                return;
            }
        }
    }

    // Moves the list out, so call it once, after the checks.
    std::vector<std::string> Take() { return std::move(problems_); }

private:
    static void Grow(engine::Aabb& a, const engine::Aabb& b)
    {
        a.min = {std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)};
        a.max = {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)};
    }

    // Only the first of each kind, named by `kind`: one fault shows in many flights.
    void Problem(const std::string& what, const std::string& kind = "")
    {
        // Without a kind the message itself is the key, so only exact repeats are dropped.
        if (kinds_.insert(kind.empty() ? what : kind).second) {
            problems_.push_back(what);
        }
    }

    std::string Name(const Flight& f, float speed) const
    {
        std::ostringstream out;
        out << "a " << kPitchTypeLabels[static_cast<size_t>(f.type)] << " at " << speed << " aimed at (" << f.aim.x
            << ", " << f.aim.y << ")";
        if (f.type != PitchType::Fastball) {
            out << " breaking through (" << f.breakPoint.x << ", " << f.breakPoint.y << ")";
        }
        return out.str();
    }

    // The path does not depend on speed or step timing, so its crossings are found once and shared
    // by the 6 speeds times 6 quiet frames, 36 runs. They are tested with the ball's centre, not
    // its radius.
    void Fly(const Flight& f)
    {
        // Which hitboxes the path itself crosses, finely sampled up to the aim.
        std::vector<bool> crosses(hitboxes_.size(), false);
        for (int i = 0; i <= 1000; ++i) {
            const Vec2 p = park_.PitchPosition(f.type, f.breakPoint, f.aim, static_cast<float>(i) / 1000);
            for (size_t h = 0; h < hitboxes_.size(); ++h) {
                crosses[h] = crosses[h] || hitboxes_[h].Contains(p);
            }
        }
        const SpeedRange range = kPitchSpeeds[static_cast<size_t>(f.type)];
        for (int k = 0; k < kSpeedSamples; ++k) {
            const float speed = range.slowest + (range.fastest - range.slowest) * static_cast<float>(k) /
                                                    static_cast<float>(kSpeedSamples - 1);
            for (int quiet = 0; quiet < kFramesPerCycle; ++quiet) {
                const std::vector<Vec2> passes = PitchPasses(park_, f.type, f.breakPoint, f.aim, speed, quiet);
                Measure(passes);
                Judge(f, speed, passes, crosses);
            }
        }
    }

    void Measure(const std::vector<Vec2>& passes)
    {
        for (size_t i = 1; i < passes.size(); ++i) {
            // One end near the plate is enough, so the moves into and out of the region count as
            // well.
            if (plate_.Contains(passes[i - 1]) || plate_.Contains(passes[i])) {
                farthest_ = std::max(farthest_, (passes[i] - passes[i - 1]).Length());
            }
        }
    }

    void Judge(const Flight& f, float speed, const std::vector<Vec2>& passes, const std::vector<bool>& crosses)
    {
        const float r = park_.ballRadius;
        const auto caught = FirstTouch(passes, r, park_.catcherBox);
        // The comparisons below need the catcher's pass, so an uncaught pitch is reported and
        // judged no further.
        if (!caught) {
            Problem(Name(f, speed) + " never reaches the catcher's box", "uncaught");
            return;
        }
        const auto zone = FirstTouch(passes, r, park_.strikeZone);
        // A touch in the same pass as the catcher's still counts as seen, here and for the
        // hitboxes; for a pitch aimed off the plate, that same tie is a fault.
        if (f.aimedAtStrike && (!zone || *zone > *caught)) {
            Problem(Name(f, speed) + " is taken by the catcher before it is seen in the strike zone", "unseen strike");
        }
        if (!f.aimedAtStrike && zone && *zone <= *caught) {
            Problem(Name(f, speed) + " is aimed off the plate but touches the strike zone", "grazed zone");
        }
        for (size_t h = 0; h < hitboxes_.size(); ++h) {
            if (!crosses[h]) {
                continue;
            }
            const auto hit = FirstTouch(passes, r, hitboxes_[h]);
            if (!hit || *hit > *caught) {
                Problem(Name(f, speed) + " passes through the bat's hitbox unseen", "unseen hitbox");
            }
        }
    }

    const Ballpark& park_;
    std::vector<Shape> hitboxes_;
    float thinnest_ = 0;
    engine::Aabb plate_;  // where a pitch's travel between passes matters
    float farthest_ = 0;
    std::vector<std::string> problems_;
    std::set<std::string> kinds_;
};

}  // namespace

std::vector<Vec2> PitchPasses(const Ballpark& park, PitchType type, Vec2 breakPoint, Vec2 aim, float speed,
                              int quietFrame, int extraPasses)
{
    // The places the flight puts the ball, one a frame.
    std::vector<Vec2> places;
    float t = 0;
    // Speed must be above zero or t never reaches 1. At speed 25, t becomes about 0.42, 0.83 and
    // 1.25: three places, the last beyond the aim.
    while (t < 1) {
        t += speed * kFrameSeconds;
        places.push_back(park.PitchPosition(type, breakPoint, aim, t));
    }
    // The pass of frame n (the flight's first frame is 0) sees frame n - 1's place.
    std::vector<Vec2> passes;
    int after = 0;
    for (int frame = 1; after <= extraPasses; ++frame) {
        // With quietFrame 2 and three places, frame 1 sees the first, frame 2 is skipped so the
        // second is never seen, and frame 3 sees the last. A quietFrame of 0 first skips frame 6.
        if (frame % kFramesPerCycle == quietFrame) {
            continue;
        }
        const size_t seen = static_cast<size_t>(frame - 1);
        // Once the flight is over, the ball is held at its last place.
        passes.push_back(places[std::min(seen, places.size() - 1)]);
        // The first pass at the last place counts too, so the loop's <= leaves extraPasses more
        // after it.
        if (seen >= places.size() - 1) {
            ++after;
        }
    }
    return passes;
}

Shape HitboxAt(const Ballpark& park, bool leftHanded, Vec2 factor)
{
    // The negative x scale mirrors the box and its offset for a left-hander. The factor resizes
    // the box but is not applied to the offset.
    const engine::Pose pose{leftHanded ? park.batterLeft : park.batterRight, 0,
                            {leftHanded ? -kBatterScale : kBatterScale, kBatterScale}};
    return engine::PlaceShape(
        engine::ColliderShape::Box({kHitboxBaseSize.x * factor.x, kHitboxBaseSize.y * factor.y}, park.hitboxOffset),
        pose);
}

std::vector<std::string> CheckPlate(const Ballpark& park)
{
    PlateChecker c(park);
    c.Pitches();
    c.Clips();
    c.BatGround();
    return c.Take();
}

}  // namespace pennantry
