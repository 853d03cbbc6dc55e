#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class Pennantry;

// Draws the nine lineup cards: card i shows the user team's lineup[i].
class loadLineupFrames : public engine::Component {
public:
    void LoadLineupFrames();

    Pennantry* pny = nullptr;
    std::vector<engine::Node*>* Cards = nullptr;
};

// The lineup editor ("lineup"): two taps swap two batting places, and the
// league is saved. In the roster-fill state no card takes a tap.
class LineupManager : public engine::Component {
public:
    static inline engine::InstanceSlot<LineupManager> Instance;

    void Awake() override;
    void Start() override;

    // A card's tap, with the image of its "player card Button".
    void updateButtonSpritesWhenSelected(engine::Image* buttonImg);
    // Every card's overlay back to clear.
    void resetAllButtons();

    Pennantry* pny = nullptr;
    // The nine cards in batting order.
    std::vector<engine::Node*> Cards;
    loadLineupFrames* loadLineup = nullptr;
    std::vector<int> selectedIndexes;
    engine::Text* note = nullptr;
};

}  // namespace pennantry
