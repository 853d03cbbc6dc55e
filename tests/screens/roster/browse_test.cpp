/*
 * Walks through the roster screen: stepping between teams, opening cards, changing uniforms and
 * leaving again. The tests rely on the user's team being first in pny.teams, so a number of clicks
 * on the next button equals an index into that list. Ratings, injuries and tutorial settings are
 * put in place before Open, because the screen works out its contents as it opens. What may be
 * done on a card depends on whether the viewed team is the user's own.
 */
#include <gtest/gtest.h>

#include "league/core/pennantry.h"
#include "league/views/matchup_preview_view.h"
#include "roster_fixture.h"
#include "screens/common/player_display.h"
#include "screens/roster/roster_scene_manager.h"

namespace pennantry {
namespace {

using RosterBrowse = roster_test::RosterTest;

TEST_F(RosterBrowse, OpensOnTheUserTeamWithItsRanks)
{
    Open(scenes::kRoster);
    EXPECT_EQ(driver.ReadText(roster::kTeamName), user().location);
    EXPECT_EQ(driver.ReadText(roster::kCard(0) + "/Name"), Shown(user(), 0).lname);
    EXPECT_EQ(driver.ReadText(roster::kCard(14) + "/Name"), Shown(user(), 14).lname);
    EXPECT_EQ(driver.ReadText(roster::kOff), "OFF: " + RankText(RankIndex(pny.teamsSortedByOffense, &user())));
    EXPECT_EQ(driver.ReadText(roster::kPit), "PIT: " + RankText(RankIndex(pny.teamsSortedByPitching, &user())));
    EXPECT_FALSE(driver.Interactable(roster::kInjuries)) << "nobody is injured";
    EXPECT_TRUE(driver.Interactable(roster::kEditTeam));
}

TEST_F(RosterBrowse, TheRanksAreTodaysEvenWhenTheOverallRatingsWereNeverWorkedOut)
{
    // As a loaded league has them: no overall ratings yet.
    for (Team* team : pny.teams) {
        // With equal zeros in store, a ranking that trusted these fields could not tell the teams
        // apart. The screen has to work the ratings out first.
        team->OverallOffense = team->OverallDefense = team->OverallPitching = 0;
    }
    Team& best = *pny.teams[5];
    for (const PlayerPtr& p : best.players) {
        // Top marks for each player make this team the best offense, so exactly this team must
        // read 1st.
        p->hit = p->power = p->speed = p->defense = 10;
    }
    Open(scenes::kRoster);
    EXPECT_NE(driver.ReadText(roster::kOff), "OFF: 1st");
    // Five steps lead from index 0, the user's team, to index 5.
    for (int i = 0; i < 5; ++i) {
        driver.Click(roster::kNextTeam);
    }
    EXPECT_EQ(driver.ReadText(roster::kTeamName), best.location);
    EXPECT_EQ(driver.ReadText(roster::kOff), "OFF: 1st");
}

TEST_F(RosterBrowse, StepsThroughAllTeamsWrappingAtBothEnds)
{
    Open(scenes::kRoster);
    // The wrap checks below hold only if the user's team is at the front of the list.
    ASSERT_EQ(pny.teams.front(), &user());
    Team& last = *pny.teams.back();
    driver.Click(roster::kPreviousTeam);
    EXPECT_EQ(driver.ReadText(roster::kTeamName), last.location) << "back from the first is the 32nd";
    EXPECT_EQ(RosterSceneManager::Instance->currentTeam, &last);
    EXPECT_EQ(driver.ReadText(roster::kCard(0) + "/Name"), Shown(last, 0).lname);
    const auto* portrait = driver.Get(roster::kCard(0) + "/PlayerDisplay").GetComponent<PlayerDisplay>();
    EXPECT_EQ(portrait->team, &last) << "in its own uniform";
    driver.Click(roster::kNextTeam);
    EXPECT_EQ(driver.ReadText(roster::kTeamName), user().location) << "on from the 32nd is the first";
    driver.Click(roster::kNextTeam);
    EXPECT_EQ(driver.ReadText(roster::kTeamName), pny.teams[1]->location);
}

TEST_F(RosterBrowse, TheUniformButtonMovesTheViewedTeamOn)
{
    Open(scenes::kRoster);
    driver.Click(roster::kNextTeam);
    Team& other = *pny.teams[1];
    // Both indices are noted before the click, to show that the viewed team's uniform moves on
    // while the user's stays put.
    const int style = other.UniformIdx;
    const int mine = user().UniformIdx;
    driver.Click(roster::kNextUniform);
    EXPECT_EQ(other.UniformIdx, (style + 1) % (Team::MAX_UNI_IDX + 1));
    EXPECT_EQ(user().UniformIdx, mine);
}

TEST_F(RosterBrowse, AnotherTeamsPlayerCanBeLookedAtButNotTrainedOrResigned)
{
    Open(scenes::kRoster);
    driver.Click(roster::kNextTeam);
    Team& other = *pny.teams[1];
    OpenCard(2);
    EXPECT_EQ(driver.ReadText(roster::kPlayerName), Shown(other, 2).fname + " " + Shown(other, 2).lname);
    // Training and re-signing belong to the user's own players and trading to those of other
    // teams, so the same card flips these buttons once the view is back on the user's team.
    EXPECT_FALSE(driver.Interactable(roster::kTrain));
    EXPECT_FALSE(driver.Interactable(roster::kResign));
    EXPECT_TRUE(driver.Visible(roster::kTrade)) << "the trade entry shows for other teams";
    EXPECT_TRUE(driver.Interactable(roster::kTrade));
    driver.Click(roster::kPlayerBack);
    EXPECT_EQ(driver.ReadText(roster::kTeamName), other.location) << "back to the team being viewed";
    OpenCard(0);
    driver.Click(roster::kPlayerBack);
    driver.Click(roster::kPreviousTeam);
    OpenCard(0);
    EXPECT_FALSE(driver.Visible(roster::kTrade)) << "no trade for one's own player";
    EXPECT_TRUE(driver.Interactable(roster::kTrain));
}

TEST_F(RosterBrowse, TheWalkthroughsRosterStepShowsTheFirstCardAlone)
{
    pny.globalSettings.tutorialComplete = false;
    pny.globalSettings.tutorialState = TutorialState::roster;
    Open(scenes::kRoster);
    EXPECT_TRUE(driver.Visible(roster::kCard(0)));
    EXPECT_FALSE(driver.Visible(roster::kCard(1)));
    EXPECT_FALSE(driver.Visible(roster::kCard(14)));
    // tutorialState still says roster here; completing the tutorial alone must bring the other
    // cards back. The scene is opened again so that it reads the changed setting.
    pny.globalSettings.tutorialComplete = true;
    Open(scenes::kRoster);
    EXPECT_TRUE(driver.Visible(roster::kCard(14)));
}

TEST_F(RosterBrowse, BackLeadsToTheHub)
{
    Open(scenes::kRoster);
    driver.Click(roster::kBack);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
}

TEST_F(RosterBrowse, EscapeStepsBackOnePanelAtATime)
{
    using Key = engine::TestDriver::Key;
    // A rating of 4 under a potential of 6 leaves room for training, so clicking the row brings up
    // the prompt. A pitcher and a hitter keep this rating in different fields, hence the choice.
    Player& p = Shown(user(), 0);
    (p.IsPitcher() ? p.velo : p.hit) = 4;
    (p.IsPitcher() ? p.velo_potential : p.hit_potential) = 6;
    Open(scenes::kRoster);
    OpenCard(0);
    driver.Click(roster::kTrain);
    driver.Click(roster::kTrainingRow(1));
    // Four presses undo the path one level at a time: prompt, training card, player card, roster.
    // The last one leaves for the hub.
    driver.PressKey(Key::Escape);
    EXPECT_TRUE(driver.Visible(roster::kTrainingCard)) << "the prompt's Cancel first";
    driver.PressKey(Key::Escape);
    EXPECT_TRUE(driver.Visible(roster::kPlayerCard));
    driver.PressKey(Key::Escape);
    EXPECT_TRUE(driver.Visible(roster::kCard(0)));
    driver.PressKey(Key::Escape);
    // Gives the scene change a frame to take effect before the name is read.
    driver.Frames(1);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
}

}  // namespace
}  // namespace pennantry
