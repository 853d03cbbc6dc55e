#include <gtest/gtest.h>

#include <string>

#include "setup_fixture.h"

namespace pennantry::league_setup_test {
namespace {

using namespace league_setup;
using Key = engine::TestDriver::Key;

struct NameCase {
    const char* first;
    const char* last;
    bool usable;
};

// Continue is usable exactly while both names hold a character that shows.
TEST_F(LeagueSetup, ContinueIsUsableOnlyWhileBothNamesShowSomething)
{
    const NameCase cases[] = {
        {"", "", false},
        {"A", "", false},
        {"", "B", false},
        {"   ", "Lane", false},
        {"Ada", "\xE2\x80\x8B\xE2\x80\x8D", false},  // zero-width space and joiner
        {"Ada", "\xC2\xA0", false},                  // a no-break space
        {",|", "Lane", false},
        {"A", "B", true},
        {" Ada ", "Lane", true},
    };
    Open();
    for (const NameCase& c : cases) {
        ASSERT_TRUE(driver.TryReplaceText(kFname, c.first, false));
        ASSERT_TRUE(driver.TryReplaceText(kLname, c.last, false));
        driver.Frames(1);
        EXPECT_EQ(driver.Interactable(kContinue), c.usable) << '"' << c.first << "\" \"" << c.last << '"';
    }
    // Erasing a name turns Continue off again by the next frame.
    ASSERT_TRUE(driver.TryReplaceText(kLname, "", false));
    driver.Frames(1);
    EXPECT_FALSE(driver.Interactable(kContinue));
}

TEST_F(LeagueSetup, EnterLeavesForTeamSelectionOnlyWithBothNames)
{
    Open();
    ASSERT_TRUE(driver.TryType(kFname, "Ada", true));
    EXPECT_EQ(driver.SceneName(), scenes::kLeagueSetup);
    ASSERT_TRUE(driver.TryType(kLname, "   ", true));
    EXPECT_EQ(driver.SceneName(), scenes::kLeagueSetup);
    ASSERT_TRUE(driver.TryReplaceText(kLname, "Lane", true));
    EXPECT_EQ(driver.SceneName(), scenes::kTeamSelect);
}

// What the save cannot hold never reaches the manager profile.
TEST_F(LeagueSetup, NamesReachTheManagerWithoutCommasBarsOrLineBreaks)
{
    Open();
    ASSERT_TRUE(driver.TryType(kFname, "  Mc,Gee|\nJr ", false));
    driver.PressKey(Key::Tab);
    ASSERT_TRUE(driver.TryType(kLname, "O'Neil\r\n|Lane,", false));
    driver.Click(kContinue);
    EXPECT_EQ(driver.SceneName(), scenes::kTeamSelect);
    EXPECT_EQ(pny.GM.fname, "McGeeJr");
    EXPECT_EQ(pny.GM.lname, "O'NeilLane");
}

TEST_F(LeagueSetup, TabMovesFromTheFirstNameToTheLastAndEscapeGoesHome)
{
    Open();
    ASSERT_TRUE(driver.TryType(kFname, "Ada", false));
    driver.PressKey(Key::Tab);
    driver.PressKey(Key::Tab);  // from the last back to the first
    driver.PressKey(Key::Tab);
    app.QueueInput({engine::InputEvent::Kind::Text, {}, "Lane"});
    driver.Frames(1);
    EXPECT_EQ(driver.ReadText(kFname), "Ada");
    EXPECT_EQ(driver.ReadText(kLname), "Lane");
    // The first Escape ends the edit (and gives the field its text of before); the next goes back.
    driver.PressKey(Key::Escape);
    EXPECT_EQ(driver.SceneName(), scenes::kLeagueSetup);
    driver.PressKey(Key::Escape);
    EXPECT_EQ(driver.SceneName(), scenes::kHome);
}

}  // namespace
}  // namespace pennantry::league_setup_test
