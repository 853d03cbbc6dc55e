/*
 * Holds the names as compile-time strings that loading code passes to the engine. Their spelling
 * follows no single pattern: underscores, spaces and capitals all occur, as in "league_setup",
 * "team select" and "PostGame", so use the constant and don't derive a name.
 */
#pragma once

// Every scene name the game loads, spelled once.
namespace pennantry::scenes {

inline constexpr const char* kHome = "home";
inline constexpr const char* kLeagueSetup = "league_setup";
inline constexpr const char* kTeamSelect = "team select";
// A different scene from kHome, despite the similar name.
inline constexpr const char* kFranchiseHome = "franchise_home";
inline constexpr const char* kPreGame = "pregame";
// Followed by the ballpark number 1 to 13.
inline constexpr const char* kGamePrefix = "Game - ";
inline constexpr const char* kPostGame = "PostGame";
inline constexpr const char* kFranchiseEvent = "franchise_event";
inline constexpr const char* kOffseason = "offseason";
inline constexpr const char* kDraft = "draft";
inline constexpr const char* kRoster = "Roster";
inline constexpr const char* kFreeAgent = "free_agent";
inline constexpr const char* kFrontOffice = "FrontOffice";
inline constexpr const char* kLineup = "lineup";
inline constexpr const char* kRotation = "rotation";
inline constexpr const char* kDefense = "defense";
inline constexpr const char* kSettings = "settings";
inline constexpr const char* kLeagueSummary = "league_summary";
inline constexpr const char* kPlayerCard = "player_baseball_card";
// A whole name by itself, while kGamePrefix needs a number after it, as in "Game - 7".
inline constexpr const char* kGame = "Game";
inline constexpr const char* kStadium = "Stadium";
inline constexpr const char* kTest = "test";

}  // namespace pennantry::scenes
