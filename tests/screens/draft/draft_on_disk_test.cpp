/*
 * Plays the draft against a real save slot on disk, so that what the screens did can be compared
 * with what a fresh league reads back. The fixture saves a new franchise, sets the draft state and
 * only then opens the hub, whose button must already read "Draft". One test drafts through to the
 * roster scene; the other stops after one pick and opens the same slot in a second app, with a
 * league and driver of its own.
 */
#include <gtest/gtest.h>

#include "app/scene_table.h"
#include "flow/scene_names.h"
#include "league/core/league_file.h"
#include "league/franchise/season_driver.h"
#include "league/player/player_list.h"
#include "league/save/save_system.h"
#include "league/team/roster_categories.h"
#include "screens/draft/draft_scene.h"
#include "screens/franchise_home/franchise_home_scene.h"
#include "support/app_on_disk.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

using State = FranchiseManager::FranchiseState;

// The game with every scene, a new franchise kept in save slot 1 of a data
// folder of its own, at the draft, opened on the hub.
class DraftOnDisk : public ::testing::Test, protected screen_test::AppOnDisk {
protected:
    DraftOnDisk() : AppOnDisk(31)
    {
        pny.saveNumber = 1;
        CreateNewFranchise(pny, *pny.teams.at(0));
        pny.franchiseManager.UpdateFranchiseState(State::draft);
        RegisterScenes(app, session);
        app.LoadSceneNow(scenes::kFranchiseHome);
        driver.Frames(1);
    }

    // Drafts the class's first prospect, choosing the first cut card.
    void DraftFirst()
    {
        driver.Click(draft::kCardButton(0));
        driver.Click(draft::kDraftPlayer);
        // The chooser comes up only when the pick needs a cut, so both kinds of pick pass through
        // here.
        if (driver.Visible(draft::kChooser)) {
            driver.Click(draft::kCutCard(0));
            driver.Click(draft::kCutContinue);
        }
    }
};

TEST_F(DraftOnDisk, FromTheHubTheDraftEndsSavedInRosterFillAndOpensTheRoster)
{
    ASSERT_EQ(driver.ReadText(franchise_home::kContinueCaption), "Draft");
    driver.Click(franchise_home::kContinue);
    driver.Frames(1);
    ASSERT_EQ(driver.SceneName(), scenes::kDraft);
    ASSERT_EQ(pny.draftFreeAgents.players.size(), 150u);
    for (int pick = 0; pick < 3; ++pick) {
        // Taken before the pick, because front() is another player once he is drafted. It has to
        // be the front, as DraftFirst taps card 0.
        Player& prospect = *pny.draftFreeAgents.players.front();
        DraftFirst();
        EXPECT_TRUE(Contains(pny.userTeam->players, &prospect)) << "pick " << pick;
    }
    ASSERT_TRUE(driver.Visible(draft::kResults));
    driver.Click(draft::kLeave);
    EXPECT_EQ(driver.SceneName(), scenes::kRoster);

    const auto reloaded = ReloadedSave();
    EXPECT_EQ(reloaded->league().franchiseManager.state, State::rosterFill);
    // Comparing the whole save text also catches a change made after the last save, which the
    // state alone would not show.
    EXPECT_EQ(save_test::FirstDifference(reloaded->league().GetSaveString(), pny.GetSaveString()), "");
}

TEST_F(DraftOnDisk, ALeagueReadBackMidDraftGoesOnAtTheSamePickWithTheSameClass)
{
    driver.Click(franchise_home::kContinue);
    driver.Frames(1);
    ASSERT_FALSE(pny.draftFreeAgents.players.empty());
    DraftFirst();
    const int index = pny.draftBoard.PickIndex();
    std::vector<std::string> names;
    // Kept as names in class order, because the second league has Player objects of its own and
    // pointers could not match.
    for (const PlayerPtr& p : pny.draftFreeAgents.players) {
        names.push_back(p->fname + " " + p->lname);
    }

    // The same slot read from disk into a league of its own, as after a restart.
    GameSession again{std::make_unique<SaveSystem>()};
    Pennantry& back = again.league();
    LoadLeagueFile(back);
    SaveSystem().LoadGame(back, "1", pny.currentSave);
    ASSERT_EQ(back.franchiseManager.state, State::draft);
    EXPECT_TRUE(back.draftFreeAgents.players.empty());  // the text does not hold the class
    engine::App app2;
    engine::TestDriver driver2(app2);
    RegisterScenes(app2, again);
    // The class is still empty here, so opening the room has to bring it back.
    app2.LoadSceneNow(scenes::kDraft);
    driver2.Frames(1);

    EXPECT_EQ(back.draftBoard.PickIndex(), index);
    // Round 1 has 32 picks and the user opens each round, so his second pick is 32 + 1 = 33
    // overall.
    EXPECT_EQ(driver2.ReadText(draft::kPickText), "Pick 1 (33 overall)");
    std::vector<std::string> namesBack;
    for (const PlayerPtr& p : back.draftFreeAgents.players) {
        namesBack.push_back(p->fname + " " + p->lname);
    }
    EXPECT_EQ(namesBack, names);
}

}  // namespace
}  // namespace pennantry
