#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "league/player/player.h"
#include "screens/editors/editor_card.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class Pennantry;

// One card of the rotation editor and the pitcher it shows.
struct RotationCard {
    EditorCard card;
    Player* p = nullptr;
    bool selected = false;
};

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
    // A card's tap: 0 to 2 the starters, 3 to 5 the relievers.
    void CardSelected(size_t card);
    void ShowInfo();
    void ResetView();

    Pennantry* pny = nullptr;
    // pCards 0 to 2 are the starters', 3 to 5 the relievers'.
    std::array<RotationCard, 6> pCards;
    std::vector<Player*> sp;
    std::vector<Player*> rp;
    RotationCard* selected1 = nullptr;
    RotationCard* selected2 = nullptr;
    int numSelected = 0;
    engine::Node* Pitchers = nullptr;
    engine::Node* Info = nullptr;
    engine::Text* note = nullptr;

private:
    void Mark(RotationCard& c, bool chosen);
};

}  // namespace pennantry
