/*
 * Plays whole paths through the real scenes, from the hub to the roster and into training, the
 * player editor or a trade, and then reads the save back from disk. The fixture creates the
 * franchise before it registers the scenes and opens the hub, so every test starts there with a
 * league in place. After acting, a test calls `ReloadedSave` and compares that second league with
 * the running one, field by field for what it changed and, in most tests, as whole save strings.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/scene_table.h"
#include "flow/scene_names.h"
#include "league/economy/roster_prices.h"
#include "league/franchise/season_driver.h"
#include "league/franchise/trade.h"
#include "screens/roster/roster_scene.h"
#include "screens/roster/roster_scene_manager.h"
#include "screens/roster/trade_panel.h"
#include "support/app_on_disk.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

// The game with every scene, a new franchise kept in save slot 1 of a data
// folder of its own, opened on the hub.
class RosterWalk : public ::testing::Test, protected screen_test::AppOnDisk {
protected:
    RosterWalk() : AppOnDisk(11)
    {
        // The slot is set before the franchise is created, so it is already known when the new
        // league is set up.
        pny.saveNumber = 1;
        CreateNewFranchise(pny, *pny.teams.at(4));
        RegisterScenes(app, session);
        app.LoadSceneNow(scenes::kFranchiseHome);
        driver.Frames(1);
    }
};

TEST_F(RosterWalk, FromTheHubToAPlayerCardTrainedAndBackWithTheSaveHoldingIt)
{
    driver.Click("Canvas/Roster");
    ASSERT_EQ(driver.SceneName(), scenes::kRoster);
    // Nobody is injured in the new franchise, so the first player in the list is also the one on
    // card 0.
    Player& p = *pny.userTeam->players.front();
    // Room for a point in the first row, and the Bytes for it.
    int& rating = p.IsPitcher() ? p.velo : p.hit;
    (p.IsPitcher() ? p.velo_potential : p.hit_potential) = 10;
    rating = 5;
    // The 100 on top of the price has to remain afterwards, which tells a correct charge from a
    // balance simply emptied.
    pny.bytes.bytes = TrainingPrice(p.fv) + 100;
    // Taken before the training, so it stays the price at the grade he had when he was trained.
    const int price = TrainingPrice(p.fv);

    driver.Click(roster::kCardButton(0));
    driver.Click(roster::kTrain);
    driver.Click(roster::kTrainingRow(1));
    driver.Click(roster::kTrainingConfirm);
    ASSERT_EQ(driver.SceneName(), scenes::kRoster);
    EXPECT_EQ(rating, 6);
    EXPECT_EQ(pny.bytes.bytes, 100);

    auto reloaded = ReloadedSave();
    const Player& saved = *reloaded->league().userTeam->players.front();
    EXPECT_EQ(saved.lname, p.lname);
    EXPECT_EQ(p.IsPitcher() ? saved.velo : saved.hit, 6);
    EXPECT_EQ(reloaded->league().bytes.bytes, 100);
    EXPECT_EQ(reloaded->league().bytes.bytesSpent, pny.bytes.bytesSpent);
    EXPECT_GE(pny.bytes.bytesSpent, price);
    // Compares everything the save string holds, so a value lost on the way to disk shows up even
    // if no line above names it.
    EXPECT_EQ(save_test::FirstDifference(reloaded->league().GetSaveString(), pny.GetSaveString()), "");

    driver.Click(roster::kBack);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
}

TEST_F(RosterWalk, AFocusChangeInTheMiddleOfATrainingLosesNothing)
{
    driver.Click("Canvas/Roster");
    Player& p = *pny.userTeam->players.front();
    int& rating = p.IsPitcher() ? p.velo : p.hit;
    (p.IsPitcher() ? p.velo_potential : p.hit_potential) = 10;
    rating = 5;
    pny.bytes.bytes = TrainingPrice(p.fv);
    driver.Click(roster::kCardButton(0));
    driver.Click(roster::kTrain);
    driver.Click(roster::kTrainingRow(1));
    // Focus is lost and regained while the confirm prompt is open; the prompt must still be there
    // and charge the full price once.
    app.SetFocus(false);
    app.SetFocus(true);
    driver.Frames(1);
    driver.Click(roster::kTrainingConfirm);
    // Looked up again through the team, so the check reads the player the league holds now and not
    // the reference taken before the focus change.
    const Player& trained = *pny.userTeam->players.front();
    EXPECT_EQ(trained.IsPitcher() ? trained.velo : trained.hit, 6);
    EXPECT_EQ(pny.bytes.bytes, 0);
    auto reloaded = ReloadedSave();
    EXPECT_EQ(save_test::FirstDifference(reloaded->league().GetSaveString(), pny.GetSaveString()), "");
}

TEST_F(RosterWalk, ABlankFacialHairChosenInTheEditorIsStillNoneAfterAReload)
{
    driver.Click("Canvas/Roster");
    int k = 0;
    // Looks for a male player to edit; `at` throws if there is none, so the search cannot run past
    // the list.
    while (pny.userTeam->players.at(static_cast<size_t>(k))->gender != Gender::male) {
        ++k;
    }
    Player& p = *pny.userTeam->players.at(static_cast<size_t>(k));
    // Starts on a real style, so the -1 checked later must have come from the clicks.
    p.facialHairImgIndex = 3;
    driver.Click(roster::kCardButton(k));
    driver.Click(roster::kEditPlayer);
    // On to the blank that ends the colour's run.
    for (int i = 0; i < 12 && p.facialHairImgIndex != -1; ++i) {
        // Each click moves one style on. The limit of 12 stops the loop if no blank turns up, and
        // the assertion after it then fails.
        driver.Click(std::string(roster::kEditPanel) + "/SetFacialHair");
    }
    ASSERT_EQ(p.facialHairImgIndex, -1);
    driver.Click(std::string(roster::kEditPanel) + "/SavePlayerEdit");

    auto reloaded = ReloadedSave();
    const Player& saved = *reloaded->league().userTeam->players.at(static_cast<size_t>(k));
    EXPECT_EQ(saved.lname, p.lname);
    EXPECT_EQ(saved.facialHairImgIndex, -1);
}

TEST_F(RosterWalk, ATradeWithACpuTeamIsSwappedAndTheSaveHoldsIt)
{
    driver.Click("Canvas/Roster");
    driver.Click(roster::kNextTeam);
    Team& cpu = *RosterSceneManager::Instance->currentTeam;
    ASSERT_NE(&cpu, pny.userTeam);
    // The CPU team's first card, asked for at grade 40: the user's first candidate at 60 covers it.
    driver.Click(roster::kCardButton(0));
    driver.Click(roster::kTrade);
    PlayerPtr asked;
    // Repeats the rule for the cards, the first uninjured player, to find who is on card 0.
    for (const PlayerPtr& p : cpu.players) {
        if (!p->is_injured && !asked) {
            asked = p;
        }
    }
    asked->fv = asked->fv_potential = 40;
    PlayerPtr offered;
    // The first player of the same group in list order has to be the one on user card 0, as that
    // card is clicked below.
    for (const PlayerPtr& p : pny.userTeam->players) {
        if (!offered && SameTradeGroup(asked->position, p->position)) {
            offered = p;
        }
    }
    ASSERT_TRUE(offered);
    offered->fv = offered->fv_potential = 60;
    const std::string askedPos = asked->position, offeredPos = offered->position;
    driver.Click(roster::kTradeUserCardButton(0));
    driver.Click(roster::kTradeCpuPick(2));
    driver.Click(roster::kTradeOfferButton);
    ASSERT_EQ(driver.ReadText(roster::kTradeResultHeader), "Accepted!");
    driver.Click(roster::kTradeToRoster);
    EXPECT_EQ(driver.SceneName(), scenes::kRoster);

    auto reloaded = ReloadedSave();
    Pennantry& saved = reloaded->league();
    // The reloaded league has player objects of its own, so pointers from the running game cannot
    // match; first and last name together identify a player.
    auto named = [](const Team& t, const Player& p) {
        for (const PlayerPtr& q : t.players) {
            if (q->fname == p.fname && q->lname == p.lname) {
                return q;
            }
        }
        return PlayerPtr();
    };
    // Teams are matched by `ogLocCode` for the same reason. The double star goes from the iterator
    // to the list's pointer and on to the team.
    const Team& savedCpu = **std::find_if(saved.teams.begin(), saved.teams.end(),
                                          [&cpu](const auto& t) { return t->ogLocCode == cpu.ogLocCode; });
    const PlayerPtr nowOurs = named(*saved.userTeam, *asked);
    const PlayerPtr nowTheirs = named(savedCpu, *offered);
    ASSERT_TRUE(nowOurs);
    ASSERT_TRUE(nowTheirs);
    // Each player has taken the other's place in the line-up, so the positions are expected
    // crosswise.
    EXPECT_EQ(nowOurs->position, offeredPos);
    EXPECT_EQ(nowTheirs->position, askedPos);
    int userSeconds = 0;
    for (const DraftPickPtr& pick : saved.userTeam->picks) {
        // The user's own second-round pick and the one asked for make 1 + 1 = 2.
        userSeconds += pick->Round == 2 ? 1 : 0;
    }
    EXPECT_EQ(userSeconds, 2) << "the CPU team's second-round pick came along";
    EXPECT_EQ(save_test::FirstDifference(saved.GetSaveString(), pny.GetSaveString()), "");
}

}  // namespace
}  // namespace pennantry
