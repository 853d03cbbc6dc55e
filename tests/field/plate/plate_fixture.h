#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/app.h"
#include "ball_probe.h"
#include "field/game/game_cues.h"
#include "field/game/game_manager.h"
#include "field/park/ballpark_loader.h"
#include "field/park/ballpark_triggers.h"
#include "field/plate/batter_controller.h"
#include "field/plate/catcher_controller.h"
#include "field/plate/pitch_traverse_trajectory.h"
#include "field/plate/pitcher_controller.h"
#include "field/plate/plate_builder.h"
#include "field/plate/strike_zone.h"
#include "league/franchise/todays_game.h"
#include "league/game/matchup.h"
#include "league/team/team.h"
#include "support/franchise_test_league.h"

namespace pennantry::plate_test {

// A user game at a ballpark (the first unless told) with the plate's actors, the user away so that
// he bats first: after the first frame the machine stands in PrePitch.
// Every announced state and cue is logged with its tick.
class PlateGame : public ::testing::Test {
protected:
    explicit PlateGame(int parkNumber = 1) : park(GetBallpark(parkNumber)) {}

    void SetUp() override
    {
        league.Start();
        league.pny.settings.Innings = innings;
        SetUpUserGame(league.pny, *TodaysUserGame(league.pny));
        if (league.pny.matchup.homeTeam == league.pny.userTeam) {
            std::swap(league.pny.matchup.homeTeam, league.pny.matchup.awayTeam);
        }
        states = GameManager::OnGameStateChanged.Subscribe(
            [this](GameState s) { log.push_back({app.clock().ticks(), std::string(GameStateName(s))}); });
        cues = GameCues::OnCue.Subscribe([this](CueKind k, std::string_view what) {
            log.push_back({app.clock().ticks(), std::string(CueKindName(k)) + " " + std::string(what)});
        });
        app.RegisterScene("Game - 1", [this](engine::Scene& scene) {
            gm = scene.Add("GameManager")->AddComponent<GameManager>(league.pny);
            engine::Node* field = scene.Add("Field");
            triggers = BuildBallparkTriggers(*field, park);
            actors = BuildPlate(*field, park, triggers, gm->matchup, gm->settings);
            gm->pitcher = actors.pitcher;
            gm->pitchFlight = actors.pitchFlight;
            gm->strikeZone = actors.strikeZone;
            gm->batter = actors.batter;
            batProbe = triggers.batter->AddComponent<BallProbe>();
            zoneProbe = triggers.strikeZone->AddComponent<BallProbe>();
            catcherProbe = triggers.catcher->AddComponent<BallProbe>();
            Customize(scene);
        });
        app.LoadSceneNow("Game - 1");
        app.RunFrame();
        ASSERT_EQ(gm->state, GameState::PrePitch);
        log.clear();
    }

    // A hook for a test's own additions to the scene.
    virtual void Customize(engine::Scene& /*scene*/) {}

    // The next pitch: a fastball aimed at `aim` in the strike area (r 0) or,
    // with `location` 99, off the plate outside.
    static void ForceFastball(engine::Vec2 aim, int location = 0)
    {
        engine::Random& r = engine::RulesRandom();
        r.Force("pitch.type", {0});
        r.Force("pitch.location", {static_cast<double>(location)});
        r.Force("pitch.aim_x", {aim.x});
        r.Force("pitch.aim_y", {aim.y});
    }

    // Puts a copy of the CPU starter with these ratings on the mound.
    PlayerPtr Mound(int velo, int control = 5, int movement = 5, int stamina = 5)
    {
        auto p = std::make_shared<Player>(*actors.pitcher->player);
        p->velo = velo;
        p->control = control;
        p->movement = movement;
        p->stamina = stamina;
        actors.pitcher->SetPitcher(p);
        return p;
    }

    // Presses the pitch button and runs until the pitch is released.
    void PitchAndRelease()
    {
        actors.pitcher->Pitch();
        ASSERT_EQ(gm->state, GameState::MidPitch);
        for (int frame = 0; frame < 120 && !actors.pitchFlight->InFlight(); ++frame) {
            app.RunFrame();
        }
        ASSERT_TRUE(actors.pitchFlight->InFlight());
    }

    // Runs until the pitch button would pitch again.
    void UntilPitchAllowed()
    {
        for (int frame = 0; frame < 600 && !gm->PitchAllowed(); ++frame) {
            app.RunFrame();
        }
        ASSERT_TRUE(gm->PitchAllowed());
        for (BallProbe* p : {batProbe, zoneProbe, catcherProbe}) {
            p->Clear();
        }
    }

    // Ticks of the first log line equal to `what` at or after position `from`, or -1.
    int64_t TickOf(const std::string& what, size_t from = 0) const
    {
        for (size_t i = from; i < log.size(); ++i) {
            if (log[i].second == what) {
                return log[i].first;
            }
        }
        return -1;
    }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> out;
        for (const auto& [tick, what] : log) {
            out.push_back(what);
        }
        return out;
    }

    int innings = 9;
    franchise_test::FranchiseTestLeague league;
    const Ballpark& park;
    engine::App app;
    GameManager* gm = nullptr;
    BallparkTriggers triggers;
    PlateActors actors;
    BallProbe* batProbe = nullptr;
    BallProbe* zoneProbe = nullptr;
    BallProbe* catcherProbe = nullptr;
    std::vector<std::pair<int64_t, std::string>> log;
    engine::Event<GameState>::Subscription states;
    engine::Event<CueKind, std::string_view>::Subscription cues;
};

}  // namespace pennantry::plate_test
