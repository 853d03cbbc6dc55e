#pragma once

namespace engine {
class Scene;
}

namespace pennantry {

class GameSession;

// The league summary ("league_summary"): the user's season with its game
// results, the manager's career and the milestones with their checks, one
// tab at a time, and the way back to the hub.
void BuildLeagueSummaryScene(engine::Scene& scene, GameSession& session);

// Paths of the summary's widgets from the scene root.
namespace league_summary {
inline constexpr const char* kBack = "Canvas/Back";
inline constexpr const char* kSeasonTab = "Canvas/Tabs/seasonButton";
inline constexpr const char* kManagerTab = "Canvas/Tabs/managerButton";
inline constexpr const char* kAchievementsTab = "Canvas/Tabs/achievementsButton";
inline constexpr const char* kSeasonGO = "Canvas/seasonGO";
inline constexpr const char* kManagerGO = "Canvas/managerGO";
inline constexpr const char* kAchievementsGO = "Canvas/achievementsGO";
inline constexpr const char* kVersion = "Canvas/versionString";
// The manager tab's labels: Manager/managerName, Manager/managerWinPercentage, Manager/managerAvg ...
inline constexpr const char* kManager = "Canvas/managerGO/Manager";
// The season tab's labels: Season/team, Season/record ... and Results/gameResult1 ...
inline constexpr const char* kSeason = "Canvas/seasonGO/Season";
inline constexpr const char* kResults = "Canvas/seasonGO/Results";
// The milestone rows: Achievements/achievement1/Text and /Image ...
inline constexpr const char* kAchievements = "Canvas/achievementsGO/Achievements";
}  // namespace league_summary

}  // namespace pennantry
