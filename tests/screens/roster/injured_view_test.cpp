/*
 * Follows the injured list from the roster screen into a player's card and back out. The injuries
 * button works as a toggle: the first click shows the user team's injured players, the second
 * restores the normal roster. While the list is up, a card number counts within the list and not
 * within the roster, and its players can only be looked at.
 */
#include <gtest/gtest.h>

#include "roster_fixture.h"
#include "screens/roster/roster_scene_manager.h"

namespace pennantry {
namespace {

using RosterInjured = roster_test::RosterTest;

TEST_F(RosterInjured, ACardOpensTheInjuredPlayerShownReadOnlyAndLeavingComesBackToTheUserTeam)
{
    PlayerPtr hurt = Injure(4);
    Open(scenes::kRoster);
    ASSERT_TRUE(driver.Interactable(roster::kInjuries));
    // Another team is being viewed when the injured list is asked for.
    driver.Click(roster::kNextTeam);
    driver.Click(roster::kInjuries);
    EXPECT_EQ(driver.ReadText(roster::kTeamName), user().location);
    // The injury was made with index 4, yet the player appears on card 0, being the only one in
    // the list.
    EXPECT_EQ(driver.ReadText(roster::kCard(0) + "/Name"), hurt->lname);
    EXPECT_FALSE(driver.Visible(roster::kCard(1)));
    EXPECT_FALSE(driver.Interactable(roster::kNextTeam));

    OpenCard(0);
    EXPECT_EQ(driver.ReadText(roster::kPlayerName), hurt->fname + " " + hurt->lname)
        << "the injured player, not the roster's card 0";
    EXPECT_FALSE(driver.Interactable(roster::kTrain));
    EXPECT_FALSE(driver.Interactable(roster::kResign));
    EXPECT_FALSE(driver.Visible(roster::kTrade));
    driver.Click(roster::kPlayerBack);
    EXPECT_EQ(driver.ReadText(roster::kCard(0) + "/Name"), hurt->lname) << "back to the injured list";

    driver.Click(roster::kInjuries);
    EXPECT_EQ(driver.ReadText(roster::kCard(0) + "/Name"), Shown(user(), 0).lname);
    EXPECT_TRUE(driver.Visible(roster::kCard(14)));
    EXPECT_EQ(RosterSceneManager::Instance->currentTeam, &user());
    // Card numbers refer to the roster again, and its players can be trained.
    OpenCard(4);
    EXPECT_EQ(driver.ReadText(roster::kPlayerName), Shown(user(), 4).fname + " " + Shown(user(), 4).lname);
    EXPECT_TRUE(driver.Interactable(roster::kTrain));
}

}  // namespace
}  // namespace pennantry
