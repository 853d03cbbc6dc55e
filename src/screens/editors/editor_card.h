#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/gfx/rect.h"
#include "screens/common/cards/card_layout.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class Player;
class PlayerDisplay;
class Team;

// The player cards of the lineup, rotation and fielding-position editors,
// with the card layout's child names: "Background", "PlayerDisplay", "Name",
// "Position", "Rating", the bars under "Frame" and the tap target
// "player card Button", whose image is the card's overlay (it lies over the
// whole card, so it is the last child); its colours are card_colors'.
enum class EditorCardKind {
    // A batting-order row: portrait, bars "hit_bar", "pwr_bar", "spd_bar", "def_bar".
    Hitter,
    // A rotation row: portrait, bars "vel_bar", "stam_bar", "mvt_bar", "ctl_bar".
    Pitcher,
    // A fielding-position tile: position, last name, bars "def_bar", "spd_bar".
    Fielder,
};

struct EditorCard {
    engine::Node* node = nullptr;
    engine::Image* background = nullptr;
    engine::Image* teamStripe = nullptr;  // the team's primary colour along an edge
    PlayerDisplay* portrait = nullptr;  // none on a fielder's tile
    engine::Text* name = nullptr;
    engine::Text* position = nullptr;
    engine::Text* rating = nullptr;  // none on a fielder's tile
    engine::Image* bars[4] = {};     // the fills, in the kind's order
    engine::Button* button = nullptr;
    engine::Image* overlay = nullptr;
};

// A card `name` at `rect` under `parent`; a tap calls `onTap`.
EditorCard AddEditorCard(engine::Node& parent, std::string name, engine::Rect rect, EditorCardKind kind,
                         std::function<void()> onTap);

// Draws `p` on the card in `team`'s uniform: the background by role, the
// texts and each bar at the rating times 0.1. A null player empties the card
// and makes it not interactable.
void DrawEditorCard(EditorCard& card, EditorCardKind kind, Player* p, Team& team);

void SetOverlay(EditorCard& card, engine::Color32 color);

}  // namespace pennantry
