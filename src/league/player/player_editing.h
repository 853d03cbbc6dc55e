#pragma once

#include <array>
#include <string>

#include "league/player/player_enums.h"

namespace pennantry {

class Player;

// The player editor's rules on a player record: the look lists it steps
// through (each wraps within its catalogue, league/player/portrait_catalogue.h),
// country, age, handedness and the four ratings of the editor's rows, and
// the snapshot that Undo puts back.
namespace player_editing {

// Heads and skin tones offered: four of each for a man, three for a woman.
int HeadCount(const Player& p);
int SkinCount(const Player& p);
// The hair catalogue of the player's head: the black, brown, blond and red
// styles in a row.
int HairCatalogueSize(const Player& p);
int EarringCount(const Player& p);

// The player's place in each catalogue; a look he does not wear gives 0
// (for facial hair, the first blank entry).
int HairPosition(const Player& p);
int FacialHairPosition(const Player& p);
// Hair colour and style from a catalogue place.
void SetHairFromPosition(Player& p, int position);
// A man's facial-hair style from a place in his 48-entry catalogue; a blank
// entry (the last of each colour's run) means none. The colour is not stored:
// the beard is drawn in the hair's colour.
void SetFacialHairFromPosition(Player& p, int position);
bool IsBlankFacialHair(int position);

// One step on, wrapping. Each returns the new place.
int NextSkin(Player& p);
int NextHead(Player& p);
int NextHair(Player& p, int position);
int NextFacialHair(Player& p, int position);
int NextEarring(Player& p, int position);
int NextNecklace(Player& p, int position);
void ToggleEyeblack(Player& p);

// 1 "USA" ... 8 "South Korea"; any other i changes nothing (false).
bool SetCountry(Player& p, int i);
// The toggle (1 to 8) of a country, 0 for one not in the list.
int CountryIndex(const std::string& country);
// Age + 1, 35 coming round to 21.
void NextAge(Player& p);
void ToggleHandedness(Player& p);

// The editor's rating rows: a pitcher's stamina, velocity, control and
// movement, a hitter's hit, power, speed and defense, with their captions.
struct EditorRow {
    const char* caption;
    int Player::*rating;
    int Player::*potential;
};
const std::array<EditorRow, 4>& EditorRows(const Player& p);
// Row i (1 to 4) of the rating (or, with `current` false, its potential) up
// or down by one within 1 to 10; the grade is recomputed after any call.
void RaiseRating(Player& p, int row, bool current);
void LowerRating(Player& p, int row, bool current);

// Everything the editor can change, as it was when it opened: names,
// country, looks, age, handedness, ratings and potentials.
struct EditableFields {
    std::string fname, lname, country;
    int age = 0;
    int headNumber = 0, hairColor = 0, skinTone = 0;
    int hairImgIndex = -1, facialHairImgIndex = -1, earingsImgIndex = -1, eyeblackImgIndex = -1, chainImgIndex = -1;
    Handedness handedness = Handedness::right;
    int fv = 0;
    std::array<int, 16> ratings{};
};
EditableFields Capture(const Player& p);
// Puts every field back, the grade with them.
void Restore(Player& p, const EditableFields& fields);

}  // namespace player_editing
}  // namespace pennantry
