/*
 * Tests a portrait from its roll to its layers. SkinToneFor and AppearanceGroupFor are plain
 * lookups, SetPlayerImage rolls the saved indices from the looks stream, and PortraitLayersOf
 * turns those indices into what is drawn. A saved index of -1 means an empty layer, except that
 * eye black is drawn for 1 alone, so 0 means none there too. Tests that need a certain outcome
 * force the named rolls first and then roll the player.
 */
#include "league/player/player_portrait.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/random.h"
#include "league/generation/create_team_players.h"
#include "league/player/portrait_catalogue.h"
#include "support/test_league.h"

namespace pennantry {
namespace {

using testing::TestLeague;

// The roll matters for US players alone: a Cuban man with a roll of 1 still gets 3. Japan and
// South Korea give men 2 and women 3. The other countries here turn that round, and so does a name
// that is no country at all.
TEST(PlayerPortrait, SkinToneFollowsCountryAndGender)
{
    struct Case {
        Gender gender;
        const char* country;
        int usRoll;
        int tone;
    };
    const Case cases[] = {
        {Gender::male, "USA", 0, 0},        {Gender::male, "USA", 1, 1},        {Gender::female, "USA", 1, 1},
        {Gender::male, "Japan", 0, 2},      {Gender::female, "Japan", 0, 3},    {Gender::male, "South Korea", 0, 2},
        {Gender::female, "South Korea", 0, 3}, {Gender::male, "Mexico", 0, 3}, {Gender::female, "Mexico", 0, 2},
        {Gender::male, "Cuba", 1, 3},       {Gender::female, "Atlantis", 0, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SkinToneFor(c.gender, c.country, c.usRoll), c.tone) << c.country;
    }
    EXPECT_EQ(AppearanceGroupFor(0), AppearanceGroup::white);
    EXPECT_EQ(AppearanceGroupFor(1), AppearanceGroup::black);
    // Tones 2 and 3 share one group because both occur for Asian and for Hispanic players. The
    // group cannot tell the two apart.
    EXPECT_EQ(AppearanceGroupFor(2), AppearanceGroup::asianOrHispanic);
    EXPECT_EQ(AppearanceGroupFor(3), AppearanceGroup::asianOrHispanic);
}

// Every rolled index lies inside the catalogue it indexes.
void ExpectInsideCatalogues(const Player& p)
{
    const bool female = p.gender == Gender::female;
    // Heads count from 1, so their upper bound is included. The other catalogues count from 0 and
    // their size is already out of range. Layers that may be empty start at -1.
    EXPECT_GE(p.headNumber, 1);
    EXPECT_LE(p.headNumber, female ? portrait::kFemaleHeads : portrait::kMaleHeads);
    EXPECT_GE(p.skinTone, 0);
    EXPECT_LT(p.skinTone, portrait::kSkinTones);
    EXPECT_GE(p.hairColor, 0);
    EXPECT_LT(p.hairColor, portrait::kHairColors);
    EXPECT_GE(p.hairImgIndex, 0);
    EXPECT_LT(p.hairImgIndex, female ? portrait::kFemaleHairStyles : portrait::kMaleHairStyles);
    EXPECT_GE(p.facialHairImgIndex, -1);
    EXPECT_LT(p.facialHairImgIndex, portrait::kFacialHairStyles);
    EXPECT_GE(p.earingsImgIndex, -1);
    EXPECT_LT(p.earingsImgIndex, female ? portrait::kFemaleEarrings : portrait::kMaleEarrings);
    EXPECT_GE(p.chainImgIndex, -1);
    EXPECT_LT(p.chainImgIndex, portrait::kNecklaces);
    EXPECT_GE(p.eyeblackImgIndex, -1);
    EXPECT_LE(p.eyeblackImgIndex, 1);
    if (female) {
        EXPECT_EQ(p.facialHairImgIndex, -1);
    }
}

class PortraitRolls : public ::testing::Test {
protected:
    // A bare player of that gender, portrait rolled for `country`.
    Player Rolled(Gender g, const char* country, bool* sideburns = nullptr)
    {
        // The player carries nothing but the gender. The country goes in as an argument and is not
        // stored by this helper.
        Player p;
        p.gender = g;
        // Whether the man has sideburns comes back as the return value, so it is handed on
        // separately from the player.
        const bool s = league.generator().SetPlayerImage(p, country);
        if (sideburns != nullptr) {
            *sideburns = s;
        }
        return p;
    }

    engine::ScopedStreams streams{77};
    TestLeague league;
};

TEST_F(PortraitRolls, GeneratedPlayersGetTheSkinOfTheirCountryAndIndicesInsideTheCatalogues)
{
    // Many rounds, so that the less common looks turn up and have their indices checked too.
    for (int i = 0; i < 60; ++i) {
        league.generator().CreateOpponentRoster(*league.pny.teams.front());
        for (const auto& p : league.pny.teams.front()->players) {
            ExpectInsideCatalogues(*p);
            const bool female = p->gender == Gender::female;
            if (p->country == "USA") {
                EXPECT_LE(p->skinTone, 1);
            } else if (p->country == "Japan" || p->country == "South Korea") {
                EXPECT_EQ(p->skinTone, female ? 3 : 2);
            } else {
                // This branch takes all the remaining countries, where the tones are the reverse
                // of the Asian ones: 2 for women and 3 for men.
                EXPECT_EQ(p->skinTone, female ? 2 : 3);
            }
        }
    }
}

// Looks have a stream of their own so that a change to portraits cannot shift the rolls that
// decide ratings or games. A woman and a man from different groups are rolled because they take
// different paths.
TEST_F(PortraitRolls, PortraitsDrawOnlyTheLooksStream)
{
    const engine::Random rulesBefore = engine::RulesRandom();
    Rolled(Gender::male, "USA");
    Rolled(Gender::female, "Cuba");
    // Drawing a number advances the stream, so the saved state is copied and the copy is asked for
    // its next number. If a portrait had drawn from the rules stream, the live one would be
    // further along and give another number.
    engine::Random rulesCopy = rulesBefore;
    EXPECT_EQ(engine::RulesRandom().NextU32(), rulesCopy.NextU32());
}

TEST_F(PortraitRolls, AWhiteManWithoutBeardOrJewelleryKeepsThoseLayersEmpty)
{
    auto& looks = engine::LooksRandom();
    looks.Force("portrait.skin", {0});
    looks.Force("portrait.beard", {0});
    looks.Force("portrait.eyeblack", {2});
    looks.Force("portrait.necklace", {0});
    looks.Force("portrait.earring", {5});
    looks.Force("portrait.hair_color", {3});
    const Player p = Rolled(Gender::male, "USA");
    EXPECT_EQ(p.skinTone, 0);
    EXPECT_EQ(p.hairColor, 3);
    EXPECT_EQ(p.facialHairImgIndex, -1);
    EXPECT_EQ(p.chainImgIndex, -1);
    EXPECT_EQ(p.earingsImgIndex, -1);
    // The index is 0 here and not -1 as for the other empty layers, yet the layer below is still
    // off.
    EXPECT_EQ(p.eyeblackImgIndex, 0);
    const PortraitLayers layers = PortraitLayersOf(p);
    EXPECT_EQ(layers.facialHair, -1);
    EXPECT_EQ(layers.necklace, -1);
    EXPECT_EQ(layers.earring, -1);
    EXPECT_FALSE(layers.eyeblack);
}

// A roll of 1 is what tells the heads apart: it leaves head 1 without a beard but gives one to
// head 2. Rolls of 2 and 3 give a beard on head 1 as well, and a roll of 0 gives none on head 4.
TEST_F(PortraitRolls, TheBeardRollOfABlackManDependsOnHisHead)
{
    struct Case {
        int head;
        int beard;
        bool bearded;
    };
    for (const Case& c : {Case{1, 1, false}, Case{1, 2, true}, Case{1, 3, true}, Case{2, 1, true}, Case{4, 0, false},
                          Case{3, 3, true}}) {
        auto& looks = engine::LooksRandom();
        looks.Force("portrait.head", {static_cast<double>(c.head)});
        looks.Force("portrait.skin", {1});
        looks.Force("portrait.beard", {static_cast<double>(c.beard)});
        // Style 7 is forced in every case, also where no beard comes. A clean-shaven man must
        // still end with -1 and not with the style.
        looks.Force("portrait.beard_style", {7});
        const Player p = Rolled(Gender::male, "USA");
        // Black men get hair colour 0, so no roll for the colour is forced here.
        EXPECT_EQ(p.hairColor, 0);
        EXPECT_EQ(p.facialHairImgIndex, c.bearded ? 7 : -1) << "head " << c.head << " beard " << c.beard;
    }
}

// White men get sideburns on a roll of 0, Asian and Hispanic men on a roll of 1. The skin roll is
// forced once, because the men from Mexico and Japan do not draw it.
TEST_F(PortraitRolls, SideburnsComeOnOppositeRollsForWhiteAndForAsianOrHispanicMen)
{
    bool sideburns = false;
    engine::LooksRandom().Force("portrait.skin", {0});
    engine::LooksRandom().Force("portrait.sideburns", {0});
    Rolled(Gender::male, "USA", &sideburns);
    EXPECT_TRUE(sideburns);
    engine::LooksRandom().Force("portrait.sideburns", {0});
    Rolled(Gender::male, "Mexico", &sideburns);
    EXPECT_FALSE(sideburns);
    engine::LooksRandom().Force("portrait.sideburns", {1});
    Rolled(Gender::male, "Japan", &sideburns);
    EXPECT_TRUE(sideburns);
}

TEST_F(PortraitRolls, JewelleryAndEyeBlackOfWomen)
{
    auto& looks = engine::LooksRandom();
    // Eye black and earring on a roll of 0, the necklace on a roll of 1.
    looks.Force("portrait.eyeblack", {0});
    looks.Force("portrait.earring", {0});
    looks.Force("portrait.necklace", {1});
    looks.Force("portrait.earring_style", {2});
    looks.Force("portrait.necklace_style", {4});
    Player p = Rolled(Gender::female, "Cuba");
    EXPECT_EQ(p.eyeblackImgIndex, 1);
    EXPECT_EQ(p.earingsImgIndex, 2);
    EXPECT_EQ(p.chainImgIndex, 4);
    // No hair colour was forced, so this holds the roll to the first two colours for a Hispanic
    // woman.
    EXPECT_LE(p.hairColor, 1);

    // Without: an Asian or Hispanic woman's eye-black index stays -1, a black
    // woman's is 0, a white woman's on head 1 stays -1 and else is 0.
    struct Case {
        const char* country;
        int skin;
        int head;
        int eyeblack;
    };
    for (const Case& c : {Case{"Cuba", 0, 2, -1}, Case{"USA", 1, 2, 0}, Case{"USA", 0, 1, -1}, Case{"USA", 0, 3, 0}}) {
        looks.Force("portrait.head", {static_cast<double>(c.head)});
        // Compared as a string_view, since == on two char pointers would compare addresses and not
        // the text.
        if (std::string_view(c.country) == "USA") {
            looks.Force("portrait.skin", {static_cast<double>(c.skin)});  // drawn for US players only
        }
        looks.Force("portrait.eyeblack", {1});
        looks.Force("portrait.earring", {1});
        looks.Force("portrait.necklace", {0});
        // Assigning a fresh player drops the jewellery and eye black of the one before, so nothing
        // carries over between cases.
        p = Rolled(Gender::female, c.country);
        EXPECT_EQ(p.eyeblackImgIndex, c.eyeblack) << c.country << " head " << c.head;
        EXPECT_EQ(p.earingsImgIndex, -1);
        EXPECT_EQ(p.chainImgIndex, -1);
        // Whether the saved index is -1 or 0, no eye black is drawn. The difference between the
        // cases shows in the saved field and not in the picture.
        EXPECT_FALSE(PortraitLayersOf(p).eyeblack);
    }
}

// The last head doubles as the default. For men 1 to 3 pass through and the rest becomes 4, so a 4
// stays 4 and a 0 or 9 turns into 4. Women have one head fewer, so 1 and 2 are their own and the
// rest becomes 3.
TEST(PortraitLayers, HeadShapesOutsideTheirRangeFallBackToTheLastHead)
{
    Player man;
    man.gender = Gender::male;
    for (int head : {1, 2, 3}) {
        man.headNumber = head;
        EXPECT_EQ(PortraitLayersOf(man).head, head);
    }
    for (int head : {0, 4, 9}) {
        man.headNumber = head;
        EXPECT_EQ(PortraitLayersOf(man).head, 4);
    }
    Player woman;
    woman.gender = Gender::female;
    woman.facialHairImgIndex = 3;  // never drawn on a woman
    for (int head : {0, 3, 4}) {
        woman.headNumber = head;
        EXPECT_EQ(PortraitLayersOf(woman).head, 3);
    }
    woman.headNumber = 2;
    EXPECT_EQ(PortraitLayersOf(woman).head, 2);
    EXPECT_EQ(PortraitLayersOf(woman).facialHair, -1);
}

TEST(PortraitLayers, TheLayersAreTheSavedIndices)
{
    Player p;
    p.gender = Gender::male;
    p.headNumber = 2;
    p.skinTone = 3;
    p.hairColor = 1;
    p.hairImgIndex = 6;
    p.facialHairImgIndex = 9;
    // For earrings 0 is the first real style and is drawn, unlike eye black, where 0 means none.
    p.earingsImgIndex = 0;
    p.eyeblackImgIndex = 1;
    p.chainImgIndex = 2;
    const PortraitLayers l = PortraitLayersOf(p);
    EXPECT_FALSE(l.female);
    EXPECT_EQ(l.head, 2);
    EXPECT_EQ(l.skinTone, 3);
    EXPECT_EQ(l.hairColor, 1);
    EXPECT_EQ(l.hair, 6);
    EXPECT_EQ(l.facialHair, 9);
    EXPECT_EQ(l.earring, 0);
    EXPECT_TRUE(l.eyeblack);
    EXPECT_EQ(l.necklace, 2);
}

}  // namespace
}  // namespace pennantry
