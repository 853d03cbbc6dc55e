#pragma once

#include <string>
#include <string_view>

// Filters for the texts the user types that end up in a save: names (player,
// manager, team) and the team code, which also names the save file. The screens
// apply them as the text is entered; the save writer applies the same rules, so
// a file it writes can always be read back.
namespace pennantry {

inline constexpr size_t kMaxTeamCodeLength = 4;

// The text without "," "|" and control characters.
std::string FilterNameText(std::string_view text);

// Only the ASCII letters and digits of the text, at most the first four of them.
// Empty when the text has none: the caller keeps the old code then.
std::string FilterTeamCode(std::string_view text);

// One to four ASCII letters or digits.
bool IsValidTeamCode(std::string_view code);

}  // namespace pennantry
