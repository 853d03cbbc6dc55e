/*
 * Derives skin tones and feature groups and reduces a player's saved indices to the layers a
 * portrait shows. It leaves the player unchanged and does not test hair, earring or necklace
 * indices against an upper bound.
 */
#include "league/player_portrait.h"

#include "league/player.h"

namespace pennantry {

int SkinToneFor(Gender gender, std::string_view country, int usRoll)
{
    const bool female = gender == Gender::female;
    if (country == "USA") {
        // Passed on unchecked, so keeping the roll to 0 or 1 is up to the caller.
        return usRoll;
    }
    if (country == "Japan" || country == "South Korea") {
        return female ? 3 : 2;
    }
    return female ? 2 : 3;
}

AppearanceGroup AppearanceGroupFor(int skinTone)
{
    switch (skinTone) {
    case 0:
        return AppearanceGroup::white;
    case 1:
        return AppearanceGroup::black;
    default:
        return AppearanceGroup::asianOrHispanic;
    }
}

PortraitLayers PortraitLayersOf(const Player& p)
{
    PortraitLayers layers;
    layers.female = p.gender == Gender::female;
    if (layers.female) {
        layers.head = p.headNumber == 1 || p.headNumber == 2 ? p.headNumber : 3;
    } else {
        // A head number of 0 or 9 becomes 4, so the result stays within 1 to 4.
        layers.head = p.headNumber >= 1 && p.headNumber <= 3 ? p.headNumber : 4;
        layers.facialHair = p.facialHairImgIndex >= 0 ? p.facialHairImgIndex : -1;
    }
    layers.skinTone = p.skinTone;
    layers.hairColor = p.hairColor;
    layers.hair = p.hairImgIndex;
    layers.earring = p.earingsImgIndex >= 0 ? p.earingsImgIndex : -1;
    // Exactly 1 means worn; -1, 0 and 2 alike leave it off.
    layers.eyeblack = p.eyeblackImgIndex == 1;
    layers.necklace = p.chainImgIndex >= 0 ? p.chainImgIndex : -1;
    return layers;
}

}  // namespace pennantry
