#pragma once

// A played game on the headless harness with stand-ins at the plate: the
// test decides whether a pitch touched the zone or was swung through, and
// the stand-in pitcher notes every fatigue step it is asked for. A pitch is
// played through the state machine's own operations, as the pitch button
// and the catcher call them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "field/game/game_manager.h"
#include "field/game/game_scene.h"
#include "field/harness/headless_game.h"
#include "field/sim_panel/simulation_panel.h"
#include "flow/game_session.h"
#include "league/core/pennantry.h"
#include "league/team/team.h"
#include "support/franchise_test_league.h"

namespace pennantry::game_test {

struct StandInPitcher : PitcherRole {
    void SetPitcher(const PlayerPtr& p) override { player = p; }
    void StaminaCheck(int pitches) override { checks.push_back(pitches); }
    Player* CurrentPitcher() const override { return player.get(); }
    PlayerPtr player;
    std::vector<int> checks;
};

struct StandInBatter : BatterRole {
    void SetBatter(Player* p) override { player = p; }
    void ResetBatter() override {}
    Player* CurrentBatter() const override { return player; }
    bool Whiffed() const override { return false; }
    bool WentAround() const override { return false; }
    Player* player = nullptr;
};

struct StandInZone : StrikeZoneRole {
    bool TouchedStrikezone() const override { return touched; }
    bool touched = false;
};

class GameTest : public ::testing::Test {
protected:
    explicit GameTest(const PlayedGameSetup& setup) : league(setup.seed)
    {
        league.Start();
        harness = std::make_unique<HeadlessGame>(league.session, setup);
        harness->onBuilt = [this](engine::Scene& scene) {
            GameManager& g = *scene.Require("GameManager").GetComponent<GameManager>();
            g.pitcher = &pitcher;
            g.batter = &batter;
            g.strikeZone = &zone;
        };
    }

    static PlayedGameSetup Setup(bool userHome, int innings = 6)
    {
        PlayedGameSetup s;
        s.seed = 11;
        s.innings = innings;
        s.userHome = userHome;
        return s;
    }

    GameManager& g() { return harness->game(); }
    EventLog& log() { return harness->log(); }
    int64_t Now() { return harness->app().clock().ticks(); }

    // Waits until the pitch button would be taken (or the game is over).
    void UntilPitchable()
    {
        ASSERT_TRUE(harness->RunUntil([this] { return harness->Finished() || g().PitchAllowed(); }, 30));
    }
    // One pitch: thrown, flying 0.5 s, caught; a strike when `strike`.
    // Returns the tick of the catch.
    int64_t Pitch(bool strike)
    {
        EXPECT_TRUE(g().PitchAllowed());
        zone.touched = strike;
        g().UpdateGameState(GameState::MidPitch);
        harness->Frames(30);
        const int64_t caught = Now();
        g().UpdateGameState(GameState::PostPitch);
        return caught;
    }
    void PitchAndWait(bool strike)
    {
        Pitch(strike);
        UntilPitchable();
    }
    // Three strikeouts; the half ends and its waits run out.
    void StrikeOutTheSide()
    {
        for (int k = 0; k < 9; ++k) {
            PitchAndWait(true);
        }
        ASSERT_TRUE(harness->RunUntil([this] { return g().PendingWaits() == 0; }, 5));
    }
    void Walk()
    {
        for (int k = 0; k < 4; ++k) {
            PitchAndWait(false);
        }
    }
    // With the user at home in a six-inning game: quiet halves up to the
    // bottom of the last inning, 0-0.
    void ToTheLastBottomHalf()
    {
        for (int inning = 1; inning <= 6; ++inning) {
            SimQuietHalf();
            if (inning < 6) {
                StrikeOutTheSide();
            }
        }
        ASSERT_EQ(g().inning, 6);
        ASSERT_EQ(g().i, Inn::bottom);
    }
    // The next `count` simulated plate appearances forced to strikeouts.
    void ForceStrikeouts(int count)
    {
        const auto n = static_cast<size_t>(count);
        harness->Force("sim.walk", std::vector<double>(n, 99));
        harness->Force("sim.hit", std::vector<double>(n, 99));
        harness->Force("sim.error", std::vector<double>(n, 99));
        harness->Force("sim.strikeout", std::vector<double>(n, 0));
    }
    // The simulated half ends with three strikeouts (every other draw forced
    // to miss), and Continue hands the game back.
    void SimQuietHalf()
    {
        ASSERT_TRUE(harness->Shown(game_controls::kSimPanel)) << GameStateName(g().state);
        ForceStrikeouts(3);
        ASSERT_TRUE(harness->Press(game_controls::kSimInning)) << harness->driver().lastError();
        // A DH drawn to err draws no error chance: what is left is dropped.
        engine::RulesRandom().ClearForced();
        ASSERT_TRUE(harness->Press(game_controls::kContinue)) << harness->driver().lastError();
        UntilPitchable();
    }

    franchise_test::FranchiseTestLeague league;
    std::unique_ptr<HeadlessGame> harness;
    StandInPitcher pitcher;
    StandInBatter batter;
    StandInZone zone;
};

}  // namespace pennantry::game_test
