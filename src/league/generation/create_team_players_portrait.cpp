// The portrait roll of a new player: head, skin tone and the feature rolls of
// the six appearance groups, each drawn in the order its group lists them.
#include "engine/core/random.h"
#include "league/generation/create_team_players.h"
#include "league/player/player_portrait.h"
#include "league/player/portrait_catalogue.h"

namespace pennantry {

namespace {

// Cosmetic draws: the looks stream, never the rules.
int Roll(int a, int b, std::string_view draw) { return engine::LooksRandom().RangeInclusive(a, b, draw); }

// A uniform entry of a list of `size`.
int Entry(int size, std::string_view draw) { return engine::LooksRandom().Range(0, size, draw); }

}  // namespace

// Sets the head first, then the skin tone, then derives the appearance group from the tone and
// passes the player to one of six feature rolls. The player's gender must already be set, as it
// picks the head range and the branch, and the head must be set before the feature rolls because
// some of them read it.
bool CreateTeamPlayers::SetPlayerImage(Player& p, std::string_view country)
{
    const bool female = p.gender == Gender::female;
    p.headNumber = Roll(1, female ? portrait::kFemaleHeads : portrait::kMaleHeads, "portrait.head");
    // The draw is spent for "USA" alone; any other country passes 0 and leaves the looks stream
    // where it was.
    const int usRoll = country == "USA" ? Roll(0, 1, "portrait.skin") : 0;
    p.skinTone = SkinToneFor(p.gender, country, usRoll);
    const AppearanceGroup group = AppearanceGroupFor(p.skinTone);
    if (female) {
        if (group == AppearanceGroup::white) {
            RollWhiteFemaleFeatures(p);
        } else if (group == AppearanceGroup::black) {
            RollBlackFemaleFeatures(p);
        } else {
            RollAsianOrHispanicFemaleFeatures(p);
        }
        // The female rolls have no sideburns draw, so the answer is fixed.
        return false;
    }
    if (group == AppearanceGroup::white) {
        return RollWhiteFeatures(p);
    }
    if (group == AppearanceGroup::black) {
        return RollBlackFeatures(p);
    }
    return RollAsianOrHispanicFeatures(p);
}

namespace {

// What the male rolls share once they are drawn: the hair style, then the
// necklace, then the earring, each layer present only on its roll of 1.
void FinishMale(Player& p, int eyeblack, int necklace, int earring)
{
    // The hair style is drawn for every male player, the necklace and earring styles just when
    // their layer is present, so this step spends one to three draws.
    p.hairImgIndex = Entry(portrait::kMaleHairStyles, "portrait.hair_style");
    p.eyeblackImgIndex = eyeblack == 1 ? 1 : 0;
    // The callers roll 0 to 9 for necklace and earring, so each appears about once in ten. An
    // index of -1 means the layer is absent.
    p.chainImgIndex = necklace == 1 ? Entry(portrait::kNecklaces, "portrait.necklace_style") : -1;
    p.earingsImgIndex = earring == 1 ? Entry(portrait::kMaleEarrings, "portrait.earring_style") : -1;
}

// The female earring (on a roll of 0) and necklace (on a roll of 1), in this order.
void FinishFemale(Player& p, int necklace, int earring)
{
    // The callers roll 0 or 1 for the earring, so half the players wear one, while the necklace
    // stays at one in ten. Swapping these two lines would swap their style draws.
    p.earingsImgIndex = earring == 0 ? Entry(portrait::kFemaleEarrings, "portrait.earring_style") : -1;
    p.chainImgIndex = necklace == 1 ? Entry(portrait::kNecklaces, "portrait.necklace_style") : -1;
}

}  // namespace

// Makes all seven draws before using any. Each has its own statement, which fixes the order; as
// arguments of one call, their order would be unspecified in C++.
bool CreateTeamPlayers::RollWhiteFeatures(Player& p)
{
    const int colour = Roll(0, 3, "portrait.hair_color");
    const int beard = Roll(0, 6, "portrait.beard");
    const int eyeblack = Roll(0, 3, "portrait.eyeblack");
    const int necklace = Roll(0, 9, "portrait.necklace");
    // Drawn even when there is no beard, so the beard roll does not shift the draws that follow.
    const int beardStyle = Roll(0, 8, "portrait.beard_style");
    const int sideburns = Roll(0, 1, "portrait.sideburns");
    const int earring = Roll(0, 9, "portrait.earring");
    p.hairColor = colour;
    // Six rolls in seven give a beard; 0 gives none.
    p.facialHairImgIndex = beard != 0 ? beardStyle : -1;
    FinishMale(p, eyeblack, necklace, earring);
    return sideburns == 0;
}

bool CreateTeamPlayers::RollBlackFeatures(Player& p)
{
    const int beard = Roll(0, 3, "portrait.beard");
    const int eyeblack = Roll(0, 3, "portrait.eyeblack");
    const int necklace = Roll(0, 9, "portrait.necklace");
    const int beardStyle = Roll(0, 8, "portrait.beard_style");
    const int sideburns = Roll(0, 1, "portrait.sideburns");
    const int earring = Roll(0, 9, "portrait.earring");
    // The hair colour is fixed in this group and costs no draw.
    p.hairColor = 0;
    // Head 1 takes a beard less often: only on rolls 2 and 3.
    const bool bearded = p.headNumber == 1 ? beard >= 2 : beard >= 1;
    // Half the players with head 1 get a beard, and three in four of the others.
    p.facialHairImgIndex = bearded ? beardStyle : -1;
    FinishMale(p, eyeblack, necklace, earring);
    return sideburns == 0;
}

// Takes its draws in another order than the other male groups, with sideburns second and colour
// last. Aligning the orders would change the portraits a given stream produces.
bool CreateTeamPlayers::RollAsianOrHispanicFeatures(Player& p)
{
    const int beard = Roll(0, 3, "portrait.beard");
    const int sideburns = Roll(0, 1, "portrait.sideburns");
    const int eyeblack = Roll(0, 3, "portrait.eyeblack");
    const int necklace = Roll(0, 9, "portrait.necklace");
    const int earring = Roll(0, 9, "portrait.earring");
    const int beardStyle = Roll(0, 9, "portrait.beard_style");
    const int colour = Roll(0, 1, "portrait.hair_color");
    p.hairColor = colour;
    p.facialHairImgIndex = beard != 0 ? beardStyle : -1;
    FinishMale(p, eyeblack, necklace, earring);
    // A roll of 1 means sideburns here, where the other two male groups use 0.
    return sideburns == 1;
}

void CreateTeamPlayers::RollWhiteFemaleFeatures(Player& p)
{
    const int eyeblack = Roll(0, 1, "portrait.eyeblack");
    const int necklace = Roll(0, 9, "portrait.necklace");
    const int earring = Roll(0, 1, "portrait.earring");
    const int colour = Roll(0, 3, "portrait.hair_color");
    p.hairColor = colour;
    p.facialHairImgIndex = -1;
    if (eyeblack == 0) {
        p.eyeblackImgIndex = 1;
    } else if (p.headNumber != 1) {
        p.eyeblackImgIndex = 0;
    }
    // Drawn after the colour, over the whole female style list; the other two female groups draw
    // the style among their first rolls, from 0 to 8.
    p.hairImgIndex = Entry(portrait::kFemaleHairStyles, "portrait.hair_style");
    FinishFemale(p, necklace, earring);
}

void CreateTeamPlayers::RollBlackFemaleFeatures(Player& p)
{
    const int eyeblack = Roll(0, 1, "portrait.eyeblack");
    const int necklace = Roll(0, 9, "portrait.necklace");
    const int earring = Roll(0, 1, "portrait.earring");
    const int style = Roll(0, 8, "portrait.hair_style");
    p.hairColor = 0;
    p.facialHairImgIndex = -1;
    // A roll of 0 puts eyeblack on, so half the players have it, against one in four among the
    // men.
    p.eyeblackImgIndex = eyeblack == 0 ? 1 : 0;
    p.hairImgIndex = style;
    FinishFemale(p, necklace, earring);
}

void CreateTeamPlayers::RollAsianOrHispanicFemaleFeatures(Player& p)
{
    const int eyeblack = Roll(0, 1, "portrait.eyeblack");
    const int necklace = Roll(0, 9, "portrait.necklace");
    const int earring = Roll(0, 1, "portrait.earring");
    const int style = Roll(0, 8, "portrait.hair_style");
    // The colour is drawn after the style, and both come before the accessory styles in
    // FinishFemale.
    const int colour = Roll(0, 1, "portrait.hair_color");
    p.hairColor = colour;
    p.facialHairImgIndex = -1;
    if (eyeblack == 0) {
        p.eyeblackImgIndex = 1;
    }
    p.hairImgIndex = style;
    FinishFemale(p, necklace, earring);
}

}  // namespace pennantry
