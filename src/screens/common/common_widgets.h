#pragma once

#include <functional>
#include <string>

#include "engine/gfx/rect.h"
#include "engine/gfx/sprite.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace pennantry {

class buttonPressed;
class LoadBytes;
class LoadTeamInfo;
class MenuSongManager;
class Pennantry;
class PennantrySettings;
class promptCanvasManager;

// Builders of the shared widgets, with the child names screens and tests use.

// A two-sprite button (an image, a button and buttonPressed on one node).
// Without sprites it is a switch (toggle) or a push button of the art set.
buttonPressed* AddTwoSpriteButton(engine::Node& parent, std::string name, engine::Rect rect, bool isToggle,
                                  std::function<void()> onClick = nullptr, engine::SpriteRef pressed = nullptr,
                                  engine::SpriteRef unpressed = nullptr);

// The seven bars ("offenseFill" ... "ownerSupportFill", each a bar with a
// child "Fill") under labels, and the manager line "userManager".
LoadTeamInfo* AddTeamSummary(engine::Node& parent, std::string name, engine::Rect rect, Pennantry& pny,
                             bool isPostgame = false);

// Eight digit slots "bit0" (ones) to "bit7" (ten millions), left to right
// from the highest.
LoadBytes* AddBytesCounter(engine::Node& parent, std::string name, engine::Rect rect, Pennantry& pny);

// A prompt panel ("contextText", "confirmationText", "Positive" and
// "Negative" buttons with their "Text") shown in place of `otherCanvas`.
promptCanvasManager* AddPrompt(engine::Node& parent, std::string name, engine::Rect rect, engine::Node& otherCanvas,
                               std::function<void()> onPositive, std::function<void()> onNegative);

// The menu-music player, a top-level object "MenuMusic" of the scene.
MenuSongManager* AddMenuMusic(engine::Scene& scene, PennantrySettings& settings);

}  // namespace pennantry
