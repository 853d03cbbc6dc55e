/*
 * Checks what the post-game screen records, pays and shows once a user game is over. The tests
 * with a game build its result with FinishGame, adjust stats or milestones where needed, and then
 * open the scene, because opening is the step that records the game and pays the bytes. The
 * assertions read the panels through the driver and the balances in pny. Opening the scene a
 * second time, or with no finished game, must lead from the line score straight back to the hub.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/franchise/post_game.h"
#include "league/views/view_text.h"
#include "postgame_fixture.h"
#include "screens/common/load_bytes.h"

namespace pennantry {
namespace {

class PostGameResults : public postgame_test::PostGameTest {
protected:
    PostGameResults() { user = pny.userTeam; }
    // Dereferences the result without a check, so the player must already have a stats line in the
    // matchup.
    PlayerGameStats& Line(const PlayerPtr& p) { return *pny.matchup.GetPlayerGameStats(p.get()); }
    // Joins the slots from the highest index down to bit0, so the most significant digit comes
    // first. The reward test parses the string in base ten: 1, 2 and 8 in the three lowest slots
    // stand for 128.
    std::string Counter() const
    {
        std::string s;
        for (int j = LoadBytes::kSlots - 1; j >= 0; --j) {
            s += driver.ReadText(std::string(postgame::kBytes) + "/bit" + std::to_string(j));
        }
        return s;
    }

    Team* user = nullptr;
};

TEST_F(PostGameResults, EveryPitcherWhoPitchedHasHisRowAfterTheLineup)
{
    franchise_test::FinishGame(league, 4, 2);
    std::vector<PlayerPtr> pitchers = {StarterForDay(*user, league.fm.currentDay)};
    for (size_t i = 0; i < 3; ++i) {
        pny.matchup.AddInitRpStats(user->bullpen[i]);
        pitchers.push_back(user->bullpen[i]);
    }
    // 16 outs are five innings and one out, shown as 5.1, while 3 outs are shown as a plain 1.
    // pitchers[1] gets no numbers here and must still have his row.
    Line(pitchers[0]).outsRecorded = 16;
    Line(pitchers[0]).K = 4;
    Line(pitchers[2]).outsRecorded = 3;
    Line(pitchers[3]).outsRecorded = 3;
    Line(pitchers[3]).HR = 1;
    const PlayerPtr& leadoff = user->lineup[0];
    Line(leadoff).AB = 4;
    Line(leadoff).H = 2;
    Line(leadoff).HR = 1;
    Open(scenes::kPostGame);
    driver.Click(postgame::kBoxscoreContinue);

    ASSERT_TRUE(driver.Visible(postgame::kGameResults));
    EXPECT_FALSE(driver.Visible(postgame::kBoxscore));
    EXPECT_EQ(Result(0, "name"), ShortName(leadoff.get()));
    EXPECT_EQ(Result(0, "position"), leadoff->position);
    EXPECT_EQ(Result(0, "stats"), "2-4, 1 HR");
    // The nine hitters take rows 0 to 8, so pitcher i stands in row 9 + i and the fourth pitcher
    // ends the list at row 12.
    for (size_t i = 0; i < pitchers.size(); ++i) {
        EXPECT_EQ(Result(9 + static_cast<int>(i), "name"), ShortName(pitchers[i].get())) << "pitcher " << i;
    }
    // Without a home run the text stops after the separator, so the trailing comma and space
    // belong to the expected string.
    EXPECT_EQ(Result(9, "stats"), "5.1 IP, 0R, 4 K, 0 BB, 0 H, ");
    EXPECT_EQ(Result(12, "stats"), "1 IP, 0R, 0 K, 0 BB, 0 H, 1 HR");
    EXPECT_EQ(driver.Find(std::string(postgame::kResultRows) + "/row13"), nullptr);
    const float bar = driver.ReadFill(std::string(postgame::kResultRows) + "/row0/xp/Fill");
    EXPECT_GT(bar, 0.0f);
    EXPECT_LE(bar, 1.0f);
}

TEST_F(PostGameResults, TheRewardIsPaidAndShownAndTheCounterFollows)
{
    franchise_test::FinishGame(league, 4, 2);
    // Taken before Open, since opening the screen already pays the reward.
    const int bytes = pny.bytes.bytes;
    Open(scenes::kPostGame);
    // The multipliers of the team's meters as the screen recomputed them.
    const BytesReward expected = BytesRewardFor(user->morale.byteMult, user->fanbase.byteMult);
    EXPECT_EQ(driver.ReadText(postgame::kMoraleByteMult), expected.moraleMult);
    EXPECT_EQ(driver.ReadText(postgame::kFanbaseByteMult), expected.fanMult);
    EXPECT_EQ(driver.ReadText(postgame::kTotalBytesReward), std::to_string(expected.bytes));
    EXPECT_EQ(pny.bytes.bytes, bytes + expected.bytes);
    EXPECT_EQ(std::stoi(Counter()), pny.bytes.bytes);
}

TEST_F(PostGameResults, TheMilestonesOfTheGameTakeTheRightPaneWithTheirBytes)
{
    franchise_test::FinishGame(league, 4, 2);
    Open(scenes::kPostGame);
    EXPECT_EQ(driver.ReadText(postgame::kPaneTitle), "Team Info");
    EXPECT_TRUE(driver.Visible(postgame::kTeamInfo));
    EXPECT_FALSE(driver.Visible(postgame::kAchievements));

    // A second finished game on a new day gives the screen something it has not recorded yet. The
    // milestone has to be set before Open, which picks the pane.
    league.fm.currentDay += 1;
    franchise_test::FinishGame(league, 4, 2);
    pny.achievements.hitsPG_10 = 10;
    Open(scenes::kPostGame);
    EXPECT_EQ(driver.ReadText(postgame::kPaneTitle), "Achievements");
    EXPECT_TRUE(driver.Visible(postgame::kAchievements));
    EXPECT_FALSE(driver.Visible(postgame::kTeamInfo));
    const std::string row = std::string(postgame::kAchievementsLayout) + "/_achievement";
    EXPECT_EQ(driver.ReadText(row + "/text"), "10 hits in a game");
    EXPECT_EQ(driver.ReadText(row + "/bytes"), "128");
    EXPECT_EQ(driver.ReadText(postgame::kAchievementBytes), "128");
}

TEST_F(PostGameResults, EnteringAgainPaysNothingTwiceAndLeadsBackToTheHub)
{
    franchise_test::FinishGame(league, 4, 2);
    Open(scenes::kPostGame);
    // The first opening has recorded and paid, so these are the values the second must leave
    // alone. gm is a copy; a reference would change along with pny.GM and prove nothing.
    const int bytes = pny.bytes.bytes;
    const GeneralManager gm = pny.GM;
    const int wins = user->wins;

    Open(scenes::kPostGame);

    EXPECT_EQ(pny.bytes.bytes, bytes);
    EXPECT_EQ(pny.GM.gameResults, gm.gameResults);
    EXPECT_EQ(pny.GM.wins, gm.wins);
    EXPECT_EQ(user->wins, wins);
    EXPECT_NE(driver.ReadText(postgame::kNote), "");
    EXPECT_EQ(driver.ReadText(postgame::kTotalBytesReward), "");
    EXPECT_TRUE(driver.Visible(postgame::kBoxscore6)) << "the game's line score is still shown";
    driver.Click(postgame::kBoxscoreContinue);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
    EXPECT_EQ(league.fm.currentDay, 0) << "the day does not advance";
}

TEST_F(PostGameResults, WithoutAGameThereIsNothingToRecord)
{
    Open(scenes::kPostGame);
    EXPECT_NE(driver.ReadText(postgame::kNote), "");
    EXPECT_FALSE(driver.Visible(postgame::kBoxscore6));
    EXPECT_FALSE(driver.Visible(postgame::kBoxscore9));
    driver.Click(postgame::kBoxscoreContinue);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
}

class PostGameWithoutEventCard : public postgame_test::PostGameTest {
protected:
    PostGameWithoutEventCard() : PostGameTest(false) {}
};

TEST_F(PostGameWithoutEventCard, TheDayEndsOnTheHubWhileTheAppHasNoEventCard)
{
    franchise_test::FinishGame(league, 4, 2);
    Open(scenes::kPostGame);
    PageThrough();
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
    // Here the day was really finished, so it moves from 0 to 1; the repeated entry above leaves
    // it at 0.
    EXPECT_EQ(league.fm.currentDay, 1);
}

}  // namespace
}  // namespace pennantry
