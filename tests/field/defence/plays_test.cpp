// Whole plays on the field, told by the event log: batted balls launched
// with forced draws from where the bat meets the pitch, fielded, thrown and
// ended by the defence.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/backend/software_canvas.h"
#include "field/ball/ball_aim.h"
#include "field/ball/ball_controller.h"
#include "field/ball/ball_launch.h"
#include "field/defence/fielder_controller.h"
#include "field/defence/game_situation.h"
#include "field/defence/throw.h"
#include "field/game/game_manager.h"
#include "field/harness/headless_game.h"
#include "field/park/ballpark_loader.h"
#include "field/runners/runner_manager.h"
#include "flow/game_session.h"
#include "league/core/pennantry.h"
#include "league/game/matchup.h"
#include "league/player/player.h"
#include "league/team/team.h"

namespace pennantry {
namespace {

class Plays : public ::testing::Test {
protected:
    Plays() : game(GameSetup()) { game.Open(); }

    static PlayedGameSetup GameSetup()
    {
        PlayedGameSetup s;
        s.seed = 5;
        s.park = 1;
        s.userHome = false;
        return s;
    }

    GameManager& g() { return game.game(); }
    BallController& ball() { return *BallController::Instance; }
    FielderController& F(FielderPosition p) { return *GameSituation::Instance->At(p); }

    // Contact with the next pitch: a ball of `kind` toward `degrees` at `speed`.
    void Hit(int kind, float degrees, float angle, float speed)
    {
        ASSERT_TRUE(game.RunUntil([this] { return g().PitchAllowed(); }, 30));
        from_ = game.log().entries().size();
        game.Force("ball.direction", {static_cast<double>(DirectionToward(degrees))});
        game.Force("ball.launchAngle", {angle});
        game.Force("ball.exitSpeed", {speed});
        g().UpdateGameState(GameState::MidPitch);
        const engine::Vec2 contact = GetBallpark(1).hittingArea.Center();
        ball().ballParent->SetActive(true);
        ball().shadow->SetWorldPosition(contact);
        ball().ball->SetWorldPosition(contact);
        g().ContactMade(kind, 0);
    }
    // A runner on first: a team-mate of the batter's.
    void RunnerOnFirst()
    {
        ASSERT_TRUE(game.RunUntil([this] { return g().PitchAllowed(); }, 30));
        const Matchup& m = game.session().league().matchup;
        const Team* user = m.homeTeam->is_user_controlled ? m.homeTeam : m.awayTeam;
        // From the end of the roster: not a batter due up soon.
        Player* mate = nullptr;
        for (auto p = user->players.rbegin(); p != user->players.rend() && mate == nullptr; ++p) {
            if (*p != nullptr && p->get() != g().CurrentBatter() && (*p)->position != "SP" && (*p)->position != "RP") {
                mate = p->get();
            }
        }
        ASSERT_NE(mate, nullptr);
        runnerOnFirst_ = mate;
        g().runners->Walk(mate);
        game.Frames(30);
        ASSERT_EQ(g().runners->RunnerCount(), 1);
    }
    bool PlayEnds() { return game.RunUntil([this] { return g().PitchAllowed(); }, 60); }
    int Since(std::string_view kind, std::string_view what) { return game.log().Count(kind, what, from_); }
    int Hits()
    {
        return Since("record", "AddBasehit 1") + Since("record", "AddBasehit 2") + Since("record", "AddBasehit 3") +
               Since("record", "AddBasehit 4");
    }
    std::string Log() { return game.log().Text(from_); }
    // The play ended with one more out, no hit and one end of play.
    void ExpectOneOutAndNoHit(int outsBefore)
    {
        EXPECT_EQ(g().outs, outsBefore + 1) << Log();
        EXPECT_EQ(Hits(), 0) << Log();
        EXPECT_EQ(Since("state", "EndPlay"), 1) << Log();
    }
    // The frame as the player sees it, saved for a look.
    void Shot(const std::string& name)
    {
        engine::SoftwareCanvas canvas;
        canvas.Render(game.app());
        const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "defence";
        std::filesystem::create_directories(dir);
        std::string error;
        EXPECT_TRUE(canvas.SavePng((dir / (name + ".png")).string(), error)) << error;
    }

    HeadlessGame game;
    size_t from_ = 0;
    Player* runnerOnFirst_ = nullptr;
};

TEST_F(Plays, AGroundBallToSecondIsFieldedAndThrownToFirstForTheOut)
{
    const int outsBefore = g().outs;
    // A ground ball's launch angle turns its side: toward -18 it goes right.
    Hit(kGrounder, -18, 6.0f, 10.0f);
    // The right side's ground-ball roles.
    EXPECT_EQ(F(FielderPosition::Second).state, FielderState::RunToBall);
    EXPECT_EQ(F(FielderPosition::First).state, FielderState::RunToBase);
    EXPECT_EQ(F(FielderPosition::Shortstop).state, FielderState::RunToBase);
    EXPECT_EQ(F(FielderPosition::Third).state, FielderState::RunToBase);
    EXPECT_EQ(F(FielderPosition::Pitcher).state, FielderState::RunToPosition);
    EXPECT_EQ(F(FielderPosition::Catcher).state, FielderState::RunToBase);
    ASSERT_TRUE(game.RunUntil([this] { return ball().state == BallState::Thrown; }, 5)) << Log();
    EXPECT_EQ(Throw::Instance->thrower, &F(FielderPosition::Second).node());
    EXPECT_EQ(Throw::Instance->target, &F(FielderPosition::First).node());
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("umpire", "Out 1"), 1) << Log();
    ExpectOneOutAndNoHit(outsBefore);
}

TEST_F(Plays, AFlyBallCaughtIsAnOutWithNoThrowAndNoHit)
{
    const int outsBefore = g().outs;
    Hit(kFlyBall, 0, 9.0f, 10.0f);
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("ball", "OnGround"), 0) << Log();
    ExpectOneOutAndNoHit(outsBefore);
}

TEST_F(Plays, ALineDriveIntoTheGapIsAHitAndTheBallComesBackIn)
{
    Hit(kLineDrive, -14, 8.4f, 9.5f);
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Hits(), 1) << Log();
    EXPECT_GE(Since("ball", "Held"), 1) << Log();
    EXPECT_EQ(Since("state", "EndPlay"), 1) << Log();
    EXPECT_EQ(GameSituation::Instance->unattendedBalls, 0);
}


TEST_F(Plays, AThrowInFlightAndTheCloseCallAtFirstAreDrawn)
{
    Hit(kGrounder, -18, 6.0f, 10.0f);
    ASSERT_TRUE(game.RunUntil(
        [this] { return ball().state == BallState::Thrown && Throw::Instance->GetArcPoint() > 0.45f; }, 10))
        << Log();
    Shot("throw_in_flight");
    ASSERT_TRUE(game.RunUntil([this] { return F(FielderPosition::First).hasBall; }, 5)) << Log();
    Shot("close_play_at_first");
}


TEST_F(Plays, AGroundBallWithARunnerOnFirstIsTurnedIntoADoublePlay)
{
    RunnerOnFirst();
    const int outsBefore = g().outs;
    // A slow batter: the relay beats him to first.
    g().CurrentBatter()->speed = 1;
    Hit(kGrounder, -18, 6.0f, 10.0f);
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("umpire", "Out 2"), 1) << Log();
    EXPECT_EQ(Since("umpire", "Out 1"), 1) << Log();
    EXPECT_EQ(g().outs, outsBefore + 2) << Log();
    EXPECT_EQ(Hits(), 0) << Log();
    EXPECT_EQ(g().runners->RunnerCount(), 0);
}

TEST_F(Plays, AThrowPastTheFirstBasemanIsOneErrorAndTheBallIsChasedDown)
{
    Hit(kGrounder, -18, 6.0f, 10.0f);
    ASSERT_TRUE(game.RunUntil([this] { return ball().state == BallState::Thrown; }, 5)) << Log();
    // The first baseman steps off the line as the ball leaves the hand.
    FielderController& first = F(FielderPosition::First);
    first.node().SetWorldPosition(first.Where() + engine::Vec2{0.6f, -0.6f});
    first.UpdateFielderState(FielderState::Idle, FielderSubState::none);
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("record", "ErrorCommitted"), 1) << Log();
    EXPECT_GE(Since("ball", "Held"), 2) << Log();
}


TEST_F(Plays, AFlyBallCaughtSendsTheRunnerBackToTagUpAndTheDefenceWaitsForHim)
{
    RunnerOnFirst();
    const int outsBefore = g().outs;
    Hit(kFlyBall, 0, 9.0f, 10.0f);
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Since("ball", "OnGround"), 0) << Log();
    EXPECT_EQ(g().outs, outsBefore + 1) << Log();
    EXPECT_EQ(Hits(), 0) << Log();
    EXPECT_EQ(g().runners->RunnerCount(), 1);
    EXPECT_EQ(g().runners->FirstRunnerBase(), 1);
}


TEST_F(Plays, WithTwoOutsABallInTheGapIsThrownAheadOfTheRunnerOrToTheRelayMan)
{
    ASSERT_TRUE(game.RunUntil([this] { return g().PitchAllowed(); }, 30));
    g().outs = 2;
    Hit(kLineDrive, -14, 8.4f, 9.5f);
    ASSERT_TRUE(game.RunUntil([this] { return ball().state == BallState::Thrown; }, 10)) << Log();
    const engine::Node* thrower = Throw::Instance->thrower;
    const engine::Node* target = Throw::Instance->target;
    ASSERT_TRUE(thrower == &F(FielderPosition::Left).node() || thrower == &F(FielderPosition::Center).node())
        << Log();
    // The relay man stands short of three quarters of the way to third: the
    // throw goes past him, to the base ahead of the batter-runner.
    EXPECT_EQ(target, &F(FielderPosition::Third).node()) << thrower->name() << " to " << target->name();
    EXPECT_TRUE(F(FielderPosition::Shortstop).isCutoff);
    ASSERT_TRUE(PlayEnds()) << Log();
    EXPECT_EQ(Hits(), 1) << Log();
    EXPECT_EQ(GameSituation::Instance->unattendedBalls, 0);
}


// The runner on first goes with the pitch, which the batter takes.
class Steals : public Plays, public ::testing::WithParamInterface<int> {
protected:
    void StealSecond(int speed)
    {
        RunnerOnFirst();
        runnerOnFirst_->speed = speed;
        RunnerManager::Instance->ToggleStealForRunner(1);
        from_ = game.log().entries().size();
        ASSERT_TRUE(game.Press("Canvas/Batting/Pitch"));
        ASSERT_TRUE(PlayEnds()) << Log();
    }
};

TEST_F(Steals, ASlowRunnerIsThrownOutAtSecondByTheCatcher)
{
    const int outsBefore = g().outs;
    StealSecond(1);
    EXPECT_EQ(Since("state", "Steal"), 1) << Log();
    EXPECT_GE(Since("ball", "Thrown"), 2) << Log();  // the pitch, the catcher's throw
    EXPECT_EQ(Since("umpire", "Out 2"), 1) << Log();
    EXPECT_EQ(Since("record", "StolenBase"), 0) << Log();
    EXPECT_EQ(g().outs, outsBefore + 1) << Log();
    EXPECT_EQ(g().runners->RunnerCount(), 0);
}

}  // namespace
}  // namespace pennantry
