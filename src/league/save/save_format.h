#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "league/save/save_error.h"

// The pieces every section of the text save is made of: the separators, the
// value forms and a cursor over the fields of one record. The sections
// themselves live in the *_section files beside this one.
namespace pennantry::save {

// Separators, spelled exactly as the file has them.
inline constexpr std::string_view kSectionSep = "|SAVE_SEPERATOR|";
inline constexpr std::string_view kTeamSep = "|TEAM|";
inline constexpr std::string_view kPlayersSep = "|PLAYERS|";
inline constexpr std::string_view kPlayerSep = "|PLAYER|";
inline constexpr std::string_view kPlayerBreak = "|PLAYER_BREAK|";
inline constexpr std::string_view kListSep = "|?|";
inline constexpr std::string_view kLeagueSep = "|!|";
inline constexpr std::string_view kDaySep = "|";
inline constexpr std::string_view kGmSep = "|GM_SEP|";
inline constexpr std::string_view kGameTeamSep = "_";
inline constexpr std::string_view kFieldSep = ",";

inline constexpr int kSectionCount = 13;
enum SectionIndex {
    kSettingsSection = 0,
    kManagerSection,
    kCurrencySection,
    kFranchiseSection,
    kTeamsSection,
    kPicksSection,
    kScheduleSection,
    kMoraleSection,
    kFanbaseSection,
    kOwnerSection,
    kAchievementsSection,
    kFreeAgentsSection,
    kBracketSection,
};
// "settings", "manager", ... as error messages name them.
std::string_view SectionName(int index);
SavePlace SectionPlace(int index);

// Every piece between separators, empty pieces included: "" gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, std::string_view sep);
// The items of a list written as "item SEP item SEP item": "" gives no item.
std::vector<std::string_view> SplitItems(std::string_view text, std::string_view sep);

// Appends items each followed by `sep`, without the last `sep`; nothing for no items.
class ListWriter {
public:
    ListWriter(std::string& out, std::string_view sep) : out_(out), sep_(sep) {}
    // Call before writing each item.
    void Next()
    {
        if (any_) {
            out_ += sep_;
        }
        any_ = true;
    }

private:
    std::string& out_;
    std::string_view sep_;
    bool any_ = false;
};

// "True" or "False".
std::string_view BoolText(bool value);

// A text field as the file may hold it: "," "|" and control characters removed,
// so that no name can ever split a record.
void AppendCleanText(std::string& out, std::string_view text);

// Writes the fields of one record joined by ",".
class FieldWriter {
public:
    explicit FieldWriter(std::string& out) : out_(out), list_(out, kFieldSep) {}
    FieldWriter& Int(long long value);
    FieldWriter& Bool(bool value);
    FieldWriter& Text(std::string_view text);  // cleaned
    FieldWriter& Name(std::string_view enumName);  // written as it is

private:
    std::string& out_;
    ListWriter list_;
};

// Where the reader stands, turned into a SavePlace only when something there
// is wrong: naming every record as it is read would cost more than reading
// it. A place refers to the places it stands in (the reader's locals up the
// call chain), which outlive it.
class PlaceRef {
public:
    // Any SavePlace is a place (a section, a named record).
    PlaceRef(const SavePlace& place) : base_(&place) {}
    // The `number`th record of its kind inside `outer`, counted from 1: "player 3".
    PlaceRef(const SavePlace& outer, const char* kind, size_t number) : base_(&outer), kind_(kind), number_(number) {}
    PlaceRef(const PlaceRef& outer, const char* kind, size_t number) : outer_(&outer), kind_(kind), number_(number) {}

    // The place, with `field` when one is given.
    SavePlace Place(const char* field = nullptr) const;

private:
    const SavePlace* base_ = nullptr;
    const PlaceRef* outer_ = nullptr;
    const char* kind_ = nullptr;
    size_t number_ = 0;
};

// The pieces between separators one at a time, as Split gives them, without
// building a list.
class Pieces {
public:
    Pieces(std::string_view text, std::string_view sep) : rest_(text), sep_(sep) {}
    // The next piece into `piece`; false after the last.
    bool Next(std::string_view& piece);

private:
    std::string_view rest_;
    std::string_view sep_;
    bool done_ = false;
};

// A whole decimal number in int range, with an optional leading "-"; anything
// else throws SaveFormatError at `place` (whose field should be set).
int ParseInt(std::string_view text, const SavePlace& place);
// The same in [lo, hi], naming `field` at `place` when it is not.
int ParseIntIn(std::string_view text, long long lo, long long hi, const PlaceRef& place, const char* field);

// The fields of one record, read in their written order. The record must have
// exactly the expected number of fields, so a stray "," never shifts a value.
class FieldReader {
public:
    // The most fields a record has (a player's 43).
    static constexpr size_t kMaxFields = 48;

    // `place` names the record and must outlive the reader.
    FieldReader(std::string_view record, const PlaceRef& place, size_t expected);
    // A reader that keeps its own copy of the place.
    FieldReader(std::string_view record, SavePlace place, size_t expected);
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    std::string_view Raw(const char* field);
    // A text field as the writer would write it: control characters dropped,
    // so that what is read is what the next save writes.
    std::string Text(const char* field);
    int Int(const char* field);
    // An integer that must lie in [lo, hi].
    int IntIn(const char* field, long long lo, long long hi);
    // "True" or "False", as the writer spells them; any other text is refused,
    // so that nothing stray (appended to a file, say) reads as a value.
    bool Bool(const char* field);

    // The place of a field, for errors found after reading it.
    SavePlace PlaceOf(const char* field) const { return place_.Place(field); }

private:
    void SplitFields(std::string_view record, size_t expected);

    std::array<std::string_view, kMaxFields> fields_;
    size_t count_ = 0;
    SavePlace owned_;
    PlaceRef place_;
    size_t next_ = 0;
};

// The largest save text the game reads, far above any league's (130 KB when
// new, 225 KB after a thousand seasons): a longer file is refused before it
// is read.
inline constexpr size_t kMaxSaveBytes = 16 * 1024 * 1024;

}  // namespace pennantry::save
