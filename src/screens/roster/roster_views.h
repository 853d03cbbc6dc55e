#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/gfx/rect.h"
#include "screens/common/screen_style.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace pennantry {

class Pennantry;
class RosterSceneManager;

// The roster screen's panels over the grid, each built hidden with its
// handles set on the manager: the player card with its buttons, the training
// card with its prompt, the re-signing prompt, the trade panel and the
// team editor's place.
void AddPlayerCardViews(engine::Node& canvas, Pennantry& pny, RosterSceneManager& manager);
void AddTrainingViews(engine::Node& canvas, RosterSceneManager& manager);
void AddResignPrompt(engine::Node& canvas, RosterSceneManager& manager);
void AddTradeAndTeamEditPlaces(engine::Node& canvas, RosterSceneManager& manager);

// A panel's back or cancel, which Escape presses too while it is the topmost one.
engine::Button* AsRosterCancel(engine::Button* b);

}  // namespace pennantry
