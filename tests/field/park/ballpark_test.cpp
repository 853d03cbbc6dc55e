/*
 * Checks the ballpark data in three stages: the parks as loaded, the parser's errors on altered
 * lines, and the geometry check on deliberately spoiled parks. The loaded parks must pass the
 * geometry check, which makes them a sound base for the later tests: each of those changes a copy
 * in one respect and looks for the matching message. Parser tests work on lines of text held in
 * memory, so the resources themselves are never altered. Most messages are matched by a fragment,
 * so their remaining wording may change freely.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/text_resources.h"
#include "field/park/ballpark.h"
#include "field/park/ballpark_check.h"
#include "field/park/ballpark_loader.h"

namespace pennantry {
namespace {

std::string Joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& l : lines) {
        out += l + "\n";
    }
    return out;
}

TEST(BallparkTest, EveryParkPassesTheGeometryCheck)
{
    // Without this count an empty list of parks would pass the loop below unnoticed.
    ASSERT_EQ(Ballparks().size(), 13u);
    for (const Ballpark& park : Ballparks()) {
        const auto problems = CheckBallpark(park);
        EXPECT_TRUE(problems.empty()) << Joined(problems);
    }
}

TEST(BallparkTest, ParksAreNamedAndNumberedInThePreGameOrder)
{
    const char* names[] = {"Marrowick Games Field", "Initech Park", "The Brickyard", "Likely Rate Stadium",
                           "The Mega Dome", "The Hotdog Dome", "Bananas Foster Field", "Rotanda Park",
                           "Heron Point Yard", "*Highland Park", "*The Cornfields", "Kaizoku Field",
                           "Foundry Hill Grounds"};
    for (int n = 1; n <= 13; ++n) {
        const Ballpark& park = GetBallpark(n);
        EXPECT_EQ(park.number, n);
        // Park numbers start at 1 and the array at 0. A leading asterisk is part of the name.
        EXPECT_EQ(park.name, names[n - 1]);
        EXPECT_EQ(park.file, BallparkFileName(n));
    }
    // The cycled name may be shorter than the full one, as here, or the same, as for park 2.
    EXPECT_EQ(GetBallpark(1).cycledName, "Marrowick Field");
    EXPECT_EQ(GetBallpark(2).cycledName, "Initech Park");
    // A search backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(GetBallpark(9).note.rfind("Home of the ", 0), 0u);
    EXPECT_EQ(GetBallpark(13).note.rfind("*Home of the ", 0), 0u);
    for (int n : {10, 11}) {
        EXPECT_EQ(GetBallpark(n).note, "*Stadium art created by Pennantry Community Member");
    }
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 12}) {
        EXPECT_EQ(GetBallpark(n).note, "") << n;
    }
    EXPECT_THROW(GetBallpark(0), std::out_of_range);
    EXPECT_THROW(GetBallpark(14), std::out_of_range);
}

TEST(BallparkTest, FencesDifferFromParkToParkWithinAPlayableRange)
{
    // Holds each park's five distances as one key. Two parks may share some marks, but an insert
    // fails if all five are equal.
    std::set<std::vector<float>> seen;
    for (const Ballpark& park : Ballparks()) {
        std::vector<float> feet;
        for (const FenceMark* m : park.Markers()) {
            feet.push_back(m->feet);
        }
        ASSERT_EQ(feet.size(), 5u);
        EXPECT_TRUE(seen.insert(feet).second) << park.name << " has another park's fences";
        // Reachable by the longest drive (10.5 units/s at gravity 8.2 carries 13.4 units, 443 ft).
        for (float f : feet) {
            EXPECT_GE(f, 300) << park.name;
            EXPECT_LE(f, 425) << park.name;
        }
    }
}

TEST(BallparkTest, ADistanceMarkerMeasuresItsOwnFeet)
{
    // The home-run distance scales the landing point by the nearest marker:
    // halfway to a 400-ft marker is 200 ft, which needs the marker's units to
    // be its feet over 33.
    const Ballpark& park = GetBallpark(1);
    // The markers run from left to right, so the middle one of five is center field.
    const FenceMark& cf = *park.Markers()[2];
    EXPECT_EQ(cf.label, "CF");
    EXPECT_FLOAT_EQ(cf.feet, 400);
    EXPECT_NEAR((cf.point - park.homePlate).Length() * kFeetPerUnit, 400, 0.01f);
    // Between marks the distance is interpolated: 387.5 is midway between 400 at 0 degrees and 375
    // at 22.5 degrees.
    EXPECT_NEAR(park.FenceFeetAt(11.25f), 387.5f, 0.01f);
}

TEST(BallparkTest, APitchFliesFromTheReleaseToItsAimWhateverItsBreak)
{
    const Ballpark& park = GetBallpark(4);
    const engine::Vec2 aim{0.05f, -4.1f};
    for (int t = 0; t < kPitchTypeCount; ++t) {
        const PitchType type = static_cast<PitchType>(t);
        // The fastball has no break points and asking for them throws, as the last check shows, so
        // it gets a zero vector.
        const engine::Vec2 bp = type == PitchType::Fastball ? engine::Vec2{} : park.BreakPoints(type)[6];
        EXPECT_EQ(park.PitchPosition(type, bp, aim, 0), park.pitchRelease) << kPitchTypeLabels[t];
        EXPECT_EQ(park.PitchPosition(type, bp, aim, 1), aim) << kPitchTypeLabels[t];
    }
    // The sliders break to either side of the straight line, the most at movement 10.
    const engine::Vec2 straight = park.PitchPosition(PitchType::Fastball, {}, aim, 0.5f);
    const auto& sl = park.BreakPoints(PitchType::Slider);
    EXPECT_GT(park.PitchPosition(PitchType::Slider, sl[6], aim, 0.5f).x,
              park.PitchPosition(PitchType::Slider, sl[0], aim, 0.5f).x);
    EXPECT_GT(park.PitchPosition(PitchType::Slider, sl[0], aim, 0.5f).x, straight.x);
    EXPECT_LT(park.PitchPosition(PitchType::Slider2, park.BreakPoints(PitchType::Slider2)[6], aim, 0.5f).x, straight.x);
    EXPECT_THROW(park.BreakPoints(PitchType::Fastball), std::invalid_argument);
}

/* Reading */

class BallparkParseTest : public ::testing::Test {
protected:
    // A new fixture is made for each test, so each starts from the unaltered lines.
    std::vector<std::string> common = engine::TextResourceLines("ballparks/common.txt");
    std::vector<std::string> park = engine::TextResourceLines("ballparks/park_03.txt");

    // Returns an empty string when the parse succeeds, so a test expecting a message then fails.
    // Any exception of another type passes through and fails the test as well.
    std::string ErrorOf(const std::vector<std::string>& parkLines, const std::vector<std::string>& commonLines)
    {
        try {
            ParseBallpark(3, "park_03.txt", parkLines, commonLines);
        } catch (const BallparkError& e) {
            return e.what();
        }
        return "";
    }
    // Takes the lines by value, so the caller's stay as they were and the extra line is the last
    // one.
    std::vector<std::string> With(std::vector<std::string> lines, const std::string& extra)
    {
        lines.push_back(extra);
        return lines;
    }
};

TEST_F(BallparkParseTest, ErrorsNameTheParkTheFileAndTheLine)
{
    // The bad line is appended, so its number, counted from 1, is one more than the lines the park
    // had.
    const int next = static_cast<int>(park.size()) + 1;
    struct Case {
        const char* line;
        const char* message;
    };
    // Each line breaks a single rule. The second name is refused because a key may not repeat
    // within one file, while a park's line may still override the common file's. The wall section
    // fails because its angles run backwards, from 10 to -10.
    const Case cases[] = {
        {"fense CF 0 400", "unknown key 'fense'"},
        {"mound 0 minus-two", "'minus-two' is not a number"},
        {"mound 0", "takes 2 values, not 1"},
        {"fielder DH 0 0", "'fielder' needs one of its labels first, not 'DH'"},
        {"strike_zone oval 0 0 1 1", "'oval' is not 'box' or 'circle'"},
        {"strike_zone box 0 0 0 1", "width and height above 0"},
        {"name The Brickyard Again", "'name' is given twice"},
        {"fence - 50 400", "an angle from -45 to 45"},
        {"wall_section 10 -10 0.5", "from-angle to-angle thickness"},
        {"pole_radius -1", "'pole_radius' must be above 0"},
        {"pitch_path FB release 0 -3", "'pitch_path' needs more numbers"},
        {"pitch_path SL release release 0 -3 1", "takes 3 points"},
        {"pitch_break SL2 0 0", "needs more numbers"},
        {"swing_clip miss 0.9", "must lie within its clip"},
        {"pitch_clip idle -0.1", "must lie within its clip"},
        {"camera field 0 2", "takes 3 values, not 2"},
        {"camera hitting 0 -3 0", "half height must be above 0"},
        {"umpire 4B 0 0", "'umpire' needs one of its labels first, not '4B'"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(With(park, c.line), common);
        EXPECT_NE(error.find("ballpark 3 (The Brickyard), park_03.txt line " + std::to_string(next)), std::string::npos)
            << c.line << " -> " << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.line << " -> " << error;
    }
}

TEST_F(BallparkParseTest, ErrorsInTheCommonFileNameItAndWhatIsMissingNamesThePark)
{
    // A key with no values, added to the common lines, must be reported by that file's own line
    // count and not by the park's.
    const std::string error = ErrorOf(park, With(common, "backstop"));
    EXPECT_NE(error.find("common.txt line " + std::to_string(common.size() + 1)), std::string::npos) << error;

    std::vector<std::string> noMound;
    std::copy_if(common.begin(), common.end(), std::back_inserter(noMound),
                 [](const std::string& l) { return l.rfind("mound ", 0) != 0; });
    // Compared in full: a missing key belongs to no line, so the message gives none. It also shows
    // that park 3 relies on the common file for its mound.
    EXPECT_EQ(ErrorOf(park, noMound), "ballpark 3 (The Brickyard), park_03.txt: missing 'mound'");
}

TEST_F(BallparkParseTest, TheFenceMustRunFromPoleToPoleWithItsFiveMarkers)
{
    // Takes out the park's own fence, so that each case supplies the whole of it. The space after
    // the key spares any longer key that starts the same way.
    std::vector<std::string> fenceless;
    std::copy_if(park.begin(), park.end(), std::back_inserter(fenceless),
                 [](const std::string& l) { return l.rfind("fence ", 0) != 0; });
    struct Case {
        std::vector<std::string> fence;
        const char* message;
    };
    // In turn: no marks, too few, five out of order, five that start with the wrong mark, and five
    // lines that name one mark twice.
    const Case cases[] = {
        {{}, "missing 'fence'"},
        {{"fence LF -45 330", "fence CF 0 400", "fence RF 45 330"}, "all five marks"},
        {{"fence LF -45 330", "fence CF 0 400", "fence LCF -22.5 370", "fence RCF 22.5 370", "fence RF 45 330"},
         "each after the one before"},
        {{"fence LCF -40 330", "fence LF -22.5 370", "fence CF 0 400", "fence RCF 22.5 370", "fence RF 45 330"},
         "starts with LF at -45"},
        {{"fence LF -45 330", "fence LCF -22.5 370", "fence CF 0 400", "fence CF 10 400", "fence RF 45 330"},
         "'CF' is given twice"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = fenceless;
        lines.insert(lines.end(), c.fence.begin(), c.fence.end());
        const std::string error = ErrorOf(lines, common);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(BallparkParseTest, AParksOwnLinesReplaceTheCommonOnes)
{
    const Ballpark plain = ParseBallpark(3, "park_03.txt", park, common);
    const Ballpark moved = ParseBallpark(3, "park_03.txt", With(park, "fielder CF 0.5 5.0"), common);
    EXPECT_EQ(moved.fielderStarts[static_cast<int>(FielderSpot::Center)], (engine::Vec2{0.5f, 5.0f}));
    // The override works label by label: moving CF leaves LF where the common file put it.
    EXPECT_EQ(moved.fielderStarts[static_cast<int>(FielderSpot::Left)],
              plain.fielderStarts[static_cast<int>(FielderSpot::Left)]);
    // The Brickyard's own tall wall in left: thicker walls there than in right.
    EXPECT_GT(plain.walls.front().Thickness(), plain.walls.back().Thickness());
}

/* The check finds what it is there for */

TEST(BallparkCheckTest, FindsEachKindOfFault)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture anything and may change
        // only the park they are given.
        void (*spoil)(Ballpark&);
        const char* message;
    };
    const Case cases[] = {
        {"aim outside the box", [](Ballpark& p) { p.aimOutside = engine::Shape::Box({0.5f, -4.08f}, {0.12f, 0.12f}); },
         "outside aim area is not inside the catcher's box"},
        {"a gap in the wall", [](Ballpark& p) { p.walls.erase(p.walls.begin() + 18); }, "no wall stands at the fence"},
        {"a wall beyond the home-run line",
         [](Ballpark& p) { p.walls.push_back(engine::Shape::Box({0, 8.5f}, {2, 0.5f})); }, "could send a ball back"},
        {"a foul line from the plate",
         [](Ballpark& p) {
             // Moving the center back by 0.4 while adding 0.8 to the length keeps the far end in
             // place and brings the near end 0.8 units closer to the plate.
             const auto& l = p.foulLines[1];
             p.foulLines[1] = engine::Shape::Box(l.Center() - l.AxisX() * 0.4f, {l.HalfExtents().x * 2 + 0.8f, 0.4f},
                                                 l.AngleRadians());
         },
         "right foul line starts where the ball is hit"},
        {"a foul line short of its pole",
         [](Ballpark& p) {
             // The opposite change: the center moves back 0.5 and the length loses 1, so the near
             // end stays and the far end stops one unit, 33 feet, short of the pole.
             const auto& l = p.foulLines[0];
             p.foulLines[0] = engine::Shape::Box(l.Center() - l.AxisX() * 0.5f, {l.HalfExtents().x * 2 - 1, 0.4f},
                                                 l.AngleRadians());
         },
         "left foul line does not end at its pole"},
        {"a throw released inside the thrower", [](Ballpark& p) { p.throwUp = {0, 0.1f}; },
         "up throwing point lies inside his own trigger"},
        {"a thin line", [](Ballpark& p) {
             // Keeps the section's place and angle and changes its size, to a thickness of 0.2, so
             // that the thickness is what gets reported.
             p.homeRunLine[4] = engine::Shape::Box(p.homeRunLine[4].Center(), {1, 0.2f}, p.homeRunLine[4].AngleRadians());
         },
         "home-run line is thinner than a ball's travel in one step"},
        {"a lead-off off the bag", [](Ballpark& p) { p.leadoffs[1] = p.secondBase + engine::Vec2{-0.3f, -0.3f}; },
         "lead-off of base 2 does not touch it"},
        {"a fielder in the stands", [](Ballpark& p) { p.fielderStarts[4] = {-9, 6}; },
         "LF's starting spot is not inside the park"},
        {"a small ball", [](Ballpark& p) { p.ballRadius = 0.03f; }, "do not cover it"},
        {"a field camera short of the fence", [](Ballpark& p) { p.fieldCamera.halfHeight = 5; },
         "the field camera does not frame"},
        {"a hitting camera off the catcher", [](Ballpark& p) { p.hittingCamera.center.y += 0.5f; },
         "the hitting camera does not frame"},
        {"a small ball slips through the bat", [](Ballpark& p) { p.ballRadius = 0.03f; },
         "passes through the bat's hitbox unseen"},
        {"a ball aim beside the zone",
         [](Ballpark& p) { p.aimInside = engine::Shape::Box({-0.2f, -4.08f}, {0.10f, 0.12f}); },
         "aimed off the plate but touches the strike zone"},
        {"a catcher's box above the zone",
         [](Ballpark& p) { p.catcherBox = engine::Shape::Box({0, -3.9f}, {0.8f, 0.2f}); },
         "taken by the catcher before it is seen in the strike zone"},
        {"a swing that misses at once", [](Ballpark& p) { p.swingClip.missSeconds = 0.1f; },
         "misses before its hitbox has grown five steps"},
        {"a release after the delivery", [](Ballpark& p) { p.pitchClip.releaseSeconds = 0.95f; },
         "delivery's moments are out of order"},
        {"the bat's ground over the batter",
         [](Ballpark& p) { p.batGround = engine::Shape::Box({0, -3.8f}, {1.4f, 0.1f}); },
         "does not lie below the batter"},
    };
    for (const Case& c : cases) {
        // A copy, so the shared park is not spoiled and each case starts from valid geometry.
        Ballpark park = GetBallpark(1);
        c.spoil(park);
        // One change may break several rules, so the expected message is looked for among all the
        // problems. That is why the same small ball radius can serve two cases with different
        // messages.
        const std::string problems = Joined(CheckBallpark(park));
        EXPECT_NE(problems.find(c.message), std::string::npos) << c.name << ":\n" << problems;
        EXPECT_NE(problems.find("ballpark 1 (Marrowick Games Field)"), std::string::npos) << c.name;
    }
}

}  // namespace
}  // namespace pennantry
