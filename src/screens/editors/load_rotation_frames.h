#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class Pennantry;
class PitcherCard;
class Player;

// The rotation editor ("rotation"): three starter and three reliever cards
// from the user team's pitchers in order; a starter and a reliever chosen one
// after the other exchange roles, and the league is saved. An injury
// replacement's card is locked; in the roster-fill state none takes a tap.
// An information panel tells how the rotation is used.
class LoadRotationFrames : public engine::Component {
public:
    void Start() override;

    // Redraws both rows from the team and clears the choice.
    void LoadFrames();
    // A card's tap.
    void CardSelected(PitcherCard& p);
    void ShowInfo();
    void ResetView();

    Pennantry* pny = nullptr;
    // pCards 0 to 2 are the starters', 3 to 5 the relievers'.
    std::array<PitcherCard*, 6> pCards{};
    std::vector<Player*> sp;
    std::vector<Player*> rp;
    PitcherCard* selected1 = nullptr;
    PitcherCard* selected2 = nullptr;
    int numSelected = 0;
    engine::Node* Pitchers = nullptr;
    engine::Node* Info = nullptr;
    engine::Text* note = nullptr;
};

}  // namespace pennantry
