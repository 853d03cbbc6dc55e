#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "league/player/player_enums.h"

#include "engine/gfx/rect.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class Player;

// One fielding position's card on the defence editor, which fills it and
// hears its taps through `onDefenderSelected`.
class DefenseCard : public engine::Component {
public:
    // The card's tap.
    void DefenderSelected();
    void Selected();
    void Unselected();
    void NotSelectable();
    // An injury replacement's card keeps its marks.
    void Reset();

    positionCategory posCat = positionCategory::C;
    Player* p = nullptr;
    bool selected = false;
    engine::Image* defenseFill = nullptr;
    engine::Image* speedFill = nullptr;
    engine::Image* selectedImage = nullptr;
    engine::Image* notSelectableImage = nullptr;
    engine::Text* name = nullptr;
    engine::Button* b = nullptr;
    std::function<void(DefenseCard&)> onDefenderSelected;
};

// A fielding-position card `position` ("LF", ...) at `rect`: the card's
// background and team stripe, "Position", "Name", the bars "def_bar" and
// "spd_bar" under "Frame", the chosen and the locked marks (hidden), and the
// "player card Button" over it all, which taps the card's DefenderSelected.
DefenseCard* AddDefenseCard(engine::Node& parent, const std::string& position, engine::Rect rect);

}  // namespace pennantry
