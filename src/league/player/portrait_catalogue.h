#pragma once

// The sizes of the portrait catalogues, in one place: the generator rolls
// indices below these bounds, the portrait art draws exactly this many
// entries per list, and the player editor wraps within them. Changing a size
// here changes both sides at once.
//
// Every list is per head shape (1-based in the player record); hair, facial
// hair and sideburns are also per hair colour.
namespace pennantry::portrait {

inline constexpr int kMaleHeads = 4;     // headNumber 1-4
inline constexpr int kFemaleHeads = 3;   // headNumber 1-3
inline constexpr int kSkinTones = 4;     // entries of every head list, skinTone 0-3
inline constexpr int kHairColors = 4;    // 0 black, 1 brown, 2 blond, 3 red

// Hair styles of one head and one colour.
inline constexpr int kMaleHairStyles = 10;
// At least 9: the black and Asian or Hispanic rolls draw a style 0-8 directly.
inline constexpr int kFemaleHairStyles = 9;
// Facial-hair styles of one head and colour: at least 10 (styles 0-9 are
// rolled). The editor's catalogue of a male head is the four colour lists,
// each followed by a blank: 4 x (11 + 1) = 48 entries.
inline constexpr int kFacialHairStyles = 11;
inline constexpr int kEditorFacialHairEntries = kHairColors * (kFacialHairStyles + 1);

// Earrings of one head.
inline constexpr int kMaleEarrings = 4;
inline constexpr int kFemaleEarrings = 4;
// Necklaces, shared by every head and both genders.
inline constexpr int kNecklaces = 5;

static_assert(kFemaleHairStyles >= 9, "female styles 0-8 are rolled directly");
static_assert(kFacialHairStyles >= 10, "beard styles 0-9 are rolled directly");
static_assert(kEditorFacialHairEntries == 48, "the editor's facial-hair catalogue has 48 entries");

}  // namespace pennantry::portrait
