#pragma once

// The overlay builder's parts (overlay_builder.cpp puts them together).

#include "engine/gfx/rect.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace pennantry {

class GameplayTutorial;
class GlobalSettings;
class MenuManager;
class Matchup;

namespace overlay_layout {
// The batting controls sit in the bottom corners, where thumbs reach them.
inline constexpr float kControlW = 220;
inline constexpr float kControlH = 104;
inline constexpr float kEdge = 16;
inline constexpr float kControlY = 720 - kControlH - kEdge;
inline constexpr float kRightControlX = 1280 - kControlW - kEdge;
// The batter's panel stands under the score bar before a pitch; while the
// ball is in play it steps down into the runner panel's place, out of the
// left-field corner, above the Return button.
inline constexpr float kBatterPanelH = 208;
inline constexpr float kBatterPanelY = 196;
inline constexpr float kBatterPanelInPlayY = kControlY - 4 - kBatterPanelH;
// The walkthrough's card on the controls: between the mound and the batter.
inline constexpr engine::Rect kControlsCard{390, 168, 500, 316};
}  // namespace overlay_layout

// The score bar and the line score in the top left corner.
void AddScorebar(engine::Node& batting, MenuManager& menu, const Matchup& m);
void AddLineScore(engine::Node& batting, MenuManager& menu, const Matchup& m);
// The batter's panel at the left, the pitcher's at the right.
void AddPlayerPanels(engine::Node& batting, MenuManager& menu);
// The bases with their runners' speeds and steal toggles, bottom centre.
void AddRunnerPanel(engine::Node& batting, MenuManager& menu);
// The result in the middle and the pitch's numbers at the right.
void AddPopups(engine::Node& batting, MenuManager& menu);

// The walkthrough's panels over the controls and the simulation panel.
GameplayTutorial* AddGameplayWalkthrough(engine::Scene& scene, engine::Node& canvas, GlobalSettings& settings);

}  // namespace pennantry
