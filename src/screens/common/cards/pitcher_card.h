#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

namespace pennantry {

class Pennantry;
class Player;

// A selectable pitcher card (the rotation editor, the played game's bullpen).
// It has no tap handler of its own: the owning screen binds its button. A
// card once locked (`alreadyUsed`) stays locked for the card's life.
class PitcherCard : public engine::Component {
public:
    void Start() override;

    void Selected();
    void Unselected();
    void SetUnselectable();
    // Nothing while the franchise fills its rosters; else the button takes taps
    // again, except on an injury replacement's card.
    void SetSelectable();
    // An injury replacement's card: no taps, the replacement colour. Unlike
    // SetUnselectable it does not last, since a redraw may put another
    // pitcher on the card.
    void ShowReplacement();

    Pennantry* pny = nullptr;
    Player* p = nullptr;
    bool selected = false;
    engine::Image* selectedImage = nullptr;
    engine::Button* b = nullptr;
    engine::Image* img = nullptr;
    bool alreadyUsed = false;
};

// A PitcherCard on a card made by AddPlayerCard or AddPlayerCardRow, its
// overlay and button the card's own.
PitcherCard* AddPitcherCard(engine::Node& card, Pennantry& pny);

}  // namespace pennantry
