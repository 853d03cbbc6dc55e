#pragma once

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

// A whole decimal number in int range, with an optional leading "-"; anything
// else throws SaveFormatError at `place` (whose field should be set).
int ParseInt(std::string_view text, const SavePlace& place);

// The fields of one record, read in their written order. The record must have
// exactly the expected number of fields, so a stray "," never shifts a value.
class FieldReader {
public:
    FieldReader(std::string_view record, SavePlace place, size_t expected);

    std::string_view Raw(const char* field);
    // A text field as the writer would write it: control characters dropped,
    // so that what is read is what the next save writes.
    std::string Text(const char* field);
    int Int(const char* field);
    // An integer that must lie in [lo, hi].
    int IntIn(const char* field, int lo, int hi);
    // "True" is true, any other text false (the file's rule for booleans).
    bool Bool(const char* field) { return Raw(field) == "True"; }

    // The place of the field last read, for errors found after reading it.
    SavePlace PlaceOf(const char* field) const;

private:
    std::vector<std::string_view> fields_;
    SavePlace place_;
    size_t next_ = 0;
};

}  // namespace pennantry::save
