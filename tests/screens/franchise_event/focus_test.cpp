#include <gtest/gtest.h>

#include <string>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "flow/scene_names.h"
#include "league/franchise/event_reward.h"
#include "league/franchise/season_driver.h"
#include "screens/franchise_event/franchise_event_scene.h"
#include "screens/franchise_home/franchise_home_scene.h"
#include "support/app_on_disk.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

namespace card = franchise_event;

// The card and the hub on a league kept in a data folder of its own, as the
// game keeps it: the focus changes reach the save system.
class CardOnDisk : public ::testing::Test, protected screen_test::AppOnDisk {
protected:
    CardOnDisk() : AppOnDisk(21)
    {
        pny.saveNumber = 2;
        CreateNewFranchise(pny, *pny.teams.at(5));
        // The post-game's day step: the day's save, then the card's reward opens.
        pny.franchiseManager.AdvanceDay();
        OpenEventReward(pny);
        app.RegisterScene(scenes::kFranchiseEvent, [this](engine::Scene& s) { BuildFranchiseEventScene(s, session); });
        app.RegisterScene(scenes::kFranchiseHome, [this](engine::Scene& s) { BuildFranchiseHomeScene(s, session); });
    }

    std::string SavedText() const { return engine::ReadFile(pny.currentSave); }
    void LoseAndRegainFocus()
    {
        app.SetFocus(false);
        app.SetFocus(true);
        driver.Frames(1);
    }
    // A right answer on the card: every hitter is rated 9 and every pitcher
    // too, so "Yes" is right and a comparison's players are equal.
    void AnswerRight()
    {
        for (const PlayerPtr& p : pny.userTeam->players) {
            p->hit = p->power = p->speed = p->defense = 9;
            p->velo = p->movement = p->control = p->stamina = 9;
            p->fv = p->fv_potential = 50;
        }
        engine::RulesRandom().Force("event.kind", {40});
        app.LoadSceneNow(scenes::kFranchiseEvent);
        driver.Frames(1);
        driver.Click(card::kButton1);
        ASSERT_EQ(driver.ReadText(card::kHeader), "Correct");
    }
};

TEST_F(CardOnDisk, LosingFocusRightAfterTheRewardLosesNothing)
{
    const int bytes = pny.bytes.bytes;
    AnswerRight();
    // The reward is saved as it is paid.
    EXPECT_EQ(save_test::FirstDifference(SavedText(), pny.GetSaveString()), "");
    LoseAndRegainFocus();
    EXPECT_EQ(pny.bytes.bytes, bytes + kEventRewardBytes);
    // The whole league was saved with the reward in it, and read back as it is.
    EXPECT_EQ(save_test::FirstDifference(SavedText(), pny.GetSaveString()), "");
    EXPECT_FALSE(EventRewardOpen(pny));
    // The card is still answered: its one button leaves it.
    EXPECT_FALSE(driver.Visible(card::kButton1));
    EXPECT_EQ(driver.ReadText(card::kAnswer2), "Continue");
    driver.Click(card::kButton2);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
    EXPECT_EQ(pny.bytes.bytes, bytes + kEventRewardBytes);
}

TEST_F(CardOnDisk, LeavingTheCardCopiesTheSaveOverItsBackup)
{
    const std::string saved = SavedText();
    const std::string backup = "BAK_" + pny.currentSave;
    engine::WriteFile(backup, "an older day");
    engine::RulesRandom().Force("event.kind", {0});
    app.LoadSceneNow(scenes::kFranchiseEvent);
    driver.Frames(1);
    driver.Click(card::kButton2);
    EXPECT_EQ(engine::ReadFile(backup), saved);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
}

TEST_F(CardOnDisk, LosingFocusOnTheHubAfterTheCardLosesNothing)
{
    const int bytes = pny.bytes.bytes;
    AnswerRight();
    driver.Click(card::kButton2);
    ASSERT_EQ(driver.SceneName(), scenes::kFranchiseHome);
    // The hub starts (and recomputes the team's payroll and meters).
    driver.Frames(1);
    const std::string before = pny.GetSaveString();
    const int day = pny.franchiseManager.currentDay;
    LoseAndRegainFocus();
    EXPECT_EQ(save_test::FirstDifference(pny.GetSaveString(), before), "");
    EXPECT_EQ(save_test::FirstDifference(SavedText(), before), "");
    EXPECT_EQ(pny.bytes.bytes, bytes + kEventRewardBytes);
    EXPECT_EQ(pny.franchiseManager.currentDay, day);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
}

}  // namespace
}  // namespace pennantry
