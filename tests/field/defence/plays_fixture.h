#pragma once

// Whole plays on the field with the full defence: batted balls launched with
// forced draws from where the bat meets the pitch, fielded, thrown and ended
// by the defence, and told by the event log.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/backend/software_canvas.h"
#include "field/ball/ball_aim.h"
#include "field/ball/ball_controller.h"
#include "field/ball/ball_launch.h"
#include "field/ball/forced_contact.h"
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

namespace pennantry::defence_test {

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
        ForcedContact(game, kind, DirectionToward(degrees), angle, speed, GetBallpark(1).hittingArea.Center());
    }
    // A runner on first: a team-mate of the batter's, of speed rating `speed`
    // (his own when 0).
    void RunnerOnFirst(int speed = 0)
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
        if (speed > 0) {
            mate->speed = speed;  // before he becomes a runner, who takes his speed then
        }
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

// The runner on first goes with the pitch, which the batter takes.
class Steals : public Plays {
protected:
    void StealSecond(int speed)
    {
        RunnerOnFirst(speed);
        RunnerManager::Instance->ToggleStealForRunner(1);
        from_ = game.log().entries().size();
        ASSERT_TRUE(game.Press("Canvas/Batting/Pitch"));
        ASSERT_TRUE(PlayEnds()) << Log();
    }
};

}  // namespace pennantry::defence_test
