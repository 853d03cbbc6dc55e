/*
 * Checks which sprites and materials a portrait shows for a given player and team. The fixture
 * builds one display on a canvas, and each test calls Init on it, often several times, then
 * compares sprite ids with those the art functions return for the same indices. What an earlier
 * Init left behind matters: some tests expect it to be kept, others expect it to be replaced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/free_agent_look.h"
#include "art/portrait_art.h"
#include "engine/scene/app.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "league/player/player.h"
#include "league/team/team.h"
#include "screens/common/player_display.h"

namespace {

using pennantry::Gender;
using pennantry::Player;

// Leaves one optional layer on, hair style 3. The blank value differs by layer: facial hair,
// earrings and chain use -1, while eyeblack uses 0 and is switched on by 1.
Player MakePlayer(Gender gender, int head)
{
    Player p;
    p.gender = gender;
    p.headNumber = head;
    p.skinTone = 1;
    p.hairColor = 2;
    p.hairImgIndex = 3;
    p.facialHairImgIndex = -1;
    p.earingsImgIndex = -1;
    p.eyeblackImgIndex = 0;
    p.chainImgIndex = -1;
    return p;
}

class PlayerDisplayTest : public ::testing::Test {
protected:
    PlayerDisplayTest()
    {
        display = pennantry::AddPlayerDisplay(*engine::ui::AddCanvas(app.scene().root(), "Canvas"), "Portrait",
                                              {0, 0, 128, 128});
    }
    std::string HatId() const { return display->hat->spriteId(); }
    std::string ShadowId() const { return display->hatShadow->spriteId(); }

    engine::App app;
    pennantry::PlayerDisplay* display = nullptr;
};

TEST_F(PlayerDisplayTest, CapFollowsGenderAndHeadShape)
{
    using pennantry::art::HatShape;
    struct Case {
        Gender gender;
        int head;
        HatShape hat;
    };
    // The cap depends on gender and head together: head 2 gives M2 on a man but F3 on a woman.
    // Male heads 1 and 4 share a cap, as do female heads 2 and 3.
    const Case cases[] = {{Gender::male, 1, HatShape::M14},   {Gender::male, 4, HatShape::M14},
                          {Gender::male, 2, HatShape::M2},    {Gender::male, 3, HatShape::M3},
                          {Gender::female, 1, HatShape::F12}, {Gender::female, 2, HatShape::F3},
                          {Gender::female, 3, HatShape::F3}};
    for (const Case& c : cases) {
        Player p = MakePlayer(c.gender, c.head);
        display->Init(nullptr, &p);
        EXPECT_EQ(HatId(), pennantry::art::HatSprite(c.hat)->id) << c.head;
        EXPECT_EQ(ShadowId(), pennantry::art::HatShadowSprite(c.hat)->id) << c.head;
    }
}

TEST_F(PlayerDisplayTest, UnknownHeadKeepsThePreviousCap)
{
    Player first = MakePlayer(Gender::male, 2);
    display->Init(nullptr, &first);
    const std::string before = HatId();
    // Head 4 has a cap for men but none for women, so this Init finds nothing to set and the M2
    // cap and shadow of the man before stay.
    Player odd = MakePlayer(Gender::female, 4);
    display->Init(nullptr, &odd);
    EXPECT_EQ(HatId(), before);
    EXPECT_EQ(ShadowId(), pennantry::art::HatShadowSprite(pennantry::art::HatShape::M2)->id);
}

TEST_F(PlayerDisplayTest, LayersFollowThePortraitIndices)
{
    // The expected ids below follow from these fields: head 2 and skin tone 1 pick the head, while
    // head 2, hair colour 2 and style 3 pick the hair. Earrings stay at -1 and must give the blank
    // sprite.
    Player p = MakePlayer(Gender::male, 2);
    p.facialHairImgIndex = 4;
    p.eyeblackImgIndex = 1;
    p.chainImgIndex = 2;
    display->Init(nullptr, &p);
    const std::string blank = pennantry::art::BlankSprite()->id;
    EXPECT_EQ(display->head->spriteId(), pennantry::art::HeadSprite(false, 2, 1)->id);
    EXPECT_EQ(display->hair->spriteId(), pennantry::art::HairSprite(false, 2, 2, 3)->id);
    EXPECT_EQ(display->facialhair->spriteId(), pennantry::art::FacialHairSprite(2, 2, 4)->id);
    EXPECT_EQ(display->eyeblack->spriteId(), pennantry::art::EyeblackSprite(false, 2)->id);
    EXPECT_EQ(display->necklace->spriteId(), pennantry::art::NecklaceSprite(2)->id);
    EXPECT_EQ(display->earings->spriteId(), blank);

    // Drawn on the same display, so the man's facial hair, eyeblack and chain must be blanked
    // again and not merely left unset.
    Player woman = MakePlayer(Gender::female, 3);
    woman.earingsImgIndex = 1;
    display->Init(nullptr, &woman);
    EXPECT_EQ(display->head->spriteId(), pennantry::art::HeadSprite(true, 3, 1)->id);
    EXPECT_EQ(display->earings->spriteId(), pennantry::art::EarringSprite(true, 3, 1)->id);
    EXPECT_EQ(display->facialhair->spriteId(), blank);
    EXPECT_EQ(display->eyeblack->spriteId(), blank);
    EXPECT_EQ(display->necklace->spriteId(), blank);
}

TEST_F(PlayerDisplayTest, FreshDisplayWithoutTeamShowsTheFreeAgentLook)
{
    Player p = MakePlayer(Gender::male, 1);
    display->Init(nullptr, &p);
    // Materials are compared by address: the display points at the shared free agent materials and
    // holds no copies of its own.
    EXPECT_EQ(display->hat->material, &pennantry::art::FreeAgentHat());
    EXPECT_EQ(display->jersey->material, &pennantry::art::FreeAgentJersey());
}

TEST_F(PlayerDisplayTest, ATeamIsKeptWhenLaterCallsPassNone)
{
    pennantry::Team team;
    team.editPrimary = {200, 20, 20, 255};
    team.editSecondary = {20, 20, 200, 255};
    team.editAlternate = {240, 240, 240, 255};
    team.UniformIdx = 1;
    Player p = MakePlayer(Gender::male, 1);
    display->Init(&team, &p);
    // The display points into the Team itself, so the Team has to stay alive and in place while it
    // is shown.
    EXPECT_EQ(display->hat->material, &team.Hat);
    EXPECT_EQ(display->jersey->material, &team.Uniform);
    // The team's colours were applied before drawing (style 1: jersey base S).
    ASSERT_TRUE(team.Uniform.GetColor("_TargetJerseyBase").has_value());
    EXPECT_EQ(*team.Uniform.GetColor("_TargetJerseyBase"), engine::Color::From(team.editSecondary));

    Player next = MakePlayer(Gender::female, 2);
    // A null team means "keep the last one". It gives the free agent look only on a display that
    // has not yet been given a team, as in the test above.
    display->Init(nullptr, &next);
    EXPECT_EQ(display->team, &team);
    EXPECT_EQ(display->hat->material, &team.Hat);
    EXPECT_EQ(display->player, &next);
}

}  // namespace
