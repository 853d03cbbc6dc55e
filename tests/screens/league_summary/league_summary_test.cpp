/*
 * Checks the league summary: the manager's statistics, the season's record and results, the
 * milestones, and the way back to the hub. The tests write straight into the league, then open the
 * scene and compare its texts and sprites with those values. The order matters, because the values
 * must be in place when the scene opens; a test that changes them again opens it again. Manager()
 * and Season() read labels by path, without clicking a tab first.
 */
#include <gtest/gtest.h>

#include <string>

#include "art/ui_sprites.h"
#include "flow/scene_names.h"
#include "screens/league_summary/league_summary_scene.h"
#include "support/screen_test.h"

namespace pennantry {
namespace {

namespace summary = league_summary;

class LeagueSummary : public screen_test::ScreenTest {
protected:
    LeagueSummary()
    {
        Register(scenes::kLeagueSummary, BuildLeagueSummaryScene);
        // The Back button leads to this scene, so it has to be registered for the test to see it
        // load.
        RegisterStandIns({scenes::kFranchiseHome});
    }
    std::string Manager(const char* label) { return driver.ReadText(std::string(summary::kManager) + "/" + label); }
    std::string Season(const char* label) { return driver.ReadText(std::string(summary::kSeason) + "/" + label); }
};

TEST_F(LeagueSummary, WinPercentageCountsSimulatedGamesAndRatesNeedAtBats)
{
    // One manager's record and the texts it should give. The counts from wins to homers are plain
    // inputs; losses are worked out in the loop.
    struct Case {
        const char* what;
        int wins, played, simmed, atbats, hits, walks, doubles, triples, homers;
        const char* win;
        const char* avg;
        const char* obp;
        const char* slg;
    };
    // In the second case, 10 wins over 10 + 6 games give 0.625, and 12 hits in 40 at-bats give
    // 0.300. For Slg, the 12 hits are 6 singles, 2 doubles, 1 triple and 3 homers: 6 + 4 + 3 + 12
    // = 25 bases, and 25 / 40 = 0.625. In the last case 1 / 16 is exactly 0.0625, a tie that must
    // round up to 0.063. Win % drops trailing zeros (0.5, 0.75), while the other rates keep three
    // decimals.
    const Case cases[] = {
        {"nothing managed yet", 0, 0, 0, 0, 0, 0, 0, 0, 0, "Win %: NA", "Avg: 0.000", "Obp: 0.000", "Slg: 0.000"},
        {"10 wins in 10 played and 6 simulated", 10, 10, 6, 40, 12, 4, 2, 1, 3, "Win %: 0.625", "Avg: 0.300",
         "Obp: 0.400", "Slg: 0.625"},
        {"only simulated games", 3, 0, 4, 0, 0, 0, 0, 0, 0, "Win %: 0.75", "Avg: 0.000", "Obp: 0.000", "Slg: 0.000"},
        {"one hit in sixteen at-bats", 1, 2, 0, 16, 1, 0, 0, 0, 0, "Win %: 0.5", "Avg: 0.063", "Obp: 0.063",
         "Slg: 0.063"},
    };
    for (const Case& c : cases) {
        // Adds the case's description to any failure below, since the checks themselves do not
        // name it.
        SCOPED_TRACE(c.what);
        GeneralManager& gm = pny.GM;
        gm.wins = c.wins;
        // Keeps wins and losses adding up to all games, simulated ones included: 10 + 6 - 10 = 6
        // losses in the second case.
        gm.losses = c.played + c.simmed - c.wins;
        gm.gamesPlayed = c.played;
        gm.simmedGames = c.simmed;
        gm.atbats = c.atbats;
        gm.hits = c.hits;
        gm.walks = c.walks;
        gm.doubles = c.doubles;
        gm.triples = c.triples;
        gm.homers = c.homers;
        Open(scenes::kLeagueSummary);
        EXPECT_EQ(Manager("managerWinPercentage"), c.win);
        EXPECT_EQ(Manager("managerAvg"), c.avg);
        EXPECT_EQ(Manager("managerObp"), c.obp);
        EXPECT_EQ(Manager("managerSlg"), c.slg);
        EXPECT_EQ(Manager("managerGS"), "Games Simmed: " + std::to_string(c.simmed));
    }
}

TEST_F(LeagueSummary, TheManagerTabIsTitledWithHisNameOrManagerWithoutOne)
{
    pny.GM.SetName("Robin", "Alvarez");
    Open(scenes::kLeagueSummary);
    EXPECT_EQ(Manager("managerName"), "Robin Alvarez");
    // A league made by the tool has no manager's name.
    pny.GM.SetName("", "");
    Open(scenes::kLeagueSummary);
    EXPECT_EQ(Manager("managerName"), "Manager");
}

TEST_F(LeagueSummary, OpensOnTheSeasonAndShowsOneTabAtATime)
{
    Open(scenes::kLeagueSummary);
    EXPECT_TRUE(driver.Visible(summary::kSeasonGO));
    EXPECT_FALSE(driver.Visible(summary::kManagerGO));
    EXPECT_FALSE(driver.Visible(summary::kAchievementsGO));
    EXPECT_EQ(driver.ReadSprite(summary::kSeasonTab), art::TabOnSprite()->id);
    struct Step {
        const char* tab;
        const char* shown;
    };
    // The milestones tab is clicked twice in a row to show that clicking the open tab keeps it
    // open. The last step returns to the season, so each panel is seen both appearing and going
    // away.
    for (const Step s : {Step{summary::kManagerTab, summary::kManagerGO},
                         Step{summary::kAchievementsTab, summary::kAchievementsGO},
                         Step{summary::kAchievementsTab, summary::kAchievementsGO},
                         Step{summary::kSeasonTab, summary::kSeasonGO}}) {
        driver.Click(s.tab);
        for (const char* panel : {summary::kSeasonGO, summary::kManagerGO, summary::kAchievementsGO}) {
            // Pointers are compared here, which works because the steps and the lists use the same
            // constants.
            EXPECT_EQ(driver.Visible(panel), panel == s.shown) << s.tab << " " << panel;
        }
        for (const char* tab : {summary::kSeasonTab, summary::kManagerTab, summary::kAchievementsTab}) {
            const auto& sprite = tab == s.tab ? art::TabOnSprite() : art::TabOffSprite();
            EXPECT_EQ(driver.ReadSprite(tab), sprite->id) << s.tab << " " << tab;
        }
    }
}

TEST_F(LeagueSummary, TheSeasonShowsTheTeamsRecordAndEveryGameResult)
{
    Team& user = *pny.userTeam;
    user.wins = 5;
    user.losses = 2;
    user.run_differential = 9;
    // Results are shown as stored, in rows numbered from 1. With two of them, the third row must
    // be hidden.
    pny.GM.gameResults = {"v ABC 5-3 D2 9i*", "@ DEF 1-4 D2 9i*"};
    Open(scenes::kLeagueSummary);
    EXPECT_EQ(Season("team"), user.location);
    EXPECT_EQ(Season("year"), std::to_string(league.fm.year));
    EXPECT_EQ(Season("record"), "5-2");
    EXPECT_EQ(Season("rundiff"), "Diff: 9");
    EXPECT_EQ(Season("bytesEarned"), "BE: " + std::to_string(pny.bytes.bytesEarned));
    const std::string results = summary::kResults;
    EXPECT_EQ(driver.ReadText(results + "/gameResult1"), "v ABC 5-3 D2 9i*");
    EXPECT_EQ(driver.ReadText(results + "/gameResult2"), "@ DEF 1-4 D2 9i*");
    EXPECT_FALSE(driver.Visible(results + "/gameResult3"));
    EXPECT_EQ(driver.ReadText(summary::kVersion), pny.globalSettings.buildString);
}

TEST_F(LeagueSummary, MilestonesShowTheirChecksAndReachedOnesUnlockHere)
{
    // Ten hits in a game: a milestone reached since the last check.
    pny.achievements.hitsPG_10 = 10;
    // Read before the scene opens, because the reward may be paid as soon as it does.
    const int before = pny.bytes.bytes;
    Open(scenes::kLeagueSummary);
    driver.Click(summary::kAchievementsTab);
    const std::string rows = summary::kAchievements;
    size_t i = 0;
    // The list is read after opening, so the flags already include what was unlocked by then. Row
    // numbers follow the list's order, and the pre-increment makes the first row achievement1.
    for (const auto& [title, unlocked] : pny.achievements.achievements) {
        const std::string row = rows + "/achievement" + std::to_string(++i);
        EXPECT_EQ(driver.ReadText(row + "/Text"), title);
        EXPECT_EQ(driver.ReadSprite(row + "/Image"), (unlocked ? art::CheckedSprite() : art::UncheckedSprite())->id);
    }
    // Reaching a milestone pays Bytes, so a higher balance shows that the unlock took place and
    // not merely that a check mark was drawn.
    EXPECT_GT(pny.bytes.bytes, before);
}

TEST_F(LeagueSummary, LeadsBackToTheHub)
{
    Open(scenes::kLeagueSummary);
    driver.Click(summary::kBack);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
}

}  // namespace
}  // namespace pennantry
