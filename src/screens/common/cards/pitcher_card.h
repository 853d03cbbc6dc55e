#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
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
    // Nothing while the franchise fills its rosters; else the button takes taps again.
    void SetSelectable();

    Pennantry* pny = nullptr;
    Player* p = nullptr;
    bool selected = false;
    engine::Image* selectedImage = nullptr;
    engine::Button* b = nullptr;
    engine::Image* img = nullptr;
    bool alreadyUsed = false;
};

}  // namespace pennantry
