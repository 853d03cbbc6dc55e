#pragma once

namespace engine {
class Scene;
}

namespace pennantry {

class GameSession;

// The franchise hub ("franchise_home"): the manager line and Continue, the
// team bars and Bytes, the next games or the matchup (the bracket in the
// post-season), the division standings, the navigation to the other screens
// and the way home. Built on the session's league; without a user team (no
// league loaded) it says so and offers nothing.
void BuildFranchiseHomeScene(engine::Scene& scene, GameSession& session);

// Paths of the hub's widgets from the scene root, spelt once for the
// handlers' bindings and the tests.
namespace franchise_home {
inline constexpr const char* kManagerString = "Canvas/managerString";
inline constexpr const char* kContinue = "Canvas/continueButton";
inline constexpr const char* kContinueCaption = "Canvas/continueButton/Text";
// Why Continue or the way home stayed on the hub.
inline constexpr const char* kNote = "Canvas/note";
inline constexpr const char* kHome = "Canvas/Home";
inline constexpr const char* kMatchupSwap = "Canvas/matchupSwap";
inline constexpr const char* kSchedule = "Canvas/Schedule";
inline constexpr const char* kMatchup = "Canvas/Matchup";
inline constexpr const char* kPlayoffBracket = "Canvas/PlayoffBracket";
inline constexpr const char* kExpandBracket = "Canvas/PlayoffBracket/expandBracket";
inline constexpr const char* kExpandedBracket = "Canvas/ExpandedBracket";
inline constexpr const char* kExpandedBracketPanel = "Canvas/ExpandedBracket/Panel";
inline constexpr const char* kCloseBracket = "Canvas/ExpandedBracket/Panel/closeBracket";
// The upcoming games' rows: Games/d1, Games/team1, Games/team1Record, Games/team1Ovr ...
inline constexpr const char* kGames = "Canvas/Schedule/Games";
inline constexpr const char* kStandings = "Canvas/Standings";
inline constexpr const char* kDivisionText = "Canvas/Standings/divisionText";
inline constexpr const char* kNextDivision = "Canvas/Standings/nextDivision";
// The standings' rows: Table/team1, Table/team1W, Table/team1L, Table/team1GB, Table/team1Diff ...
inline constexpr const char* kStandingsTable = "Canvas/Standings/Table";
inline constexpr const char* kNewSeason = "Canvas/newSeasonGO";
inline constexpr const char* kAdvanceSeason = "Canvas/newSeasonGO/Panel/AdvanceSeason";
inline constexpr const char* kShowFixRoster = "Canvas/newSeasonGO/Panel/PromptToFixRoster";
inline constexpr const char* kFixRoster = "Canvas/promptToFixRosterGO";
inline constexpr const char* kFixPlayerRoster = "Canvas/promptToFixRosterGO/Panel/FixPlayerRoster";
}  // namespace franchise_home

}  // namespace pennantry
