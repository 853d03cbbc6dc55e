/*
 * Picks a skin tone from gender and country, maps a tone to a feature group, and turns a player's
 * saved indices into portrait layers. PortraitLayersOf settles the gender, the head and the blank
 * layers; FirstUndrawableIndex checks that result rather than the raw record, so an index that the
 * layers leave out cannot raise a fault. Nothing here changes the player.
 */
#include "league/player/player_portrait.h"

#include "league/player/player.h"
#include "league/player/portrait_catalogue.h"

namespace pennantry {

// Country names must match letter for letter, so an unlisted or empty name falls through to the
// last line, and `usRoll` is ignored outside the USA. A man from Japan gets 2, a man from an
// unlisted country 3.
int SkinToneFor(Gender gender, std::string_view country, int usRoll)
{
    const bool female = gender == Gender::female;
    if (country == "USA") {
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
    // Tones outside 0 to 3 land here too, so a stray 7 still gets a group.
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
        layers.head = p.headNumber >= 1 && p.headNumber <= 3 ? p.headNumber : 4;
        // Set for men alone: a woman keeps the default -1 even when her record holds a 5.
        layers.facialHair = p.facialHairImgIndex >= 0 ? p.facialHairImgIndex : -1;
    }
    layers.skinTone = p.skinTone;
    layers.hairColor = p.hairColor;
    // Copied as it stands, so a blank may be a negative number other than -1; test it with `>= 0`,
    // as the colour check below does.
    layers.hair = p.hairImgIndex;
    layers.earring = p.earingsImgIndex >= 0 ? p.earingsImgIndex : -1;
    layers.eyeblack = p.eyeblackImgIndex == 1;
    layers.necklace = p.chainImgIndex >= 0 ? p.chainImgIndex : -1;
    return layers;
}

std::optional<PortraitFault> FirstUndrawableIndex(const Player& p)
{
    const PortraitLayers l = PortraitLayersOf(p);
    // Negative indices pass because they are below the size. With 11 facial-hair styles, 10 passes
    // and 11 gives "11 is past the last facial-hair style (10)".
    auto past = [](const char* field, int index, int size, const char* what) -> std::optional<PortraitFault> {
        if (index < size) {
            return std::nullopt;
        }
        return PortraitFault{field, std::to_string(index) + " is past the last " + what + " (" +
                                        std::to_string(size - 1) + ")"};
    };
    const int hairStyles = l.female ? portrait::kFemaleHairStyles : portrait::kMaleHairStyles;
    const int earrings = l.female ? portrait::kFemaleEarrings : portrait::kMaleEarrings;
    if (auto f = past("hairImgIndex", l.hair, hairStyles, "hair style")) {
        return f;
    }
    if (auto f = past("facialHairImgIndex", l.facialHair, portrait::kFacialHairStyles, "facial-hair style")) {
        return f;
    }
    if (auto f = past("earingsImgIndex", l.earring, earrings, "earring")) {
        return f;
    }
    if (auto f = past("chainImgIndex", l.necklace, portrait::kNecklaces, "necklace")) {
        return f;
    }
    // The colour picks the hair and facial-hair lists, so it matters only when one is drawn.
    const bool coloured = l.hair >= 0 || l.facialHair >= 0;
    // A player with neither hair nor beard passes with colour 9; with hair style 0 the same colour
    // is a fault.
    if (coloured && (l.hairColor < 0 || l.hairColor >= portrait::kHairColors)) {
        return PortraitFault{"hairColor", std::to_string(l.hairColor) + " is outside 0 to " +
                                              std::to_string(portrait::kHairColors - 1)};
    }
    return std::nullopt;
}

}  // namespace pennantry
