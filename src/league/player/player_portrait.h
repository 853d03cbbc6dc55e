#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "league/player/player_enums.h"

namespace pennantry {

class Player;

// The appearance group a skin tone selects for the feature rolls.
enum class AppearanceGroup { white, black, asianOrHispanic };

// The skin tone of a new player of `country`: a US player's is the rolled
// `usRoll` (0 or 1); Japan and South Korea give 2 for a man and 3 for a woman,
// every other country the reverse.
int SkinToneFor(Gender gender, std::string_view country, int usRoll);
// Tone 0 white, 1 black, 2 and 3 Asian or Hispanic.
AppearanceGroup AppearanceGroupFor(int skinTone);

// Which catalogue entry each layer of a player's portrait shows, read from the
// saved indices alone (league/portrait_catalogue.h gives the list sizes).
// The portrait widget draws exactly this; -1 means the layer is blank.
struct PortraitLayers {
    bool female = false;
    // Head shape of the lists used, 1-based: a man's outside 1 to 3 draws head
    // 4, a woman's outside 1 and 2 head 3.
    int head = 1;
    // Entry of the head list.
    int skinTone = 0;
    // Colour list of the hair and facial hair (0 black, 1 brown, 2 blond, 3 red).
    int hairColor = 0;
    int hair = -1;
    // Men only.
    int facialHair = -1;
    int earring = -1;
    bool eyeblack = false;
    int necklace = -1;
};
PortraitLayers PortraitLayersOf(const Player& p);

// A saved portrait index that the portrait widget has no drawing for.
struct PortraitFault {
    const char* field = nullptr;  // as the save names it ("hairImgIndex")
    std::string problem;
};
// The first of a player's indices past the catalogue that PortraitLayersOf
// picks for it, so that a save never hands the widget a portrait it cannot
// draw. Negative indices are blank layers, and an unused field (a woman's
// facial hair, the colour of a player without hair) draws nothing. The skin
// tone is not checked here.
std::optional<PortraitFault> FirstUndrawableIndex(const Player& p);

}  // namespace pennantry
