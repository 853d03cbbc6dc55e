/*
 * Runs a GameManager in a bare App, without the headless harness, and follows one pitch that is
 * not swung at from the throw to the end of play. The manager gets only a strike zone; a listener
 * on its state changes notes each announcement with its tick. The listener is added before the
 * scene loads, so the opening states have to be cleared before the pitch.
 */
#include "field/game/game_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/app.h"
#include "league/franchise/todays_game.h"
#include "support/franchise_test_league.h"

namespace pennantry {
namespace {

struct StandInZone : StrikeZoneRole {
    bool TouchedStrikezone() const override { return touched; }
    bool touched = false;
};

TEST(GameManagerSkeleton, CalledBallIsAnnouncedAfterTheWaits)
{
    franchise_test::FranchiseTestLeague league;
    league.Start();
    SetUpUserGame(league.pny, *TodaysUserGame(league.pny));
    // The user must be the away side, whichever side the schedule gave, so that the user bats in
    // the opening half.
    if (league.pny.matchup.homeTeam == league.pny.userTeam) {
        std::swap(league.pny.matchup.homeTeam, league.pny.matchup.awayTeam);
    }
    engine::App app;
    StandInZone zone;
    std::vector<std::pair<int64_t, std::string>> heard;
    auto sub = GameManager::OnGameStateChanged.Subscribe(
        [&](GameState s) { heard.emplace_back(app.clock().ticks(), std::string(GameStateName(s))); });
    app.RegisterScene("Game - 1", [&](engine::Scene& scene) {
        auto* gm = scene.Add("GameManager")->AddComponent<GameManager>(league.pny);
        gm->strikeZone = &zone;
    });
    app.LoadSceneNow("Game - 1");
    app.RunFrame();
    GameManager& gm = *GameManager::Instance;
    ASSERT_FALSE(gm.isHomeTeam);
    EXPECT_EQ(gm.state, GameState::PrePitch);
    heard.clear();
    gm.UpdateGameState(GameState::MidPitch);
    gm.UpdateGameState(GameState::PostPitch);
    const int64_t caught = app.clock().ticks();
    // 150 frames are 1500 ticks, well past the 510 at which EndPlay is announced.
    app.RunFrames(150);
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[1].second, "PostPitch");
    EXPECT_EQ(heard[1].first - caught, 90);
    EXPECT_EQ(heard[2].second, "PrePitch");
    EXPECT_EQ(heard[3].second, "EndPlay");
    EXPECT_EQ(heard[3].first - caught, 510);
    EXPECT_EQ(gm.balls, 1);
}

}  // namespace
}  // namespace pennantry
