/*
 * Applies the player editor's buttons directly to a player record and can put the record back
 * afterwards. Portrait choices run through flat lists in which colour and style are folded into
 * one position; the Next functions step that position, wrap at the end and write the result to the
 * player. Hair, facial hair, earring and necklace positions are held by the caller, who passes in
 * the last returned value. For undo, Capture must be called before the first edit and its result
 * given to Restore.
 */
#include "league/player/player_editing.h"

#include "league/player/player.h"
#include "league/player/portrait_catalogue.h"

namespace pennantry::player_editing {

namespace {

// Each colour's run has one extra slot at its end that stands for no facial hair.
constexpr int kFacialHairRun = portrait::kFacialHairStyles + 1;

bool Female(const Player& p) { return p.gender == Gender::female; }

int HairStyles(const Player& p) { return Female(p) ? portrait::kFemaleHairStyles : portrait::kMaleHairStyles; }

// Anything outside the list becomes 0; it is not reduced by modulo.
int Wrap(int value, int count) { return count > 0 && value >= 0 && value < count ? value : 0; }

// One place on; past the last (or from anywhere outside the list) back to the first.
int Step(int position, int count) { return position + 1 >= count || position + 1 < 0 ? 0 : position + 1; }

// Numbered from 1 by SetCountry and CountryIndex. The order differs from the generator's country
// table (Japan is 7 here and 1 there), so the two kinds of index must not be mixed.
constexpr const char* kCountries[] = {"USA",       "Puerto Rico", "Mexico", "Dominican Republic",
                                      "Venezuela", "Cuba",        "Japan",  "South Korea"};

// The sixteen rating fields in a fixed order, for the snapshot.
constexpr int Player::*kRatingFields[] = {
    &Player::hit,      &Player::hit_potential,      &Player::power,   &Player::power_potential,
    &Player::speed,    &Player::speed_potential,    &Player::defense, &Player::defense_potential,
    &Player::velo,     &Player::velo_potential,     &Player::control, &Player::control_potential,
    &Player::movement, &Player::movement_potential, &Player::stamina, &Player::stamina_potential};

}  // namespace

int HeadCount(const Player& p) { return Female(p) ? portrait::kFemaleHeads : portrait::kMaleHeads; }

int SkinCount(const Player& p) { return Female(p) ? 3 : portrait::kSkinTones; }

int HairCatalogueSize(const Player& p) { return portrait::kHairColors * HairStyles(p); }

int EarringCount(const Player& p) { return Female(p) ? portrait::kFemaleEarrings : portrait::kMaleEarrings; }

int HairPosition(const Player& p)
{
    if (p.hairImgIndex < 0 || p.hairImgIndex >= HairStyles(p) || p.hairColor < 0 ||
        p.hairColor >= portrait::kHairColors) {
        // Missing hair (-1) also lands here, so it shares position 0 with the first style of the
        // first colour.
        return 0;
    }
    // With five styles, colour 2 and style 3 give 2 * 5 + 3 = 13; SetHairFromPosition undoes this
    // as 13 / 5 = 2 and 13 % 5 = 3.
    return p.hairColor * HairStyles(p) + p.hairImgIndex;
}

int FacialHairPosition(const Player& p)
{
    if (p.facialHairImgIndex < 0 || p.facialHairImgIndex >= portrait::kFacialHairStyles || p.hairColor < 0 ||
        p.hairColor >= portrait::kHairColors) {
        // No facial hair, or an invalid colour, maps to the blank slot of the first colour's run.
        return portrait::kFacialHairStyles;
    }
    return p.hairColor * kFacialHairRun + p.facialHairImgIndex;
}

void SetHairFromPosition(Player& p, int position)
{
    const int pos = Wrap(position, HairCatalogueSize(p));
    p.hairColor = pos / HairStyles(p);
    p.hairImgIndex = pos % HairStyles(p);
}

// With four styles a run is five long, so positions 4, 9, 14 and so on are blank.
bool IsBlankFacialHair(int position) { return position % kFacialHairRun == portrait::kFacialHairStyles; }

void SetFacialHairFromPosition(Player& p, int position)
{
    const int pos = Wrap(position, portrait::kEditorFacialHairEntries);
    // Only the style is stored. The colour part of the position is dropped, because facial hair
    // shares `hairColor` with the hair and changing it here would recolour both.
    p.facialHairImgIndex = IsBlankFacialHair(pos) ? -1 : pos % kFacialHairRun;
}

int NextSkin(Player& p)
{
    p.skinTone = Step(p.skinTone, SkinCount(p));
    return p.skinTone;
}

int NextHead(Player& p)
{
    // `headNumber` counts from 1 while Step and the returned index count from 0. With the last of
    // 6 heads, Step(5, 6) gives index 0 and `headNumber` becomes 1; an unset 0 also leads to head
    // 1.
    const int index = Step(p.headNumber - 1, HeadCount(p));
    p.headNumber = index + 1;
    return index;
}

int NextHair(Player& p, int position)
{
    const int next = Step(position, HairCatalogueSize(p));
    SetHairFromPosition(p, next);
    return next;
}

int NextFacialHair(Player& p, int position)
{
    const int next = Step(position, portrait::kEditorFacialHairEntries);
    // A woman's button rests; her record keeps no facial hair.
    if (!Female(p)) {
        SetFacialHairFromPosition(p, next);
    }
    // The position advances for a woman too, although her record is left alone.
    return next;
}

int NextEarring(Player& p, int position)
{
    // The list has no blank entry: from -1 the first step gives 0, and later steps never return to
    // -1. NextNecklace works the same way.
    const int next = Step(position, EarringCount(p));
    p.earingsImgIndex = next;
    return next;
}

int NextNecklace(Player& p, int position)
{
    const int next = Step(position, portrait::kNecklaces);
    p.chainImgIndex = next;
    return next;
}

// Both 0 and the initial -1 turn to 1, so after the first toggle the value alternates between 1
// and 0.
void ToggleEyeblack(Player& p) { p.eyeblackImgIndex = p.eyeblackImgIndex == 1 ? 0 : 1; }

bool SetCountry(Player& p, int i)
{
    // Rejects numbers outside the table before indexing it and leaves the player's country as it
    // was.
    if (i < 1 || i > 8) {
        return false;
    }
    p.country = kCountries[i - 1];
    return true;
}

int CountryIndex(const std::string& country)
{
    for (int i = 0; i < 8; ++i) {
        if (country == kCountries[i]) {
            return i + 1;
        }
    }
    // 0 marks an unknown country, a value SetCountry refuses.
    return 0;
}

// Cycles through 21 to 35, the same ages InitPlayer draws from.
void NextAge(Player& p) { p.age = p.age >= 35 ? 21 : p.age + 1; }

void ToggleHandedness(Player& p)
{
    p.handedness = p.handedness == Handedness::right ? Handedness::left : Handedness::right;
}

const std::array<EditorRow, 4>& EditorRows(const Player& p)
{
    // Static tables, so the returned reference stays valid. Stamina comes first here but last in
    // Player::GroupRatings, so row numbers cannot be used as indices there.
    static const std::array<EditorRow, 4> kPitcher = {{{"Stamina", &Player::stamina, &Player::stamina_potential},
                                                       {"Velocity", &Player::velo, &Player::velo_potential},
                                                       {"Control", &Player::control, &Player::control_potential},
                                                       {"Movement", &Player::movement, &Player::movement_potential}}};
    static const std::array<EditorRow, 4> kHitter = {{{"Hit", &Player::hit, &Player::hit_potential},
                                                      {"Power", &Player::power, &Player::power_potential},
                                                      {"Speed", &Player::speed, &Player::speed_potential},
                                                      {"Defense", &Player::defense, &Player::defense_potential}}};
    return p.IsPitcher() ? kPitcher : kHitter;
}

namespace {
// Row `row`'s rating or potential moved by `delta` when it stays within 1 to 10.
void StepRating(Player& p, int row, bool current, int delta)
{
    if (row >= 1 && row <= 4) {
        const EditorRow& r = EditorRows(p)[static_cast<size_t>(row - 1)];
        int& value = p.*(current ? r.rating : r.potential);
        const int next = value + delta;
        // A step past either end is ignored, not clamped: raising a 10 leaves 10.
        if (next >= 1 && next <= Player::max_attribute_points) {
            value = next;
        }
    }
    // Runs even when nothing moved, so `fv` always matches the current ratings after a button
    // press.
    p.RecalculateFV();
}
}  // namespace

void RaiseRating(Player& p, int row, bool current) { StepRating(p, row, current, 1); }

void LowerRating(Player& p, int row, bool current) { StepRating(p, row, current, -1); }

EditableFields Capture(const Player& p)
{
    EditableFields f{.fname = p.fname,
                     .lname = p.lname,
                     .country = p.country,
                     .age = p.age,
                     .headNumber = p.headNumber,
                     .hairColor = p.hairColor,
                     .skinTone = p.skinTone,
                     .hairImgIndex = p.hairImgIndex,
                     .facialHairImgIndex = p.facialHairImgIndex,
                     .earingsImgIndex = p.earingsImgIndex,
                     .eyeblackImgIndex = p.eyeblackImgIndex,
                     .chainImgIndex = p.chainImgIndex,
                     .handedness = p.handedness,
                     .fv = p.fv,
                     .ratings = {}};
    for (size_t i = 0; i < f.ratings.size(); ++i) {
        // Restore walks the same field table, so a saved value returns to the field it came from.
        // The table must have at least as many entries as the snapshot's array.
        f.ratings[i] = p.*kRatingFields[i];
    }
    return f;
}

// Writes back only what Capture took; contract, position and season lines, for instance, are not
// part of the undo.
void Restore(Player& p, const EditableFields& f)
{
    p.fname = f.fname;
    p.lname = f.lname;
    p.country = f.country;
    p.age = f.age;
    p.headNumber = f.headNumber;
    p.hairColor = f.hairColor;
    p.skinTone = f.skinTone;
    p.hairImgIndex = f.hairImgIndex;
    p.facialHairImgIndex = f.facialHairImgIndex;
    p.earingsImgIndex = f.earingsImgIndex;
    p.eyeblackImgIndex = f.eyeblackImgIndex;
    p.chainImgIndex = f.chainImgIndex;
    p.handedness = f.handedness;
    for (size_t i = 0; i < f.ratings.size(); ++i) {
        p.*kRatingFields[i] = f.ratings[i];
    }
    // The grade as it was, not recomputed: opening and undoing changes nothing.
    p.fv = f.fv;
}

}  // namespace pennantry::player_editing
