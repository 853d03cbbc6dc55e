#pragma once

// A played game on the headless harness with runners put on base by hand
// and batted balls launched with forced draws, as the batter's contact
// launches them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "field/ball/ball_aim.h"
#include "field/ball/ball_controller.h"
#include "field/ball/ball_launch.h"
#include "field/game/game_manager.h"
#include "field/game/game_scene.h"
#include "field/defence/fielders_aside.h"
#include "field/harness/headless_game.h"
#include "field/park/ballpark.h"
#include "field/park/ballpark_loader.h"
#include "field/runners/runner_manager.h"
#include "flow/game_session.h"
#include "league/core/pennantry.h"
#include "league/game/matchup.h"
#include "league/team/team.h"

namespace pennantry::runner_test {

class RunnerPlay : public ::testing::Test {
protected:
    // The runners on their own: the fielders stand aside, and a play ends by
    // hand once the ball rests and no runner runs.
    RunnerPlay() : game(GameSetup())
    {
        game.onBuilt = [](engine::Scene& scene) { defence_test::StandFieldersAside(scene); };
        game.Open();
    }

    static PlayedGameSetup GameSetup()
    {
        PlayedGameSetup s;
        s.seed = 9;
        s.park = 1;
        s.userHome = false;
        return s;
    }

    GameManager& g() { return game.game(); }
    RunnerManager& rm() { return *RunnerManager::Instance; }
    BallController& ball() { return *BallController::Instance; }
    const Ballpark& park() const { return GetBallpark(1); }

    bool UntilPitchable() { return game.RunUntil([this] { return g().PitchAllowed(); }, 30); }

    // Puts runners on `bases` (each 1 to 3) before the next pitch: lineup
    // players other than the batter, as if each had walked there.
    void PutOn(std::vector<int> bases)
    {
        ASSERT_TRUE(UntilPitchable());
        // A pitch's set-up first: the bases as they stand now decide who a
        // walk forces.
        g().UpdateGameState(GameState::PrePitch);
        std::sort(bases.rbegin(), bases.rend());
        const Team& user = *g().matchup->awayTeam;
        size_t next = 0;
        for (const int b : bases) {
            while (user.lineup[next].get() == g().CurrentBatter()) {
                ++next;
            }
            rm().Walk(user.lineup[next++].get());
            Runner& r = *rm().runners.front();
            r.startingBase = r.currentBase = b;
            r.nextBase = b + 1;
        }
        // The next pitch's set-up stands them on their bases.
        g().UpdateGameState(GameState::PrePitch);
        game.Frames(2);
        from_ = game.log().entries().size();
    }

    // Contact at `from`: a batted ball of `kind`, direction, angle and speed forced.
    void Launch(int kind, int direction, float angle, float speed, engine::Vec2 from)
    {
        from_ = game.log().entries().size();
        game.Force("ball.direction", {static_cast<double>(direction)});
        game.Force("ball.launchAngle", {angle});
        game.Force("ball.exitSpeed", {speed});
        g().UpdateGameState(GameState::MidPitch);
        ball().ballParent->SetActive(true);
        ball().shadow->SetWorldPosition(from);
        ball().ball->SetWorldPosition(from);
        g().ContactMade(kind, 0);
    }
    void LaunchFromThePlate(int kind, float degrees, float angle, float speed)
    {
        Launch(kind, DirectionToward(degrees), angle, speed, park().homePlate);
    }
    // A fly ball over the centre-field fence.
    void HitAHomeRun() { LaunchFromThePlate(kFlyBall, 0, 8.7f, 10.5f); }

    bool PlayEnds()
    {
        if (!game.RunUntil([this] { return g().PitchAllowed() || defence_test::EndPlayByHand(g()); }, 30)) {
            return false;
        }
        return UntilPitchable();
    }

    // The bases the runners stand on, lowest first.
    std::vector<int> OccupiedBases()
    {
        std::vector<int> out;
        for (const Runner* r : rm().runners) {
            out.push_back(r->currentBase);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    Runner* RunnerOn(int b)
    {
        for (Runner* r : rm().runners) {
            if (r->currentBase == b) {
                return r;
            }
        }
        return nullptr;
    }

    int Since(std::string_view kind, std::string_view what) { return game.log().Count(kind, what, from_); }
    std::string Log() { return game.log().Text(from_); }

    HeadlessGame game;
    size_t from_ = 0;
};

}  // namespace pennantry::runner_test
