#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "league/player/player.h"
#include "screens/editors/editor_card.h"

namespace engine {
class Text;
}

namespace pennantry {

class Pennantry;

// One position's tile on the fielding-position editor and the hitter there.
struct FieldingCard {
    EditorCard card;
    Player* p = nullptr;
    bool selected = false;
};

// The fielding-position editor ("defense"): a tile per position; choosing
// one locks every tile outside its group (outfield; middle infield; corner
// infield and DH), and a second choice in the group swaps the two players'
// positions, and the league is saved. The catcher, alone in his group, and
// an injury replacement cannot be chosen; in the roster-fill state nothing can.
class DefensePositioning : public engine::Component {
public:
    // The tiles in this order.
    static constexpr std::array<const char*, 9> kPositions = {"C", "SS", "2B", "1B", "3B", "DH", "LF", "CF", "RF"};

    static inline engine::InstanceSlot<DefensePositioning> Instance;

    void Awake() override;
    void Start() override;

    // Draws every tile from the team's hitters, unmarked; lifts every lock
    // but the catcher's and the replacements'.
    void LoadCards();
    // A tile's tap (its index in kPositions).
    void DefenderSelected(size_t tile);

    Pennantry* pny = nullptr;
    std::array<FieldingCard, 9> cards;
    FieldingCard* selected1 = nullptr;
    FieldingCard* selected2 = nullptr;
    int numSelected = 0;
    engine::Text* note = nullptr;

private:
    void SetChoosable(FieldingCard& c, bool choosable);
};

}  // namespace pennantry
