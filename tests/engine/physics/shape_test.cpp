/*
 * Checks shapes against numbers worked by hand: which points they contain, their bounds, overlaps
 * and thickness, and where a collider's local shape lands once a position, angle and scale are
 * applied. The first tests build shapes directly; the later ones get them from PlaceShape and read
 * them back through the same kind of accessors. Box takes its full width and height, while
 * HalfExtents returns half of each.
 */
#include "engine/physics/shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/physics/collider.h"

namespace engine {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kEighthTurn = std::numbers::pi_v<float> / 4;

struct PointCase {
    const char* name;
    Shape shape;
    Vec2 point;
    bool inside;
};

// The box spans x 0 to 2 and y 0.5 to 1.5, so (2, 1) lies exactly on its edge. The diamond's tip
// reaches sqrt(2), about 1.414, on the axis, but its sides are only 1 from the centre: (0.9, 0.9)
// is 1.27 away along the diagonal, inside the bounds yet outside the shape.
TEST(ShapeTest, PointTestsIncludeTheEdgeAndFollowTheRotation)
{
    const Shape box = Shape::Box({1, 1}, {2, 1});
    const Shape diamond = Shape::Box({0, 0}, {2, 2}, kEighthTurn);
    const Shape circle = Shape::Circle({0, 0}, 1);
    const PointCase cases[] = {
        {"box centre", box, {1, 1}, true},
        {"box right edge", box, {2, 1}, true},
        {"box just past the top", box, {1, 1.51f}, false},
        {"diamond tip on its axis", diamond, {1.40f, 0}, true},
        {"diamond's bounds corner", diamond, {0.9f, 0.9f}, false},
        {"circle rim", circle, {0, 1}, true},
        {"circle's bounds corner", circle, {0.9f, 0.9f}, false},
    };
    for (const PointCase& c : cases) {
        EXPECT_EQ(c.shape.Contains(c.point), c.inside) << c.name;
    }
}

TEST(ShapeTest, BoundsOfATurnedBoxCoverItsCorners)
{
    const Shape diamond = Shape::Box({0, 0}, {2, 2}, kEighthTurn);
    const float reach = std::sqrt(2.0f);
    EXPECT_NEAR(diamond.Bounds().max.x, reach, 1e-5f);
    EXPECT_NEAR(diamond.Bounds().min.y, -reach, 1e-5f);
    for (Vec2 corner : diamond.Corners()) {
        // Corners sit on the bounds, so they are pulled slightly towards the origin, the box's
        // centre, to keep rounding from deciding the result.
        EXPECT_TRUE(diamond.Bounds().Contains(corner * 0.9999f));
    }
}

struct OverlapCase {
    const char* name;
    Shape a;
    Shape b;
    bool overlap;
};

TEST(ShapeTest, OverlapsAreSymmetricAndExact)
{
    const OverlapCase cases[] = {
        {"boxes apart", Shape::Box({0, 0}, {1, 1}), Shape::Box({2, 0}, {1, 1}), false},
        {"boxes touching", Shape::Box({0, 0}, {1, 1}), Shape::Box({1, 0}, {1, 1}), true},
        // The bounds overlap, the turned box does not reach the corner.
        {"diamond near a corner", Shape::Box({0, 0}, {2, 2}, kEighthTurn), Shape::Box({1.3f, 1.3f}, {0.4f, 0.4f}), false},
        {"diamond tip in a box", Shape::Box({0, 0}, {2, 2}, kEighthTurn), Shape::Box({1.5f, 0}, {0.4f, 0.4f}), true},
        {"circles touching", Shape::Circle({0, 0}, 1), Shape::Circle({2, 0}, 1), true},
        {"circles apart", Shape::Circle({0, 0}, 1), Shape::Circle({2.01f, 0}, 1), false},
        {"circle off a box corner", Shape::Circle({1.6f, 1.6f}, 0.8f), Shape::Box({0, 0}, {2, 2}), false},
        {"circle on a box side", Shape::Circle({1.7f, 0}, 0.8f), Shape::Box({0, 0}, {2, 2}), true},
        {"circle inside a thin turned line", Shape::Circle({0, 0}, 0.01f), Shape::Box({0, 0}, {10, 0.1f}, 0.3f), true},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlap) << c.name;
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlap) << c.name << " (reversed)";
    }
}

TEST(ShapeTest, ThicknessIsTheShortestExtent)
{
    EXPECT_FLOAT_EQ(Shape::Box({0, 0}, {5, 0.3f}, 1.0f).Thickness(), 0.3f);
    // A circle's extent is its diameter, 2 * 0.2.
    EXPECT_FLOAT_EQ(Shape::Circle({0, 0}, 0.2f).Thickness(), 0.4f);
}

TEST(PlaceShapeTest, NegativeScaleMirrorsTheOffset)
{
    const ColliderShape bat = ColliderShape::Box({0.025f, 0.007f}, {0.1f, 0.02f});
    const Shape right = PlaceShape(bat, {{2, 0}, 0, {3, 3}});
    // Only the x offset changes sign: 2 + 0.1 * 3 = 2.3 becomes 2 - 0.3 = 1.7.
    const Shape left = PlaceShape(bat, {{2, 0}, 0, {-3, 3}});
    EXPECT_NEAR(right.Center().x, 2.3f, 1e-5f);
    EXPECT_NEAR(left.Center().x, 1.7f, 1e-5f);
    EXPECT_NEAR(left.Center().y, 0.06f, 1e-5f);
    // Extents stay positive under a negative scale: 0.025 * 3 / 2 = 0.0375.
    EXPECT_NEAR(left.HalfExtents().x, 0.0375f, 1e-6f);
    EXPECT_NEAR(left.HalfExtents().y, 0.0105f, 1e-6f);
}

TEST(PlaceShapeTest, RotationTurnsOffsetAndBoxAndMirroringTurnsTheBoxBack)
{
    const ColliderShape line = ColliderShape::Box({4, 0.2f}, {1, 0}, 0.5f);
    const Shape turned = PlaceShape(line, {{0, 0}, kQuarterTurn, {1, 1}});
    // The quarter turn carries the offset (1, 0) to (0, 1).
    EXPECT_NEAR(turned.Center().x, 0, 1e-5f);
    EXPECT_NEAR(turned.Center().y, 1, 1e-5f);
    EXPECT_NEAR(turned.AngleRadians(), kQuarterTurn + 0.5f, 1e-5f);
    const Shape mirrored = PlaceShape(line, {{0, 0}, 0, {-1, 1}});
    EXPECT_NEAR(mirrored.AngleRadians(), -0.5f, 1e-5f);
    // A point on the original line's far end is on the mirrored one's mirror image.
    const Vec2 farEnd = Vec2{1, 0} + Vec2{std::cos(0.5f), std::sin(0.5f)} * 1.9f;
    // The line is 4 long, so 1.9 from its centre is 0.1 short of the end.
    EXPECT_TRUE(PlaceShape(line, {}).Contains(farEnd));
    EXPECT_TRUE(mirrored.Contains({-farEnd.x, farEnd.y}));
}

TEST(PlaceShapeTest, CircleTakesTheLargerScale)
{
    const Shape c = PlaceShape(ColliderShape::Circle(0.1f), {{0, 0}, 0, {-3, 2}});
    EXPECT_NEAR(c.Radius(), 0.3f, 1e-6f);
}

}  // namespace
}  // namespace engine
