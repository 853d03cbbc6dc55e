// The played game as a player sees it, park by park: the simulation panel,
// the bullpen change, the plate before a pitch, a ball in play with runners
// going and fielders chasing, and the derby's chooser. Each view is saved
// for a person to look at (TEST_TMPDIR); the test checks that each is drawn
// through its own camera and that the field camera shows the centre-field
// fence's distance clear of the line score.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/gfx/camera.h"
#include "engine/scene/node.h"
#include "field/ball/ball_aim.h"
#include "field/ball/ball_controller.h"
#include "field/ball/ball_launch.h"
#include "field/game/game_manager.h"
#include "field/harness/headless_game.h"
#include "field/park/ballpark_loader.h"
#include "field/presentation/overlay_builder.h"
#include "field/runners/runner.h"
#include "field/runners/runner_manager.h"
#include "field/sim_panel/sim_panel_view.h"
#include "league/game/matchup.h"
#include "league/team/team.h"
#include "screens/common/cards/card_layout.h"
#include "support/screenshot.h"

namespace pennantry {
namespace {

class PlayedGameViews : public ::testing::TestWithParam<int> {
protected:
    PlayedGameViews() : game(Setup(GetParam())) { game.Open(); }

    static PlayedGameSetup Setup(int park)
    {
        PlayedGameSetup s;
        s.seed = 30 + static_cast<uint64_t>(park);
        s.park = park;
        s.userHome = true;  // the other side bats first: the game opens on the panel
        return s;
    }

    void Shoot(const std::string& view)
    {
        shot.Shoot(game.app(), "played_game_" + view + "_park" + std::to_string(GetParam()) + ".png");
    }
    bool Current(const char* camera)
    {
        const engine::Camera* c = engine::Camera::Current(game.app());
        return c != nullptr && c->node().name() == camera;
    }
    GameManager& g() { return game.game(); }

    // Runners on first and third, as if each had walked there.
    void PutOnFirstAndThird()
    {
        RunnerManager& rm = *RunnerManager::Instance;
        const Team& user = *g().matchup->homeTeam;
        size_t next = 0;
        for (const int base : {3, 1}) {
            while (user.lineup[next].get() == g().CurrentBatter()) {
                ++next;
            }
            rm.Walk(user.lineup[next++].get());
            Runner& r = *rm.runners.front();
            r.startingBase = r.currentBase = base;
            r.nextBase = base + 1;
        }
        g().UpdateGameState(GameState::PrePitch);
        game.Frames(2);
    }
    // A line drive into the left-centre gap, hit as the swing would.
    void HitIntoTheGap()
    {
        game.Force("ball.direction", {static_cast<double>(DirectionToward(-25))});
        game.Force("ball.launchAngle", {8.45});
        game.Force("ball.exitSpeed", {9.4});
        g().UpdateGameState(GameState::MidPitch);
        BallController& ball = *BallController::Instance;
        // Met in front of the plate, clear of the catcher's glove.
        const engine::Vec2 bat = GetBallpark(GetParam()).homePlate + engine::Vec2{0, 0.3f};
        ball.ballParent->SetActive(true);
        ball.shadow->SetWorldPosition(bat);
        ball.ball->SetWorldPosition(bat);
        g().ContactMade(kLineDrive, 0);
    }

    HeadlessGame game;
    screen_test::Screenshot shot;
};

TEST_P(PlayedGameViews, EachViewIsDrawnInThisPark)
{
    ASSERT_TRUE(game.RunUntil([this] { return game.Shown(sim_panel::kSim); }, 10));
    Shoot("sim_panel");

    ASSERT_TRUE(game.Press(sim_panel::kChangePitcher));
    ASSERT_TRUE(game.Press(std::string(sim_panel::kRelieverCard) + "2/" + card_nodes::kButton));
    Shoot("bullpen");
    ASSERT_TRUE(game.Press(sim_panel::kBack));

    ASSERT_TRUE(game.Press(sim_panel::kSimInning));
    ASSERT_TRUE(game.RunUntil([this] { return game.Finished() || game.Shown(sim_panel::kContinue); }, 60));
    ASSERT_TRUE(game.Press(sim_panel::kContinue));
    ASSERT_TRUE(game.RunUntil([this] { return game.Finished() || g().PitchAllowed(); }, 30));
    ASSERT_FALSE(game.Finished());
    PutOnFirstAndThird();
    Shoot("pitch");
    EXPECT_TRUE(Current("Main Camera")) << "the camera behind the plate";

    HitIntoTheGap();
    game.Frames(48);
    Shoot("in_play");
    EXPECT_TRUE(Current("Field Camera"));
    EXPECT_EQ(BallController::Instance->state, BallState::InAir) << "the ball on its way";
    EXPECT_GE(RunnerManager::Instance->runners.size(), 3u) << "the batter-runner and both runners";
    // The centre-field distance is written where the line score leaves it in sight.
    const engine::Camera& field = *engine::Camera::Current(game.app());
    const Ballpark& park = GetBallpark(GetParam());
    const engine::Node& lineScore = game.driver().Get(overlay_paths::kLineScore);
    ASSERT_TRUE(lineScore.ActiveInHierarchy());
    for (const FenceMark* mark : park.Markers()) {
        if (std::fabs(mark->angleDegrees) > 1) {
            continue;
        }
        const engine::Point2 at = field.WorldToScreen({mark->point.x, mark->point.y});
        EXPECT_GT(at.y, 24) << park.name << ": its number is written above the fence";
        EXPECT_GT(at.x - 30, lineScore.position.x + lineScore.size.x) << park.name;
    }

    g().UpdateGameState(GameState::Derby);
    game.Frames(2);
    Shoot("derby");
    EXPECT_TRUE(game.driver().Visible(overlay_paths::kDerbyChooser));
}

// The common frame with short and middling fences, a deep park, an uneven one.
INSTANTIATE_TEST_SUITE_P(FourParks, PlayedGameViews, ::testing::Values(2, 6, 10, 13));

}  // namespace
}  // namespace pennantry
