#include <gtest/gtest.h>

#include "home_fixture.h"
#include "support/screenshot.h"

namespace pennantry::home_test {
namespace {

// The home page, then its slots: two leagues, one kept only by its backup,
// one that no longer loads, and an empty one.
TEST_F(HomeTest, ScreenshotOfTheHomePageAndAMixOfSlots)
{
    PutSave(1);
    PutSave(3, 2051);
    PutSave(4, 2049);
    std::filesystem::remove(folder.path() / "4_KP_2049.txt");
    folder.Put("5_KP_2048.txt", "this is not a league\n");
    folder.Put("BAK_5_KP_2048.txt", "nor is this\n");
    Open();
    screen_test::Screenshot shot;
    shot.Shoot(app, "home.png");
    EXPECT_GT(shot.Drawn({440, 272, 400, 400}), 1000);
    driver.Click(home::kContinue);
    driver.Click(home::Slot(5));
    ASSERT_EQ(driver.ReadText(home::SlotState(5)), "Damaged");
    shot.Shoot(app, "home_slots.png");
    EXPECT_GT(shot.Drawn({164, 80, 952, 440}), 2000);
    driver.Click(home::kSavesBack);
    driver.Click(home::kPrivacyButton);
    shot.Shoot(app, "home_privacy.png");
    EXPECT_GT(shot.Drawn({264, 180, 752, 300}), 500);
}

}  // namespace
}  // namespace pennantry::home_test
