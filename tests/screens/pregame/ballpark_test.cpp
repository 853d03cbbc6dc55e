/*
 * Steps through the ballparks on the pre-game screen and checks the name, picture and note shown
 * for each. The fixture opens the scene in its constructor, so a test starts on park 1 and moves
 * on only by clicking the next button. Expected values therefore depend on the number of clicks
 * made so far.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pregame_fixture.h"

namespace pennantry {
namespace {

class PreGameBallpark : public pregame_test::PreGameTest {
protected:
    PreGameBallpark() { Open(scenes::kPreGame); }
};

TEST_F(PreGameBallpark, OpensOnTheFirstParkAndCyclesThroughAllThirteen)
{
    EXPECT_EQ(driver.ReadText(pregame::kFieldName), "Marrowick Games Field");
    EXPECT_FALSE(driver.Visible(pregame::kDisclaimer));
    std::set<std::string> pictures = {driver.ReadSprite(pregame::kField)};
    struct Park {
        int number;
        const char* name;
        bool note;
    };
    // The parks with a note show it; the others hide the panel again.
    static constexpr Park kParks[] = {
        {2, "Initech Park", false},        {3, "The Brickyard", false},          {4, "Likely Rate Stadium", false},
        {5, "The Mega Dome", false},       {6, "The Hotdog Dome", false},        {7, "Bananas Foster Field", false},
        {8, "Rotanda Park", false},        {9, "Heron Point Yard", true},        {10, "*Highland Park", true},
        {11, "*The Cornfields", true},     {12, "Kaizoku Field", false},         {13, "Foundry Hill Grounds", true},
        {1, "Marrowick Field", false},
    };
    // The table is in click order: it begins with park 2 because park 1 is already open, and the
    // thirteenth click wraps round to park 1.
    for (const Park& park : kParks) {
        SCOPED_TRACE("ballpark " + std::to_string(park.number));
        driver.Click(pregame::kNextField);
        EXPECT_EQ(driver.ReadText(pregame::kFieldName), park.name);
        EXPECT_EQ(driver.Visible(pregame::kDisclaimer), park.note);
        pictures.insert(driver.ReadSprite(pregame::kField));
    }
    EXPECT_EQ(driver.ReadText(pregame::kDisclaimerText), "");
    // Fourteen sprites went in, one on opening and one after each click, so exactly one is a
    // repeat: park 1 seen again after the wrap.
    EXPECT_EQ(pictures.size(), 13u) << "each park has its own picture";
}

TEST_F(PreGameBallpark, TheNotesNameTheOutsideClubsAndTheCommunityArt)
{
    // Eight clicks from park 1 reach park 9. Two clicks past park 10 lead to park 12, which has no
    // note.
    for (int i = 0; i < 8; ++i) {
        driver.Click(pregame::kNextField);
    }
    EXPECT_EQ(driver.ReadText(pregame::kDisclaimerText), "Home of the Saltmarsh Herons");
    driver.Click(pregame::kNextField);
    EXPECT_EQ(driver.ReadText(pregame::kDisclaimerText), "*Stadium art created by Pennantry Community Member");
    driver.Click(pregame::kNextField);
    driver.Click(pregame::kNextField);
    EXPECT_FALSE(driver.Visible(pregame::kDisclaimer));
}

}  // namespace
}  // namespace pennantry
