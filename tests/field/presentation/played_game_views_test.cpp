// The played game as a player sees it, park by park: the simulation panel,
// the bullpen change, the plate before a pitch, a ball in play with runners
// going and fielders chasing, and the derby's chooser. Each view is saved
// for a person to look at (TEST_TMPDIR); the test checks that each is drawn
// through its own camera, that no panel hides the pitcher or the batter
// before a pitch, and that the field camera shows the fence's distances in
// centre field and at the poles clear of the overlay.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/gfx/camera.h"
#include "engine/scene/node.h"
#include "field/ball/ball_aim.h"
#include "field/ball/ball_controller.h"
#include "field/ball/ball_launch.h"
#include "field/game/game_manager.h"
#include "field/harness/headless_game.h"
#include "field/park/ballpark.h"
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

    // The shown panels of the overlay, the derby's score and the
    // walkthrough's card over `world` as the current camera shows it.
    std::string PanelsOver(engine::Vec2 world)
    {
        const engine::Point2 at = engine::Camera::Current(game.app())->WorldToScreen({world.x, world.y});
        std::string over;
        const engine::Node& batting = game.driver().Get(overlay_paths::kBatting);
        std::vector<const engine::Node*> panels{&game.driver().Get(overlay_paths::kDerbyPanel),
                                                &game.driver().Get(overlay_paths::kControlsTutorial)};
        for (size_t k = 0; k < batting.ChildCount(); ++k) {
            panels.push_back(&batting.Child(k));
        }
        for (const engine::Node* p : panels) {
            const engine::Rect r{p->position.x, p->position.y, p->size.x, p->size.y};
            if (p->ActiveInHierarchy() && r.Contains(at)) {
                over += " " + p->name();
            }
        }
        return over;
    }
    // Before a pitch: the pitcher on the mound and the batter in his box.
    void ExpectThePitchInSight(const char* when)
    {
        const Ballpark& park = GetBallpark(GetParam());
        for (const engine::Vec2 spot : {park.mound, park.batterLeft, park.batterRight}) {
            EXPECT_EQ(PanelsOver(spot), "") << when << " at (" << spot.x << ", " << spot.y << ")";
        }
    }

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
    ExpectThePitchInSight("before a pitch");

    HitIntoTheGap();
    game.Frames(48);
    Shoot("in_play");
    EXPECT_TRUE(Current("Field Camera"));
    EXPECT_EQ(BallController::Instance->state, BallState::InAir) << "the ball on its way";
    EXPECT_GE(RunnerManager::Instance->runners.size(), 3u) << "the batter-runner and both runners";
    // The distances in centre field and at the poles are written where no
    // panel of the overlay covers them.
    const engine::Camera& field = *engine::Camera::Current(game.app());
    const Ballpark& park = GetBallpark(GetParam());
    const engine::Node& overlay = game.driver().Get(overlay_paths::kBatting);
    int marks = 0;
    for (const FenceMark* mark : park.Markers()) {
        if (std::fabs(mark->angleDegrees) > 1 && std::fabs(mark->angleDegrees) < 44) {
            continue;
        }
        ++marks;
        // Where the drawing writes it: a little beyond the fence.
        const engine::Vec2 beyond = mark->point + (mark->point - park.homePlate).Normalized() * (9 / kFeetPerUnit);
        const engine::Point2 at = field.WorldToScreen({beyond.x, beyond.y});
        const engine::Rect text{at.x - 15, at.y - 8, 30, 16};  // three digits
        EXPECT_TRUE(engine::Rect({0, 0, 1280, 720}).Contains({text.x, text.y})) << park.name << " " << mark->label;
        for (size_t k = 0; k < overlay.ChildCount(); ++k) {
            const engine::Node& panel = overlay.Child(k);
            const engine::Rect r{panel.position.x, panel.position.y, panel.size.x, panel.size.y};
            EXPECT_FALSE(panel.activeSelf() && r.Intersect(text).w > 0 && r.Intersect(text).h > 0)
                << park.name << ": " << mark->label << " under " << panel.name();
        }
    }
    EXPECT_EQ(marks, 3) << park.name;

    g().UpdateGameState(GameState::Derby);
    game.Frames(2);
    Shoot("derby");
    EXPECT_TRUE(game.driver().Visible(overlay_paths::kDerbyChooser));
    ASSERT_TRUE(game.Press(std::string(overlay_paths::kDerbyChooser) + "/Batter4"));
    ASSERT_TRUE(game.RunUntil([this] { return g().PitchAllowed(); }, 30));
    Shoot("derby_at_bat");
    ExpectThePitchInSight("in the derby");
}

// The common frame with short and middling fences, the widest corners, a deep park.
INSTANTIATE_TEST_SUITE_P(FourParks, PlayedGameViews, ::testing::Values(2, 6, 8, 10));

}  // namespace
}  // namespace pennantry
