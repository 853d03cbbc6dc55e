// A franchise day whose game is played on the field: the hub, the pre-game's
// Play, the whole game batted by the auto-batter with the simulation panel's
// Sim Inning and Continue tapped, the post-game closing it, the event card
// and the hub again, with the league sound afterwards.
#include <gtest/gtest.h>

#include <string>

#include "app/scene_table.h"
#include "engine/scene/clock.h"
#include "field/harness/auto_player.h"
#include "flow/scene_names.h"
#include "league/franchise/season_driver.h"
#include "league/franchise/todays_game.h"
#include "league/game/matchup.h"
#include "league/team/team.h"
#include "support/app_on_disk.h"
#include "support/save_test_league.h"
#include "support/screen_day.h"

namespace pennantry {
namespace {

class PlayedGameDay : public ::testing::Test, protected screen_test::AppOnDisk {
protected:
    static constexpr uint64_t kSeed = 5;
    // Far more game time than a game takes: reaching it means the game is stuck.
    static constexpr double kGameLimitSeconds = 90 * 60;

    PlayedGameDay() : AppOnDisk(kSeed)
    {
        pny.saveNumber = 1;
        CreateNewFranchise(pny, *pny.teams.at(9));
        pny.settings.Innings = 6;
        RegisterScenes(app, session);
        app.LoadSceneNow(scenes::kFranchiseHome);
        driver.Frames(1);
    }

    // Plays the open game to its end by the auto-batter; the scene reached after it.
    std::string PlayTheGame()
    {
        AutoPlayer player(app, driver, BattingPolicy::Auto, kSeed);
        const int64_t limit = app.clock().ticks() + engine::SecondsToTicks(kGameLimitSeconds);
        while (app.clock().ticks() < limit && player.Step()) {
        }
        EXPECT_GT(player.result().simulatedHalves, 0) << "the panel plays the user's fielding halves";
        return driver.SceneName();
    }
};

TEST_F(PlayedGameDay, FromThePreGamesPlayThroughTheGameAndThePostGameBackToTheHub)
{
    const std::optional<TodaysGame> today = TodaysUserGame(pny);
    ASSERT_TRUE(today.has_value());
    const int bytesBefore = pny.bytes.bytes;

    driver.Click(franchise_home::kContinue);
    screen_day::Arrive(driver, scenes::kPreGame, "the hub's Continue");
    driver.Click(pregame::kPlay);
    ASSERT_EQ(driver.SceneName().rfind(scenes::kGamePrefix, 0), 0u) << driver.SceneName();
    ASSERT_EQ(PlayTheGame(), scenes::kPostGame);
    const Matchup& m = pny.matchup;
    ASSERT_NE(m.homeRuns, m.awayRuns) << "a game ends with a winner";
    EXPECT_FALSE(m.cpuGame);
    driver.Frames(1);

    // Closed once, as a played game.
    const GeneralManager& gm = pny.GM;
    EXPECT_EQ(gm.gamesPlayed, 1);
    EXPECT_EQ(gm.simmedGames, 0);
    EXPECT_EQ(gm.wins + gm.losses, 1);
    ASSERT_EQ(gm.gameResults.size(), 1u);
    EXPECT_NE(gm.gameResults[0].back(), '*') << gm.gameResults[0];
    Team* winner = m.homeRuns > m.awayRuns ? m.homeTeam : m.awayTeam;
    Team* loser = winner == m.homeTeam ? m.awayTeam : m.homeTeam;
    EXPECT_EQ(winner->wins, 1);
    EXPECT_EQ(loser->losses, 1);
    EXPECT_EQ(gm.wins, winner == pny.userTeam ? 1 : 0);
    EXPECT_GT(pny.bytes.bytes, bytesBefore) << "the reward is paid";
    const int bytesAfterReward = pny.bytes.bytes;

    screen_day::PageThroughPostGame(driver);
    screen_day::Arrive(driver, scenes::kFranchiseEvent, "the post-game");
    if (driver.Visible(franchise_event::kButton1)) {
        driver.Click(franchise_event::kButton1);
    }
    driver.Click(franchise_event::kButton2);
    screen_day::Arrive(driver, scenes::kFranchiseHome, "the event card");

    // The day's invariants.
    EXPECT_EQ(pny.franchiseManager.currentDay, 1);
    EXPECT_EQ(gm.gamesPlayed, 1) << "nothing is closed twice";
    EXPECT_GE(pny.bytes.bytes, bytesAfterReward);
    int wins = 0;
    int losses = 0;
    for (Team* team : pny.teams) {
        wins += team->wins;
        losses += team->losses;
        EXPECT_TRUE(team->VerifyRosterIntegrity()) << team->location_code;
    }
    EXPECT_EQ(wins, losses);
    EXPECT_EQ(wins, 16) << "every team of the day played once";
    for (const PlayerPtr& p : pny.userTeam->lineup) {
        EXPECT_EQ(p->myStats.back().Games, 1) << p->lname << "'s season line holds the played game";
    }
    const std::unique_ptr<GameSession> reloaded = ReloadedSave();
    EXPECT_EQ(save_test::FirstDifference(reloaded->league().GetSaveString(), pny.GetSaveString()), "");
}

}  // namespace
}  // namespace pennantry
