/*
 * Checks what the player editor may change and when a change becomes lasting. Looks and ratings
 * are written to the player at once, while typed names wait for Save; Undo restores the player and
 * saves nothing. Rating changes need commissioner mode, which the tests set before opening the
 * editor. The save counter tells a real save from a mere return to the roster.
 */
#include <gtest/gtest.h>

#include "roster_fixture.h"

namespace pennantry {
namespace {

class RosterPlayerEditor : public roster_test::RosterTest {
protected:
    // The editor open on card k's player of the user team.
    Player& OpenEditor(int k)
    {
        Open(scenes::kRoster);
        OpenCard(k);
        driver.Click(roster::kEditPlayer);
        return Shown(user(), k);
    }
};

TEST_F(RosterPlayerEditor, WithoutCommissionerModeTheRatingsRestAndTheLooksStillChange)
{
    pny.settings.commissionerMode = false;
    Player& p = OpenEditor(0);
    EXPECT_TRUE(driver.Visible(roster::kEditPanel));
    EXPECT_FALSE(driver.Visible(Editor("incrA1")));
    EXPECT_FALSE(driver.Visible(Editor("dcrA4")));
    EXPECT_FALSE(driver.Interactable(Editor("currentButton")));
    EXPECT_FALSE(driver.Interactable(Editor("potentialButton")));
    const int age = p.age;
    driver.Click(Editor("IncreaseAge"));
    // Age goes round in a circle: 34 becomes 35, and 35 goes back to 21.
    EXPECT_EQ(p.age, age >= 35 ? 21 : age + 1);
    driver.Click(Editor("SK_BP"));
    EXPECT_EQ(p.country, "South Korea");
    const int head = p.headNumber;
    driver.Click(Editor("SetHead"));
    EXPECT_NE(p.headNumber, head);
}

TEST_F(RosterPlayerEditor, CommissionerModeRaisesARatingToTenAndNoFurther)
{
    pny.settings.commissionerMode = true;
    Player& hitter = Shown(user(), 0);
    ASSERT_FALSE(hitter.IsPitcher());
    hitter.hit = 9;
    OpenEditor(0);
    driver.Click(Editor("incrA1"));
    EXPECT_EQ(hitter.hit, 10);
    driver.Click(Editor("incrA1"));
    EXPECT_EQ(hitter.hit, 10);
    // The second click changed nothing, because 10 is the top of the scale; it also fills the bar
    // completely.
    EXPECT_EQ(driver.ReadText(Editor("rating")), "FV " + std::to_string(hitter.fv));
    EXPECT_FLOAT_EQ(driver.ReadFill(Editor("attr1cv/Fill")), 1.0f);
    // Switches the same buttons from current ratings to potentials, so dcrA2 now lowers
    // power_potential. It stops at 1: 6 becomes 5, but 1 stays 1.
    driver.Click(Editor("potentialButton"));
    const int potential = hitter.power_potential;
    driver.Click(Editor("dcrA2"));
    EXPECT_EQ(hitter.power_potential, potential > 1 ? potential - 1 : 1);
}

TEST_F(RosterPlayerEditor, NamesGoInOnlyAtSaveCleanedAndAnEmptyOneKeepsTheOld)
{
    Player& p = OpenEditor(2);
    const std::string first = p.fname;
    // Cleaning drops the comma and the bar and trims the outer spaces, leaving "Zedley". The
    // editor's label shows the cleaned name while the player still has the old one.
    ASSERT_TRUE(driver.TryReplaceText(Editor("lname"), "  Zed,|ley  "));
    EXPECT_NE(p.lname, "Zedley") << "nothing is written before Save";
    EXPECT_EQ(driver.ReadText(Editor("name")), "Zedley");
    // Nothing but spaces is left empty by the cleaning, so Save must keep the previous first name.
    ASSERT_TRUE(driver.TryReplaceText(Editor("fname"), "   "));
    const int saves = league.saves.Count("SaveGame");
    driver.Click(Editor("SavePlayerEdit"));
    EXPECT_EQ(p.lname, "Zedley");
    EXPECT_EQ(p.fname, first);
    EXPECT_EQ(league.saves.Count("SaveGame"), saves + 1);
    EXPECT_TRUE(driver.Visible(roster::kCard(2)));
    EXPECT_EQ(driver.ReadText(roster::kCard(2) + "/Name"), "Zedley");
}

TEST_F(RosterPlayerEditor, UndoPutsEverythingBackAndSavesNothing)
{
    pny.settings.commissionerMode = true;
    Player& p = OpenEditor(1);
    // A full copy, because p itself changes with the clicks below.
    const Player before = p;
    driver.TryReplaceText(Editor("lname"), "Other");
    for (const char* button : {"SetSkin", "SetHead", "SetHair", "SetEyeblack", "SetEarings", "SetNecklace",
                               "IncreaseAge", "ChangeHandedness", "CUB_BP", "incrA1", "dcrA3"}) {
        driver.Click(Editor(button));
    }
    // The result is ignored, as the test does not require this button to be clickable for the
    // player.
    driver.TryClick(Editor("SetFacialHair"));
    // Counted just before Undo, so that a save made by Undo itself would show.
    const int saves = league.saves.Count("SaveGame");
    driver.Click(Editor("UndoChanges"));
    EXPECT_EQ(p.lname, before.lname);
    EXPECT_EQ(p.skinTone, before.skinTone);
    EXPECT_EQ(p.headNumber, before.headNumber);
    EXPECT_EQ(p.hairColor, before.hairColor);
    EXPECT_EQ(p.hairImgIndex, before.hairImgIndex);
    EXPECT_EQ(p.facialHairImgIndex, before.facialHairImgIndex);
    EXPECT_EQ(p.eyeblackImgIndex, before.eyeblackImgIndex);
    EXPECT_EQ(p.earingsImgIndex, before.earingsImgIndex);
    EXPECT_EQ(p.chainImgIndex, before.chainImgIndex);
    EXPECT_EQ(p.age, before.age);
    EXPECT_EQ(p.handedness, before.handedness);
    EXPECT_EQ(p.country, before.country);
    EXPECT_EQ(p.hit, before.hit);
    EXPECT_EQ(p.speed, before.speed);
    EXPECT_EQ(p.fv, before.fv);
    EXPECT_EQ(league.saves.Count("SaveGame"), saves);

    // The editor opens on the card again, not on its last state.
    OpenCard(1);
    EXPECT_TRUE(driver.Visible(roster::kTrain));
    EXPECT_FALSE(driver.Visible(roster::kEditPanel));
}

TEST_F(RosterPlayerEditor, TheInjuredListIsReadOnly)
{
    PlayerPtr hurt = Injure(2);
    Open(scenes::kRoster);
    driver.Click(roster::kInjuries);
    OpenCard(0);
    EXPECT_FALSE(driver.Interactable(roster::kEditPlayer));
}

}  // namespace
}  // namespace pennantry
