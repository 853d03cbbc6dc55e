/*
 * Plays one signing from the hub to the roster and back with the real scenes and a real save on
 * disk. The fixture makes the franchise and opens the hub; the test signs the first free agent,
 * cuts a player and draws a short signature. It then checks the league in memory, the roster's
 * cards and the save loaded back from slot 1.
 */
#include <gtest/gtest.h>

#include "app/scene_table.h"
#include "flow/scene_names.h"
#include "league/core/league_file.h"
#include "league/franchise/free_agents.h"
#include "league/franchise/season_driver.h"
#include "league/player/player_list.h"
#include "league/save/save_system.h"
#include "screens/free_agent/free_agent_scene.h"
#include "screens/roster/roster_scene.h"
#include "support/app_on_disk.h"
#include "support/save_test_league.h"

namespace pennantry {
namespace {

// The game with every scene, a new franchise kept in save slot 1 of a data
// folder of its own, opened on the hub.
class FreeAgentWalk : public ::testing::Test, protected screen_test::AppOnDisk {
protected:
    // The order matters: the slot is chosen before the franchise is created, and the scenes are
    // registered before the hub is loaded by name.
    FreeAgentWalk() : AppOnDisk(23)
    {
        pny.saveNumber = 1;
        CreateNewFranchise(pny, *pny.teams.at(6));
        RegisterScenes(app, session);
        app.LoadSceneNow(scenes::kFranchiseHome);
        driver.Frames(1);
    }
};

TEST_F(FreeAgentWalk, FromTheHubASigningWithACutIsSavedAndTheRosterShowsHim)
{
    // Sets bytes and payroll high so that neither stands in the way of the signing.
    pny.bytes.bytes = 70000;
    pny.userTeam->owner.payroll = 400;
    driver.Click("Canvas/FreeAgents");
    ASSERT_EQ(driver.SceneName(), scenes::kFreeAgent);
    // The reference stays good after the signing, because the player's object passes to the
    // roster. The price is taken now, while he is still a free agent.
    Player& signing = *pny.freeAgents.players.front();
    const int price = FreeAgents::GetBytesToSignPlayer(signing);

    driver.Click(free_agent::kCardButton(0));
    driver.Click(free_agent::kSign);
    driver.Click(free_agent::kCutCard(0));
    Player* released = nullptr;
    for (const PlayerPtr& p : pny.userTeam->players) {
        // Card 0 of the chooser is the first roster player in the signed player's category, so the
        // first match is kept. It has to be found before the cheque is confirmed, as he then
        // leaves the roster.
        if (released == nullptr && p->posCat == signing.posCat) {
            released = p.get();
        }
    }
    driver.Click(free_agent::kCutContinue);
    engine::Node& pad = driver.Get(free_agent::kPad);
    const engine::Point2 o = pad.WorldPosition();
    driver.PointerDown({o.x + 20, o.y + 60});
    driver.PointerMove({o.x + 200, o.y + 90});
    driver.PointerUp({o.x + 200, o.y + 90});
    driver.Click(free_agent::kConfirm);

    ASSERT_EQ(driver.SceneName(), scenes::kRoster);
    EXPECT_TRUE(Contains(pny.userTeam->players, &signing));
    EXPECT_EQ(pny.freeAgents.players.back().get(), released);
    EXPECT_EQ(pny.bytes.bytes, 70000 - price);
    // The signed player may land on any of the fifteen cards, so a match on one is enough.
    bool onACard = false;
    for (int k = 0; k < 15; ++k) {
        onACard = onACard || driver.ReadText(roster::kCard(k) + "/Name") == signing.lname;
    }
    EXPECT_TRUE(onACard);

    // The slot's save read into a league of its own equals the one left.
    GameSession reloaded;
    // The new session needs the league file's data in place before the save is loaded over it.
    LoadLeagueFile(reloaded.league());
    SaveSystem().LoadGame(reloaded.league(), "1", pny.currentSave);
    // An empty result means the two texts match; otherwise the failure shows where they first
    // part.
    EXPECT_EQ(save_test::FirstDifference(reloaded.league().GetSaveString(), pny.GetSaveString()), "");
    // The reloaded league has player objects of its own, so names are compared here instead of
    // addresses.
    EXPECT_EQ(reloaded.league().freeAgents.players.back()->lname, released->lname);

    driver.Click(roster::kBack);
    EXPECT_EQ(driver.SceneName(), scenes::kFranchiseHome);
}

}  // namespace
}  // namespace pennantry
