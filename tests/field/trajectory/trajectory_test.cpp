// The path aids and followers: sample points, a shadow running its route
// over and over, a ball and shadow sharing one parameter, and landing points
// picked inside their areas (and an area with no inside given up on).
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "field/ball/ball_controller.h"
#include "field/trajectory/calculate_hit_trajectory.h"
#include "field/trajectory/path_points.h"
#include "field/trajectory/shadow_trajectory.h"
#include "field/trajectory/traverse_trajectory.h"
#include "field/trajectory/trajectory_gizmos.h"

namespace pennantry {
namespace {

using engine::Node;
using engine::Vec2;

// One drawn frame in seconds, the step by which the followers below are expected to advance.
constexpr float kFrame = 1.0f / 60;

class TrajectoryTest : public ::testing::Test {
protected:
    // A route of three points under a new node.
    Node* Route(engine::Scene& s, Vec2 p0, Vec2 p1, Vec2 p2)
    {
        // The points are added in order, so Child(0) is the start, Child(1) the bend and Child(2)
        // the end.
        Node* route = s.Add("route");
        for (Vec2 p : {p0, p1, p2}) {
            route->AddChild("point")->position = p;
        }
        return route;
    }
    // The scene is built before this returns, so a test may capture its own locals by reference in
    // the builder.
    void Build(std::function<void(engine::Scene&)> build)
    {
        app.RegisterScene("paths", std::move(build));
        app.LoadSceneNow("paths");
    }

    engine::ScopedStreams streams{5};
    engine::App app;
};

TEST_F(TrajectoryTest, ThePathsAreSampledFromEndToEnd)
{
    const Vec2 p0{0, 0};
    const Vec2 p1{1, 2};
    const Vec2 p2{2, 0};
    ASSERT_EQ(PathSampleTimes().size(), 11u);
    // The last sample must be exactly 1, or the drawn path would stop short of its end.
    EXPECT_EQ(PathSampleTimes().back(), 1.0f);
    EXPECT_EQ(CurvePoint(p0, p1, p2, 0), p0);
    EXPECT_EQ(CurvePoint(p0, p1, p2, 1), p2);
    // Halfway along, the ends weigh a quarter each and the bend a half: x is 0.5 * 1 + 0.25 * 2 =
    // 1 and y is 0.5 * 2 = 1.
    EXPECT_EQ(CurvePoint(p0, p1, p2, 0.5f), (Vec2{1, 1}));
    EXPECT_EQ(LinePoint(p0, p2, 0.25f), (Vec2{0.5f, 0}));

    Trajectory* aid = nullptr;
    Build([&](engine::Scene& s) {
        Node* route = Route(s, p0, p1, p2);
        Node* shadow = Route(s, {0, 0}, {0, 0}, {4, 0});
        aid = s.Add("aid")->AddComponent<Trajectory>();
        aid->controlPoints = {&route->Child(0), &route->Child(1), &route->Child(2)};
        // The shadow's path is a straight line, so it takes the two ends and leaves the middle
        // point out.
        aid->shadowPoints = {&shadow->Child(0), &shadow->Child(2)};
    });
    const PathGizmos g = aid->Gizmos();
    // Eleven samples of the curve come first, then eleven of the shadow's line. That makes 10 the
    // curve's end and 21 the shadow's.
    ASSERT_EQ(g.spheres.size(), 22u);
    EXPECT_EQ(g.spheres[10].center, p2);
    EXPECT_EQ(g.spheres[21].center, (Vec2{4, 0}));
    EXPECT_EQ(g.spheres[0].radius, 0.03f);
    ASSERT_EQ(g.lines.size(), 3u);
    EXPECT_EQ(g.lines[2].to, p2);
}

TEST_F(TrajectoryTest, AShadowRunsItsRouteAgainUntilStopped)
{
    ShadowTrajectory* shadow = nullptr;
    Build([&](engine::Scene& s) {
        // The bend is set high at y 5 to show that the shadow ignores it and keeps to the ground
        // line between the ends.
        Node* route = Route(s, {0, 0}, {0, 5}, {1, 0});
        shadow = s.Add("shadow")->AddComponent<ShadowTrajectory>();
        shadow->route = route;
    });
    shadow->activateShadow();
    app.RunFrame();
    // The parameter grows by 0.65 a second. The route is 1 long in x, so x equals the parameter.
    EXPECT_NEAR(shadow->tParam, 0.65f * kFrame, 1e-6f);
    EXPECT_NEAR(shadow->node().WorldPosition().x, 0.65f * kFrame, 1e-6f);
    EXPECT_EQ(shadow->node().WorldPosition().y, 0.0f);
    // 1 / (0.65 / 60) frames reach the end; the run then starts over.
    int frames = 1;
    while (shadow->tParam > 0 && frames < 200) {
        app.RunFrame();
        ++frames;
    }
    // 1 / (0.65 / 60) is about 92.3, so the 93rd frame passes the end and the 94th sets the
    // parameter back to 0.
    EXPECT_EQ(frames, 94);
    EXPECT_TRUE(shadow->coroutineAllowed);
    // Nobody calls activateShadow again: the shadow starts its next run by itself.
    app.RunFrames(2);
    EXPECT_GT(shadow->tParam, 0.0f);
    // Without Stop the shadow would keep running, so its place is noted here and compared three
    // frames later.
    shadow->Stop();
    const Vec2 stoppedAt = shadow->node().WorldPosition();
    app.RunFrames(3);
    EXPECT_EQ(shadow->node().WorldPosition(), stoppedAt);
}

TEST_F(TrajectoryTest, ABallAndItsShadowShareOneParameterAndTheCurveLandsTheBall)
{
    TraverseTrajectory* traverse = nullptr;
    BallController* controller = nullptr;
    Build([&](engine::Scene& s) {
        traverse = s.Add("traverse")->AddComponent<TraverseTrajectory>();
        traverse->route = Route(s, {0, 0}, {1, 4}, {2, 0});
        traverse->ball = s.Add("ball");
        controller = traverse->ball->AddComponent<BallController>();
        traverse->shadow = s.Add("shadow");
        // Hidden at first, to show that starting the run switches the shadow on.
        traverse->shadow->SetActive(false);
    });
    controller->state = BallState::InAir;
    traverse->BallTraverseTrajectory(3, false);
    app.RunFrame();
    EXPECT_TRUE(traverse->shadow->activeSelf());
    // The ball's run and the shadow's run both add to the one parameter, so a frame moves it by 2
    // * 3 / 60 = 0.1 and not 0.05.
    EXPECT_NEAR(traverse->tParam, 2 * 3 * kFrame, 1e-6f);
    EXPECT_FALSE(traverse->coroutineAllowed) << "one call starts one pair of runs";
    // The shadow follows the straight line between the ends at y 0 while the ball rises along the
    // curve.
    EXPECT_EQ(traverse->shadow->WorldPosition().y, 0.0f);
    EXPECT_GT(traverse->ball->WorldPosition().y, 0.0f);
    // At 0.1 a frame the end is reached after about ten frames, so twelve more are enough to
    // finish both runs.
    app.RunFrames(12);
    EXPECT_FALSE(traverse->shadow->activeSelf());
    EXPECT_EQ(controller->state, BallState::OnGround);
    const Vec2 landed = traverse->ball->WorldPosition();
    // Unlike the shadow follower above, this run does not repeat: the ball stays where it landed.
    app.RunFrames(2);
    EXPECT_EQ(traverse->ball->WorldPosition(), landed);
}

TEST_F(TrajectoryTest, APathLandsInsideItsAreasAndAnAreaWithNoInsideIsGivenUp)
{
    CalculateHitTrajectory* hit = nullptr;
    engine::Collider2D* line = nullptr;
    Build([&](engine::Scene& s) {
        hit = s.Add("hit")->AddComponent<CalculateHitTrajectory>();
        hit->trajectory = Route(s, {0, 0}, {0, 0}, {0, 0});
        Node* area = s.Add("area");
        area->position = {10, 20};
        hit->colliders.push_back(area->AddComponent<engine::Collider2D>(engine::ColliderShape::Circle(3), true));
        Node* inner = area->AddChild("inner");
        // The position is relative to the area, so the box is centred on (12, 20) in the world.
        inner->position = {2, 0};
        inner->AddComponent<engine::Collider2D>(engine::ColliderShape::Box({1, 1}), true);
        // A turned box of no width: its bounds are a square, its inside nothing.
        line = s.Add("line")->AddComponent<engine::Collider2D>(engine::ColliderShape::Box({4, 0}, {}, 0.7f), true);
    });
    // The points are picked at random, so the check is repeated to cover many picks.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(hit->CalculateBallTrajectory());
        const Vec2 landing = hit->trajectory->Child(2).WorldPosition();
        const Vec2 middle = hit->trajectory->Child(1).WorldPosition();
        // The landing point comes from the circle of radius 3, and the middle point from the
        // one-unit box below it, hence at most 0.5 from its centre on each axis.
        EXPECT_LE(engine::Distance(landing, {10, 20}), 3.0f);
        EXPECT_LE(std::fabs(middle.x - 12), 0.5f);
        EXPECT_LE(std::fabs(middle.y - 20), 0.5f);
    }
    const Vec2 before = hit->trajectory->Child(2).WorldPosition();
    hit->colliders = {line};
    // No point of the bounds ever lies inside the line, so the search has to end by itself and
    // report false, leaving the last route as it was.
    EXPECT_FALSE(hit->CalculateBallTrajectory());
    EXPECT_EQ(hit->trajectory->Child(2).WorldPosition(), before);
    // The bounds were taken and have a real width, so it was the test for the inside that failed
    // and not an empty range.
    EXPECT_LT(hit->minBound.x, hit->maxBound.x);
}

}  // namespace
}  // namespace pennantry
