#include <gtest/gtest.h>

#include "app/scene_table.h"
#include "home_fixture.h"
#include "league/core/pennantry.h"

namespace pennantry::home_test {
namespace {

TEST_F(HomeTest, EmptySlotOpensLeagueSetupInThatSlot)
{
    RegisterStandIns({scenes::kLeagueSetup});
    OpenSlots();
    driver.Click(home::Slot(3));
    EXPECT_EQ(driver.SceneName(), scenes::kLeagueSetup);
    EXPECT_EQ(pny().saveNumber, 3);
}

// A screen that is not in the game yet is never loaded, and the league in
// memory keeps its slot.
TEST_F(HomeTest, MissingScreensLeaveANoteAndTheSlotAlone)
{
    PutSave(2);
    OpenSlots();
    driver.Click(home::Slot(3));
    EXPECT_EQ(driver.SceneName(), scenes::kHome);
    EXPECT_EQ(driver.ReadText(home::kNote), "League setup is not in the game yet.");
    EXPECT_EQ(pny().saveNumber, 1);
    driver.Click(home::Slot(2));
    EXPECT_EQ(driver.SceneName(), scenes::kHome);
    EXPECT_EQ(driver.ReadText(home::kNote), "The franchise hub is not in the game yet.");
    EXPECT_EQ(pny().saveNumber, 2);
    EXPECT_EQ(pny().currentSave, "2_KP_2048.txt");
}

TEST(HomeScene, IsTheGamesFirstScene)
{
    GameSession session;
    engine::App app;
    RegisterScenes(app, session);
    EXPECT_EQ(FirstScene(app), scenes::kHome);
}

}  // namespace
}  // namespace pennantry::home_test
