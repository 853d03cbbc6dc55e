#pragma once

namespace engine {
class Scene;
}

namespace pennantry {

class GameSession;

// The post-game screen ("PostGame"): the game's bookkeeping when it opens,
// then the line score with the reward, the players' results, the level-up
// cards and the elimination notice, the team bars or the achievements on the
// right. Built on the session's league.
void BuildPostGameScene(engine::Scene& scene, GameSession& session);

// Paths of the screen's widgets from the scene root, for the bindings and the tests.
namespace postgame {
inline constexpr const char* kHeadline = "Canvas/headline";
inline constexpr const char* kFinalScore = "Canvas/finalScore";
inline constexpr const char* kBoxscore = "Canvas/boxscore";
// The boards' cells: boxscore9/awayTeam9, boxscore9/Home_Inn9_runs3, boxscore9/homeHrDerby9 ...
inline constexpr const char* kBoxscore6 = "Canvas/boxscore/LineScore/boxscore6";
inline constexpr const char* kBoxscore9 = "Canvas/boxscore/LineScore/boxscore9";
inline constexpr const char* kResultLine = "Canvas/boxscore/LineScore/resultLine";
inline constexpr const char* kNote = "Canvas/boxscore/LineScore/note";
inline constexpr const char* kBoxscoreContinue = "Canvas/boxscore/LineScore/BoxscoreContinue";
inline constexpr const char* kMoraleByteMult = "Canvas/boxscore/Reward/moraleByteMult";
inline constexpr const char* kFanbaseByteMult = "Canvas/boxscore/Reward/fanbaseByteMult";
inline constexpr const char* kTotalBytesReward = "Canvas/boxscore/Reward/totalBytesReward";
inline constexpr const char* kGameResults = "Canvas/GameResults";
// The rows: GameResults/Rows/Content/row0/position, .../row0/name, .../row0/stats, .../row0/xp ...
inline constexpr const char* kResultRows = "Canvas/GameResults/Rows/Content";
inline constexpr const char* kResultsContinue = "Canvas/GameResults/Continue";
inline constexpr const char* kLevelUpCard = "Canvas/LevelUpCard";
inline constexpr const char* kLevelUpContinue = "Canvas/LevelUpCard/levelUpContinue";
// The card's labels and rows: LevelUpCard/posName, .../attr1Button, .../attr1_text, .../attr1, .../attr1pot ...
inline constexpr const char* kElimination = "Canvas/elimination";
inline constexpr const char* kEliminationContinue = "Canvas/elimination/Panel/EliminationContinue";
inline constexpr const char* kPaneTitle = "Canvas/pane2text";
inline constexpr const char* kTeamInfo = "Canvas/teamInfoGO";
inline constexpr const char* kAchievements = "Canvas/AchievementsGO";
// The unlocked titles: AchievementsGO/achievementsLayout/_achievement/text and .../bytes.
inline constexpr const char* kAchievementsLayout = "Canvas/AchievementsGO/achievementsLayout";
inline constexpr const char* kAchievementBytes = "Canvas/AchievementsGO/achievementBytesText";
inline constexpr const char* kBytes = "Canvas/Bytes";
}  // namespace postgame

}  // namespace pennantry
