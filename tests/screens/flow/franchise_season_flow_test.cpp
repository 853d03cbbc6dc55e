#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scene_table.h"
#include "flow/game_session.h"
#include "flow/scene_names.h"
#include "league/core/league_file.h"
#include "league/franchise/season_driver.h"
#include "league/save/save_system.h"
#include "support/app_on_disk.h"
#include "support/save_test_league.h"
#include "support/screen_day.h"
#include "support/screen_franchise.h"

namespace pennantry {
namespace {

using State = FranchiseManager::FranchiseState;

// A new franchise in save slot 1 of a data folder of its own, in the app
// with every scene of the game, opened on the hub.
class SeasonThroughTheScreens : public ::testing::Test, protected screen_test::AppOnDisk {
protected:
    // This seed's user team reaches the post-season and is knocked out there.
    static constexpr uint64_t kSeed = 5;

    SeasonThroughTheScreens() : AppOnDisk(kSeed)
    {
        pny.saveNumber = 1;
        CreateNewFranchise(pny, *pny.teams.at(9));
        RegisterScenes(app, session);
        app.LoadSceneNow(scenes::kFranchiseHome);
        driver.Frames(1);
    }

    // What is wrong with the league after `days` days through the screens: the
    // post-season's games leave the day on the regular season's last.
    std::vector<std::string> Problems(int days)
    {
        return screen_franchise::DayProblems(pny, std::min(days, 20), days);
    }
};

TEST_F(SeasonThroughTheScreens, EveryDayFromTheHubBackToTheHubUntilTheOffseason)
{
    int days = 0;
    int postSeasonGames = 0;
    int notices = 0;
    int answers = 0;
    while (pny.franchiseManager.state != State::offSeason) {
        ASSERT_LT(days, 24) << "the season does not end";
        const bool postSeason = pny.franchiseManager.state == State::postSeason;
        screen_day::DayTaken taken;
        ASSERT_NO_THROW(taken = screen_day::PlayDay(driver)) << "day " << days + 1;
        ++days;
        postSeasonGames += postSeason ? 1 : 0;
        notices += taken.eliminationNotice ? 1 : 0;
        answers += taken.answered ? 1 : 0;
        EXPECT_EQ(Problems(days), std::vector<std::string>{}) << "after day " << days;
    }
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
    EXPECT_GE(days, 20);
    // The seed's season takes the whole way: the post-season and its notice, and questions answered.
    EXPECT_GT(postSeasonGames, 0);
    EXPECT_EQ(notices, 1);
    EXPECT_GT(answers, 10);
}

}  // namespace
}  // namespace pennantry
