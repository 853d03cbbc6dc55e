/*
 * Tests the functions that edit a player in place: ratings, age, looks, country and handedness.
 * Ratings stop at their limits, while ages and looks wrap round to their first entry. The hair,
 * beard and jewellery steps take the current list position from the caller and return the new one,
 * so the caller has to carry it from call to call. Capture takes a copy of the editable fields
 * before an edit, and Restore writes it back.
 */
#include "league/player/player_editing.h"

#include <gtest/gtest.h>

#include "league/player/player.h"
#include "league/player/portrait_catalogue.h"
#include "support/sim_fixture.h"

namespace pennantry {
namespace {

namespace pe = player_editing;

// A rating is addressed by a row from 1 to 4, and the last argument picks the rating itself when
// true or its potential when false. For a hitter the rows are hit, power, speed and defense. Each
// call moves the value by one and stops at 1 or 10.
TEST(PlayerEditingTest, RatingsStayWithinOneToTenAndTheGradeFollows)
{
    PlayerPtr p = test::MakePlayer("LF");
    p->hit = 9;
    pe::RaiseRating(*p, 1, true);
    EXPECT_EQ(p->hit, 10);
    pe::RaiseRating(*p, 1, true);
    EXPECT_EQ(p->hit, 10) << "10 is the ceiling";
    p->speed = 1;
    pe::LowerRating(*p, 3, true);
    EXPECT_EQ(p->speed, 1) << "1 is the floor";
    p->defense_potential = 2;
    pe::RaiseRating(*p, 4, false);
    EXPECT_EQ(p->defense_potential, 3);
    // Above its potential is allowed.
    p->power = 5;
    p->power_potential = 5;
    pe::RaiseRating(*p, 2, true);
    EXPECT_EQ(p->power, 6);

    PlayerPtr q = test::MakePlayer("SP");
    q->stamina = 4;
    pe::RaiseRating(*q, 1, true);
    EXPECT_EQ(q->stamina, 5) << "a pitcher's first row is stamina";
    // Read after the stamina raise, which may itself have changed the grade, so the check below
    // sees the effect of row 7 alone.
    const int fv = q->fv;
    pe::RaiseRating(*q, 7, true);
    EXPECT_EQ(q->fv, fv) << "a row outside 1 to 4 changes nothing";
}

// The cycle covers the ages 21 to 35, the same range that player generation draws from: 35 is
// followed by 21, not 36.
TEST(PlayerEditingTest, AgeComesRoundFrom35To21)
{
    PlayerPtr p = test::MakePlayer("C");
    p->age = 34;
    const int expected[] = {35, 21, 22};
    for (int age : expected) {
        pe::NextAge(*p);
        EXPECT_EQ(p->age, age);
    }
}

TEST(PlayerEditingTest, EveryLookListWraps)
{
    PlayerPtr woman = test::MakePlayer("SS");
    woman->gender = Gender::female;
    woman->headNumber = 1;
    for (int head : {2, 3, 1}) {
        pe::NextHead(*woman);
        EXPECT_EQ(woman->headNumber, head);
    }
    woman->skinTone = 3;  // a tone the generator gives, past the three offered
    // Tone 3 has no successor in the offered list of 0 to 2, so stepping on from it starts again
    // at 0.
    EXPECT_EQ(pe::NextSkin(*woman), 0);

    PlayerPtr man = test::MakePlayer("SS");
    man->gender = Gender::male;
    man->headNumber = 1;
    for (int head : {2, 3, 4, 1}) {
        pe::NextHead(*man);
        EXPECT_EQ(man->headNumber, head);
    }
    // Hair is offered as one flat list over colours and styles. SetHairFromPosition splits a
    // position into the two fields and HairPosition joins them again, so the last entry must
    // survive the round trip.
    const int last = pe::HairCatalogueSize(*man) - 1;
    pe::SetHairFromPosition(*man, last);
    EXPECT_EQ(man->hairColor, 3);
    EXPECT_EQ(man->hairImgIndex, portrait::kMaleHairStyles - 1);
    EXPECT_EQ(pe::HairPosition(*man), last);
    EXPECT_EQ(pe::NextHair(*man, last), 0);
    EXPECT_EQ(man->hairColor, 0);
    EXPECT_EQ(man->hairImgIndex, 0);
    // The beard list has 48 entries, four runs of 11 styles and one blank, so 47 is the last one
    // and wraps to 0.
    EXPECT_EQ(pe::NextFacialHair(*man, 47), 0);
    EXPECT_EQ(pe::NextEarring(*man, pe::EarringCount(*man) - 1), 0);
    EXPECT_EQ(pe::NextNecklace(*man, portrait::kNecklaces - 1), 0);
    EXPECT_EQ(man->chainImgIndex, 0);
}

// Within a run of twelve, positions 0 to 10 are styles and 11 is the blank, stored as style -1.
// Colour 1 with style 4 sits at 12 + 4 = 16, and the step from 11 to 12 gives style 0 of the next
// run.
TEST(PlayerEditingTest, ABlankFacialHairEntryMeansNone)
{
    PlayerPtr p = test::MakePlayer("RF");
    p->gender = Gender::male;
    p->hairColor = 1;
    p->facialHairImgIndex = 4;
    EXPECT_EQ(pe::FacialHairPosition(*p), 12 + 4) << "after the black run and its blank";
    // The step starts from the position passed in, here 10, and not from the 16 the player stands
    // at.
    EXPECT_EQ(pe::NextFacialHair(*p, 10), 11);
    EXPECT_EQ(p->facialHairImgIndex, -1);
    EXPECT_EQ(pe::FacialHairPosition(*p), 11);
    pe::NextFacialHair(*p, 11);
    EXPECT_EQ(p->facialHairImgIndex, 0);
}

TEST(PlayerEditingTest, CountriesAndHandedness)
{
    PlayerPtr p = test::MakePlayer("CF");
    EXPECT_TRUE(pe::SetCountry(*p, 8));
    EXPECT_EQ(p->country, "South Korea");
    EXPECT_EQ(pe::CountryIndex("South Korea"), 8);
    // The list ends at index 8. Index 9 is refused with false and the country stays as it was.
    EXPECT_FALSE(pe::SetCountry(*p, 9));
    EXPECT_EQ(p->country, "South Korea");
    // An unknown name gives 0, the same answer as the first country, so the result alone does not
    // tell whether the name was found.
    EXPECT_EQ(pe::CountryIndex("Canada"), 0);
    p->handedness = Handedness::right;
    pe::ToggleHandedness(*p);
    EXPECT_EQ(p->handedness, Handedness::left);
}

TEST(PlayerEditingTest, RestorePutsEveryEditableFieldBack)
{
    PlayerPtr p = test::MakePlayer("SP", "Ada", "Quill");
    p->gender = Gender::male;
    p->headNumber = 2;
    // Has to be taken before the first edit, since Restore knows no other state than the one
    // handed to it.
    const pe::EditableFields before = pe::Capture(*p);
    const int fv = p->fv;
    p->fname = "Bob";
    p->lname = "Stone";
    pe::SetCountry(*p, 6);
    pe::NextHead(*p);
    pe::NextSkin(*p);
    pe::NextHair(*p, 3);
    pe::NextFacialHair(*p, 2);
    pe::NextEarring(*p, 0);
    pe::NextNecklace(*p, 0);
    pe::ToggleEyeblack(*p);
    pe::NextAge(*p);
    pe::ToggleHandedness(*p);
    // Raising the ratings while lowering the potentials moves both sets of numbers, except where
    // one is already at its limit.
    for (int row = 1; row <= 4; ++row) {
        pe::RaiseRating(*p, row, true);
        pe::LowerRating(*p, row, false);
    }
    pe::Restore(*p, before);
    const pe::EditableFields after = pe::Capture(*p);
    EXPECT_EQ(after.fname, "Ada");
    EXPECT_EQ(after.lname, "Quill");
    EXPECT_EQ(after.country, before.country);
    EXPECT_EQ(after.headNumber, 2);
    EXPECT_EQ(after.skinTone, before.skinTone);
    EXPECT_EQ(after.hairColor, before.hairColor);
    EXPECT_EQ(after.hairImgIndex, before.hairImgIndex);
    EXPECT_EQ(after.facialHairImgIndex, before.facialHairImgIndex);
    EXPECT_EQ(after.earingsImgIndex, before.earingsImgIndex);
    EXPECT_EQ(after.chainImgIndex, before.chainImgIndex);
    EXPECT_EQ(after.eyeblackImgIndex, before.eyeblackImgIndex);
    EXPECT_EQ(after.age, before.age);
    EXPECT_EQ(after.handedness, before.handedness);
    EXPECT_EQ(after.ratings, before.ratings);
    // The grade follows from the ratings, so putting them back has to bring it back as well.
    EXPECT_EQ(p->fv, fv);
}

}  // namespace
}  // namespace pennantry
