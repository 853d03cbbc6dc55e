#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace pennantry {

class GameSession;

// The three editors of the user team, opened from the hub: the batting order
// ("lineup"), the starters and relievers ("rotation") and the fielding
// positions ("defense"). Each change is saved at once.
void BuildLineupScene(engine::Scene& scene, GameSession& session);
void BuildRotationScene(engine::Scene& scene, GameSession& session);
void BuildDefenseScene(engine::Scene& scene, GameSession& session);

// Paths from the scene root, for the bindings and the tests (the page's own
// are in editor_page.h).
namespace editors {
// Lineup card i (0 to 8) and its tap target.
std::string LineupCard(int i);
std::string LineupCardButton(int i);
// Rotation card i: 0 to 2 the starters, 3 to 5 the relievers.
std::string RotationCard(int i);
std::string RotationCardButton(int i);
// A fielding tile by position ("LF", "2B", ...).
std::string DefenseCard(const std::string& position);
std::string DefenseCardButton(const std::string& position);
inline constexpr const char* kPitchers = "Canvas/Pitchers";
inline constexpr const char* kInfo = "Canvas/Info";
inline constexpr const char* kShowInfo = "Canvas/ShowInfo";
inline constexpr const char* kCloseInfo = "Canvas/Info/ResetView";
}  // namespace editors

}  // namespace pennantry
