#pragma once

#include <array>
#include <string>
#include <string_view>

#include "league/core/global_settings.h"

// The app-wide tutorial progress, kept in the key-value store beside the
// slots (in no slot's save), so that a walkthrough that was finished stays
// finished in the next run of the game and one under way goes on.
//
// Stored under "tutorial" as "COMPLETE,INITIATED,STATE": "False,True,roster".
namespace pennantry::save {

inline constexpr std::string_view kTutorialKey = "tutorial";
inline constexpr std::array<std::string_view, 9> kTutorialStateNames = {
    "greetings", "teamInfo", "teamInfo2", "bytes", "frontOffice", "roster", "summary", "settings", "play"};

std::string WriteTutorialProgress(const GlobalSettings& g);
// Fills the three fields from `value`; false, and `g` as it was, for a value
// that is not such a record.
bool ReadTutorialProgress(std::string_view value, GlobalSettings& g);

}  // namespace pennantry::save
