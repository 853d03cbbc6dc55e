#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "screens/team_select/first_start_fixture.h"
#include "support/screen_franchise.h"

namespace pennantry {
namespace {

namespace sf = screen_franchise;
using State = FranchiseManager::FranchiseState;
using Step = sf::Step;

// The game's first start in an empty data folder, every scene of the game,
// the home page open; everything after is done through the UI driver.
class TwoSeasonsThroughTheScreens : public first_start::FirstStart {
protected:
    TwoSeasonsThroughTheScreens() : FirstStart(3) {}

    // The files of slot 1 in the data folder, by name.
    std::vector<std::string> SlotFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("1_", 0) == 0 || name.rfind("BAK_1_", 0) == 0) {
                names.push_back(name);
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(TwoSeasonsThroughTheScreens, ANewLeagueTwoSeasonsAndItsSlotReadBack)
{
    const FranchiseManager& fm = pny.franchiseManager;
    int simmed = 0;
    int trips = 0;
    std::vector<State> states;
    auto after = [&](Step step) {
        const std::string when = "in " + std::to_string(fm.year) + " on day " + std::to_string(fm.currentDay);
        simmed += step == Step::day ? 1 : 0;
        trips += step == Step::sideTrip ? 1 : 0;
        if (step == Step::day || step == Step::sideTrip) {
            EXPECT_EQ(sf::DayProblems(pny, fm.currentDay, simmed), std::vector<std::string>{}) << when;
        } else {
            states.push_back(fm.state);
        }
        if (step == Step::newSeason) {
            EXPECT_EQ(fm.year, 2049);
            EXPECT_EQ(fm.currentDay, 0);
            EXPECT_EQ(SlotFiles(), (std::vector<std::string>{"1_QQ_2049.txt", "BAK_1_QQ_2049.txt"}));
            EXPECT_FALSE(pny.schedule.User_Schedule.empty());
        }
    };
    sf::TwoSeasons run;
    ASSERT_NO_THROW(run = sf::PlayTwoSeasons(driver, pny, "KP", "QQ", after));

    EXPECT_EQ(pny.GM.fname, "Ada");
    EXPECT_EQ(pny.settings.Innings, 9);
    EXPECT_EQ(pny.settings.difficulty, PennantrySettings::Difficulty::hard);
    EXPECT_EQ(pny.settings.leagueType, PennantrySettings::LeagueType::male);
    EXPECT_EQ(pny.userTeam->location_code, "QQ");
    EXPECT_TRUE(run.signedAFreeAgent);
    EXPECT_TRUE(run.traded);
    EXPECT_TRUE(run.trained);
    EXPECT_TRUE(run.upgraded);
    EXPECT_TRUE(run.resigned);
    EXPECT_GT(run.drafted, 0);
    EXPECT_EQ(trips, 6);
    EXPECT_GE(simmed, 22);
    // The offseason led to the draft, the draft to the roster fill, the prompt to a new season.
    EXPECT_EQ(states, (std::vector<State>{State::draft, State::rosterFill, State::regularSeason}));
    EXPECT_NE(Schedule::GetSaveString(pny.schedule.EVQ_Schedule), run.firstSchedule);
    // The slot read back from the home page is the league that was left.
    EXPECT_EQ(save_test::FirstDifference(pny.GetSaveString(), run.leftForTheHomePage), "");
    EXPECT_EQ(fm.year, 2049);
    EXPECT_EQ(fm.currentDay, 2);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
}

}  // namespace
}  // namespace pennantry
