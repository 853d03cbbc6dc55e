#pragma once

#include <string>
#include <string_view>

// Filters for the texts the user types that end up in a save: names (player,
// manager, team) and the team code, which also names the save file. The screens
// apply them as the text is entered; the save writer applies the same rules, so
// a file it writes can always be read back.
namespace pennantry {

inline constexpr size_t kMaxTeamCodeLength = 4;
// A typed person's name (the manager's), in characters.
inline constexpr size_t kMaxPersonNameLength = 20;
// A team's shown name (the team editor's), in characters.
inline constexpr size_t kMaxTeamNameLength = 24;

// The text without "," "|" and control characters.
std::string FilterNameText(std::string_view text);

// Whether a name field takes the character at entry: not "," "|", a control
// character, nor one that shows nothing (zero-width, joiners, direction marks,
// byte-order mark, soft hyphen, variation selectors, tags).
bool AcceptsNameChar(char32_t c);

// A typed name as it goes into a record: FilterNameText's characters and the
// invisible ones dropped, every kind of space shown as " ", white space at both
// ends trimmed, then cut to `maxLength` characters (and trimmed again). Empty
// means no name was given.
std::string CleanTypedName(std::string_view text, size_t maxLength = kMaxPersonNameLength);

// Only the ASCII letters and digits of the text, at most the first four of them.
// Empty when the text has none: the caller keeps the old code then.
std::string FilterTeamCode(std::string_view text);

// One to four ASCII letters or digits.
bool IsValidTeamCode(std::string_view code);

}  // namespace pennantry
