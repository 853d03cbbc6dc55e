/*
 * Checks that the buttons of league setup and the league's settings stay in step. The fixture's
 * pny refers to the session's own league, so a test can set values before Open() and read what the
 * scene made of them afterwards. Pressed() reads the button state, and each test compares it with
 * the setting behind it, first for the starting choices, then for every button of a group, then
 * for the commissioner switch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "league/core/pennantry_settings.h"
#include "setup_fixture.h"

namespace pennantry::league_setup_test {
namespace {

using namespace league_setup;
using LeagueType = PennantrySettings::LeagueType;
using Difficulty = PennantrySettings::Difficulty;

// Whatever league was open before, setup starts on a mixed league of six
// innings at normal difficulty, commissioner mode off; the rest is kept.
TEST_F(LeagueSetup, StartsOnMixedSixInningsNormalWithCommissionerModeOff)
{
    // Each of the first four values differs from the one setup starts on, so a setting that was
    // not reset would be caught. Injuries and Music are set to show that opening leaves them
    // alone.
    pny.settings.leagueType = LeagueType::female;
    pny.settings.Innings = 9;
    pny.settings.difficulty = Difficulty::harder;
    pny.settings.commissionerMode = true;
    pny.settings.Injuries = true;
    pny.settings.Music = false;
    Open();
    EXPECT_EQ(pny.settings.leagueType, LeagueType::coed);
    EXPECT_EQ(pny.settings.Innings, 6);
    EXPECT_EQ(pny.settings.difficulty, Difficulty::normal);
    EXPECT_FALSE(pny.settings.commissionerMode);
    EXPECT_TRUE(pny.settings.Injuries);
    EXPECT_FALSE(pny.settings.Music);
    for (const char* path : {kCoed, kInnings6, kNormal}) {
        EXPECT_TRUE(Pressed(path)) << path;
    }
    for (const char* path : {kMale, kFemale, kInnings9, kEasy, kHard, kHarder, kCommissioner}) {
        EXPECT_FALSE(Pressed(path)) << path;
    }
    // The new league has no manager names yet, and Continue stays off without them.
    EXPECT_FALSE(driver.Interactable(kContinue));
}

// One button to press: group is an index into the test's groups table, and holds tells whether the
// settings carry this choice.
struct Choice {
    const char* path;
    size_t group;
    std::function<bool(const PennantrySettings&)> holds;
};

// Every press, on a new choice or on the one already made, leaves exactly
// that choice pressed in its group and in the settings.
TEST_F(LeagueSetup, EachChoiceKeepsExactlyOneButtonOfItsGroupPressed)
{
    const std::vector<std::vector<const char*>> groups = {
        {kCoed, kMale, kFemale}, {kInnings6, kInnings9}, {kEasy, kNormal, kHard, kHarder}};
    // The starting choice of each group comes last, so the first press always changes something:
    // from coed to male, female and back to coed. Put first, coed would already be pressed and its
    // change would go untested.
    const Choice choices[] = {
        {kMale, 0, [](const auto& s) { return s.leagueType == LeagueType::male; }},
        {kFemale, 0, [](const auto& s) { return s.leagueType == LeagueType::female; }},
        {kCoed, 0, [](const auto& s) { return s.leagueType == LeagueType::coed; }},
        {kInnings9, 1, [](const auto& s) { return s.Innings == 9; }},
        {kInnings6, 1, [](const auto& s) { return s.Innings == 6; }},
        {kEasy, 2, [](const auto& s) { return s.difficulty == Difficulty::easy; }},
        {kHard, 2, [](const auto& s) { return s.difficulty == Difficulty::hard; }},
        {kHarder, 2, [](const auto& s) { return s.difficulty == Difficulty::harder; }},
        {kNormal, 2, [](const auto& s) { return s.difficulty == Difficulty::normal; }},
    };
    Open();
    for (const Choice& choice : choices) {
        // The second press hits a button already pressed, which must stay pressed rather than
        // switch off.
        for (int press = 0; press < 2; ++press) {
            driver.Click(choice.path);
            EXPECT_TRUE(choice.holds(pny.settings)) << choice.path << " press " << press;
            for (const char* member : groups[choice.group]) {
                // This compares pointers, not text, so both tables must name their buttons through
                // the same constants.
                EXPECT_EQ(Pressed(member), member == choice.path) << choice.path << " press " << press << ": " << member;
            }
        }
    }
}

// Unlike the grouped choices, this button toggles: a second click switches it off again.
TEST_F(LeagueSetup, CommissionerSwitchSetsTheModeItShows)
{
    Open();
    driver.Click(kCommissioner);
    EXPECT_TRUE(Pressed(kCommissioner));
    EXPECT_TRUE(pny.settings.commissionerMode);
    driver.Click(kCommissioner);
    EXPECT_FALSE(Pressed(kCommissioner));
    EXPECT_FALSE(pny.settings.commissionerMode);
}

}  // namespace
}  // namespace pennantry::league_setup_test
