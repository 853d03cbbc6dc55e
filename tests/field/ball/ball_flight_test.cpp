// Batted balls on the headless harness, launched with forced draws: a
// flight that lands where it was predicted, the shadow's look, a home run
// with its distance, a foul, a wall, the poles and a ground-rule double.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/software_canvas.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/scene/node.h"
#include "field/ball/ball_aim.h"
#include "field/ball/ball_controller.h"
#include "field/ball/ball_launch.h"
#include "field/ball/homerun_distance.h"
#include "field/defence/fielders_aside.h"
#include "field/game/game_manager.h"
#include "field/harness/headless_game.h"
#include "field/park/ballpark.h"
#include "field/park/ballpark_loader.h"
#include "flow/game_session.h"
#include "league/core/pennantry.h"

namespace pennantry {
namespace {

using engine::Vec2;

// Used to predict the landing in LaunchLandingAt. It has to agree with the gravity the ball really
// flies under, or the contact point worked out there would miss its target.
constexpr float kGravity = 8.2f;

// Opens one seeded headless game per test and plays balls in it. Launch waits for the game to be
// ready, marks the log, forces the draws and makes contact; PlayEnds then brings the game back to
// where the next pitch is allowed. Since and Log look at entries from the mark onwards, so several
// launches in one test do not mix.
class BallFlight : public ::testing::Test {
protected:
    // Without `fieldersPlay` the fielders stand aside, so the ball flies
    // alone and a play at rest is ended by hand.
    explicit BallFlight(int park = 1, bool fieldersPlay = false)
        : park_(park), fieldersPlay_(fieldersPlay), game(Setup(park))
    {
        if (!fieldersPlay_) {
            game.onBuilt = [](engine::Scene& scene) { defence_test::StandFieldersAside(scene); };
        }
        // Comes last because the onBuilt hook has to be in place before the scene is built.
        game.Open();
    }

    // Static, since it runs while the game member is still being constructed. The fixed seed makes
    // the draws that are not forced repeat from run to run.
    static PlayedGameSetup Setup(int park)
    {
        PlayedGameSetup s;
        s.seed = 9;
        s.park = park;
        s.userHome = false;
        return s;
    }

    GameManager& g() { return game.game(); }
    BallController& ball() { return *BallController::Instance; }
    const Ballpark& park() const { return GetBallpark(park_); }

    // Contact at `from` (the shadow on the ground, the ball at its height).
    void Launch(int kind, int direction, float angle, float speed, Vec2 from, float height = 0)
    {
        // Waiting first lets an earlier play finish, so that its last entries fall before the mark
        // taken next.
        ASSERT_TRUE(game.RunUntil([this] { return g().PitchAllowed(); }, 30));
        from_ = game.log().entries().size();
        // The draws must be forced before ContactMade, which starts the flight.
        game.Force("ball.direction", {static_cast<double>(direction)});
        game.Force("ball.launchAngle", {angle});
        game.Force("ball.exitSpeed", {speed});
        g().UpdateGameState(GameState::MidPitch);
        ball().ballParent->SetActive(true);
        ball().shadow->SetWorldPosition(from);
        // Height is shown as distance up the y axis: the shadow marks the place on the ground and
        // the ball is drawn that much above it.
        ball().ball->SetWorldPosition(from + Vec2{0, height});
        g().ContactMade(kind, 0);
    }
    // A launch that lands at `target`, as the launch predicts it.
    void LaunchLandingAt(int kind, int direction, float angle, float speed, Vec2 target)
    {
        // The offset from contact to landing does not depend on where contact is made, so taking
        // it from the target gives the contact point. The type needs its namespace here because
        // the method Launch hides the name inside the class.
        const pennantry::Launch l = LaunchVelocity(speed, angle, static_cast<float>(direction), kGravity);
        Launch(kind, direction, angle, speed, target - l.landingOffset);
    }
    // The first wait ends when a pitch is allowed or, with the fielders aside, when the play has
    // been ended by hand; the second lets the game reach the next pitch after that. When the
    // fielders play, the hand ending is not tried. False means that 30 seconds were not enough.
    bool PlayEnds()
    {
        if (!game.RunUntil([this] { return g().PitchAllowed() || (!fieldersPlay_ && defence_test::EndPlayByHand(g())); },
                           30)) {
            return false;
        }
        return game.RunUntil([this] { return g().PitchAllowed(); }, 30);
    }
    int Since(std::string_view kind, std::string_view what) { return game.log().Count(kind, what, from_); }
    std::string Log() { return game.log().Text(from_); }

    int park_;
    bool fieldersPlay_;
    HeadlessGame game;
    // Zero takes in the whole log until a launch moves the mark.
    size_t from_ = 0;
};

TEST_F(BallFlight, AFlyBallLandsWherePredictedWithItsShadowGrowingOnTheWay)
{
    const int centre = DirectionToward(0);
    Launch(kFlyBall, centre, 9.0f, 8.0f, park().homePlate);
    // The prediction is set at contact, so it can be read before a single frame of flight.
    const Vec2 predicted = ball().landingPosition;
    EXPECT_GT(predicted.y, park().homePlate.y + 4);
    float highest = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            highest = std::max(highest, ball().Height());
            return ball().state == BallState::OnGround;
        },
        5));
    EXPECT_LT(engine::Distance(ball().shadow->WorldPosition(), predicted), 0.3f);
    EXPECT_GT(highest, 1.5f);
    EXPECT_EQ(game.log().Count("state", "Homerun"), 0);
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("ball", "AtRest"), 1);
    EXPECT_LE(Since("sound", "PlayAudioBallBounce"), 4);
}

TEST_F(BallFlight, TheShadowGrowsAndFadesWithTheHeightAndTheBallIsCatchableOnlyLow)
{
    Launch(kFlyBall, DirectionToward(0), 9.2f, 9.0f, park().homePlate);
    game.Frames(1);
    EXPECT_TRUE(ball().isCatchable);  // just off the bat
    ASSERT_TRUE(game.RunUntil([&] { return ball().Height() >= 2; }, 3));
    const float h = ball().Height();
    EXPECT_FALSE(ball().isCatchable);
    // Scale is 1 + 0.5h and alpha is 1 - 0.2 times that scale: at a height of 2 the shadow is
    // twice as large with an alpha of 0.6.
    EXPECT_NEAR(ball().shadow_img->scale.x, 1 + 0.5f * h, 1e-4);
    EXPECT_NEAR(ball().shadow_img_rend->color.a, 1 - 0.2f * (1 + 0.5f * h), 1e-4);
    // The sprite is drawn raised by the height above its shadow.
    EXPECT_NEAR(ball().ball->WorldPosition().y - ball().shadow->WorldPosition().y, h, 1e-4);
    ASSERT_TRUE(game.RunUntil([&] { return ball().state == BallState::OnGround; }, 5));
    EXPECT_TRUE(ball().isCatchable);
}

TEST_F(BallFlight, AHomeRunOverTheLineScoresAndShowsItsDistance)
{
    Launch(kFlyBall, DirectionToward(0), 8.7f, 10.5f, park().homePlate);
    ASSERT_TRUE(game.RunUntil([this] { return g().state == GameState::Homerun; }, 5)) << Log();
    // Read while the home run is still being shown, before PlayEnds lets the game go on.
    const Vec2 landing = ball().landingPosition;
    const FenceMark* cf = park().Markers()[2];
    // The centre-field mark gives the scale: its feet divided by its distance from the plate in
    // world units. The cast cuts off the fraction, so the displayed distance must be cut the same
    // way to match.
    const int expected = static_cast<int>(engine::Distance(landing, park().homePlate) * cf->feet /
                                          engine::Distance(cf->point, park().homePlate));
    EXPECT_EQ(HomerunDistance::Instance->projectedDist, expected);
    // The ball came down beyond the fence at centre field, so it has to read farther than that
    // mark.
    EXPECT_GT(expected, static_cast<int>(cf->feet));
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("record", "AddBasehit 4"), 1) << Log();
    EXPECT_EQ(Since("record", "AddRun top"), 1) << Log();
    EXPECT_EQ(Since("sound", "PlayAudioHomer"), 1);
    EXPECT_EQ(g().away_score, 1);
}

TEST_F(BallFlight, AFoulKeepsTwoStrikesAndEndsTheAtBatHalfASecondAfterItLands)
{
    // With two strikes already, a foul counted as a strike would put the batter out; the count and
    // the batter must both stay.
    g().strikes = 2;
    Player* batter = g().CurrentBatter();
    Launch(kFlyBall, DirectionToward(-60), 9.0f, 8.0f, park().homePlate);
    ASSERT_TRUE(game.RunUntil([this] { return g().state == GameState::Foul; }, 5)) << Log();
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(g().strikes, 2);
    EXPECT_EQ(g().CurrentBatter(), batter);
    EXPECT_EQ(Since("state", "EndPlay"), 1) << Log();
    EXPECT_EQ(Since("umpire", "Foul"), 1);
    // Landed, then 0.5 s, then the end of play's own 0.7 s.
    const auto& e = game.log().entries();
    const int landed = game.log().Find("ball", "OnGround", from_);
    const int ended = game.log().Find("state", "EndPlay", from_);
    // A negative index means that no entry was found, so both are checked before they are cast to
    // an unsigned type and used to index the log.
    ASSERT_GE(landed, 0);
    ASSERT_GE(ended, 0);
    // The 1.2 seconds make 720 ticks, at 600 ticks to the second.
    EXPECT_EQ(e[static_cast<size_t>(ended)].tick - e[static_cast<size_t>(landed)].tick, 720) << Log();
}

// Every ballpark, for its own walls.
class EveryPark : public BallFlight, public ::testing::WithParamInterface<int> {
protected:
    // The fielders stand aside by default here, so nobody stops the ball before the wall.
    EveryPark() : BallFlight(GetParam()) {}
};

TEST_P(EveryPark, ALowLineDriveReboundsOffEveryWall)
{
    // Nine directions; steps of 10 are exact in a float, so 40 itself is reached.
    for (float degrees = -40; degrees <= 40; degrees += 10) {
        const int direction = DirectionToward(degrees);
        const Vec2 heading = Heading(direction);
        // The fence is looked up by the park's own angle, taken from a point one unit out from the
        // plate, not by the degrees of this loop.
        const float a = park().AngleOf(park().homePlate + heading);
        const Vec2 fence = park().homePlate + heading * (park().FenceFeetAt(a) / kFeetPerUnit);
        // Contact is made one unit short of the fence, so the drive gets there while still low.
        Launch(kLineDrive, direction, 8.2f, 10.5f, fence - heading * 1.0f);
        ASSERT_TRUE(PlayEnds()) << degrees << "\n" << Log();
        EXPECT_GE(Since("sound", "PlayAudioBallHitWall"), 1) << degrees << "\n" << Log();
        EXPECT_EQ(Since("state", "Homerun"), 0) << degrees << "\n" << Log();
        EXPECT_EQ(Since("overlay", "AutomaticDouble"), 0) << degrees << "\n" << Log();
        const Vec2 rest = ball().shadow->WorldPosition();
        // The limit is taken at the angle where the ball came to rest, as a rebound can carry it
        // away from the line it was hit on.
        EXPECT_LT(engine::Distance(rest, park().homePlate), park().FenceFeetAt(park().AngleOf(rest)) / kFeetPerUnit)
            << degrees;
    }
}

// Range leaves out its upper end, so the + 1 brings in the last park.
INSTANTIATE_TEST_SUITE_P(AllParks, EveryPark, ::testing::Range(1, kBallparkCount + 1));

TEST_F(BallFlight, AFlyBallOffAPoleIsAHomeRunAndCountsForTheMilestone)
{
    // Kept so that the milestone is checked as a rise of one, whatever it stood at before.
    const int before = game.session().league().achievements.foulPoleHomer;
    const Vec2 pole = park().poles[0].Center();
    const int direction = DirectionToward(-60);
    // Starting 1.5 units back along the heading puts the pole straight in the ball's path, and the
    // 0.5 of height has it in the air from the start.
    Launch(kLineDrive, direction, 8.5f, 9.0f, pole - Heading(direction) * 1.5f, 0.5f);
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("sound", "PlayMetalPipe"), 1) << Log();
    EXPECT_EQ(Since("record", "AddBasehit 4"), 1) << Log();
    // The ball is heading 60 degrees off the centre line, yet touching the pole makes it fair.
    EXPECT_EQ(Since("state", "Foul"), 0) << Log();
    EXPECT_EQ(game.session().league().achievements.foulPoleHomer, before + 1);
}

TEST_F(BallFlight, AGroundBallOffAPoleIsAGroundRuleDouble)
{
    const Vec2 pole = park().poles[1].Center();
    const int direction = DirectionToward(60);
    // The same approach as for the fly ball, at the other pole and from ground level: rolling into
    // the pole is worth two bases, not four.
    Launch(kGrounder, direction, 6.9f, 9.0f, pole - Heading(direction) * 1.5f);
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("sound", "PlayMetalPipe"), 1) << Log();
    EXPECT_EQ(Since("overlay", "AutomaticDouble"), 1) << Log();
    EXPECT_EQ(Since("state", "Homerun"), 0) << Log();
}

TEST_F(BallFlight, AFlyBallBouncingOverTheWallIsAGroundRuleDouble)
{
    const int direction = DirectionToward(0);
    const Vec2 heading = Heading(direction);
    const Vec2 fence = park().homePlate + heading * (park().FenceFeetAt(park().AngleOf(park().homePlate + heading)) / kFeetPerUnit);
    // The first landing is 1.2 units inside the fence, so the ball clears the wall on a bounce.
    // The contact point follows from that target and need not be the plate.
    LaunchLandingAt(kFlyBall, direction, 8.9f, 10.0f, fence - heading * 1.2f);
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("state", "Homerun"), 0) << Log();
    EXPECT_EQ(Since("overlay", "AutomaticDouble"), 1) << Log();
    EXPECT_EQ(Since("sound", "PlayAudioDouble"), 1) << Log();
}

// Launches of every kind with the rules' own draws, from the plate of three
// parks and with the fielders playing: each play ends (taken by a fielder, a
// home run, a ground-rule double or a foul) well within 30 game seconds.
class EveryLaunchEnds : public BallFlight, public ::testing::WithParamInterface<int> {
protected:
    // With true the fielders stay in play, and PlayEnds has to wait for the game to finish each
    // play by itself.
    EveryLaunchEnds() : BallFlight(GetParam(), true) {}
};

// Launches of each kind per park: seconds of the suite, the full 10,000 with
// PENNANTRY_LONG_TESTS=1.
int LaunchesPerKind()
{
    // The variable may be unset, which gives null, so that is checked before a string is made of
    // it. Only the exact text 1 selects the long run.
    const char* value = std::getenv("PENNANTRY_LONG_TESTS");
    return value != nullptr && std::string(value) == "1" ? 10000 : 40;
}

TEST_P(EveryLaunchEnds, WithinThirtySeconds)
{
    const int launchesPerKind = LaunchesPerKind();
    for (int kind = kGrounder; kind <= kFlyBall; ++kind) {
        for (int n = 0; n < launchesPerKind; ++n) {
            // The steps of Launch are repeated here without its forced draws, since these flights
            // are to use the game's own.
            ASSERT_TRUE(game.RunUntil([this] { return g().PitchAllowed(); }, 30)) << kind << " " << n << "\n" << Log();
            from_ = game.log().entries().size();
            // Back to the first inning with no outs: a triple play may end a
            // half, but the game goes on for as many launches as asked.
            g().outs = 0;
            g().inning = 1;
            g().UpdateGameState(GameState::MidPitch);
            ball().ballParent->SetActive(true);
            // Where the bat meets the pitch, in front of the catcher.
            const Vec2 contact = park().hittingArea.Center();
            ball().shadow->SetWorldPosition(contact);
            ball().ball->SetWorldPosition(contact);
            const double launched = game.GameSeconds();
            // The second argument runs through 0 to 5 over and over.
            g().ContactMade(kind, n % 6);
            ASSERT_TRUE(PlayEnds()) << kind << " " << n << "\n" << Log();
            // PlayEnds may wait up to 30 seconds twice, so the limit for the whole play is checked
            // on its own, in game time.
            EXPECT_LT(game.GameSeconds() - launched, 30);
            const int endings = Since("ball", "Held") + Since("state", "Homerun") +
                                Since("overlay", "AutomaticDouble") + Since("state", "Foul");
            // At least one and not exactly one, because a single play can log more than one of
            // these, while EndPlay must come exactly once.
            EXPECT_GE(endings, 1) << Log();
            EXPECT_EQ(Since("state", "EndPlay"), 1) << Log();
        }
    }
}

// These are park numbers, one whole run of launches for each.
INSTANTIATE_TEST_SUITE_P(ThreeParks, EveryLaunchEnds, ::testing::Values(1, 7, 13));

// Seen from above the infield, as the field's camera will follow it.
TEST_F(BallFlight, AFlyBallInFlightIsDrawnAboveItsShadow)
{
    Launch(kFlyBall, DirectionToward(-12), 9.1f, 9.0f, park().homePlate);
    ASSERT_TRUE(game.RunUntil([&] { return ball().Height() >= 1.5f; }, 3));
    engine::Node& cameraNode = game.app().scene().Require("Main Camera");
    // Halfway between ball and shadow, so that both are in the picture when their pixels are read.
    cameraNode.position = (ball().ball->WorldPosition() + ball().shadow->WorldPosition()) * 0.5f;
    cameraNode.GetComponent<engine::Camera>()->orthographicSize = 1.6f;
    engine::SoftwareCanvas canvas;
    canvas.Render(game.app());
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "ball";
    // The folder has to exist before the picture is saved into it.
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_TRUE(canvas.SavePng((dir / "fly_ball_in_flight.png").string(), error)) << error;
    // Turns a world position into a screen pixel through the current camera, so it gives the right
    // pixel only for the camera placement used in the render above.
    const auto at = [&](Vec2 world) {
        const engine::Point2 p = engine::Camera::Current(game.app())->WorldToScreen(world);
        return canvas.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const engine::Rgba sprite = at(ball().ball->WorldPosition());
    const engine::Rgba shade = at(ball().shadow->WorldPosition());
    EXPECT_GT(sprite.r, 220);
    EXPECT_GT(sprite.g, 220);
    // The shadow darkens the grass below the ball.
    EXPECT_LT(shade.r + shade.g + shade.b, sprite.r + sprite.g + sprite.b - 200);
}

}  // namespace
}  // namespace pennantry
