#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"

namespace engine {
class Text;
}

namespace pennantry {

class DefenseCard;
class Pennantry;

// The fielding-position editor ("defense"): a card per position; choosing
// one locks every card outside its group (outfield; middle infield; corner
// infield and DH), and a second choice in the group swaps the two players'
// positions, and the league is saved. The catcher, alone in his group, and
// an injury replacement cannot be chosen; in the roster-fill state nothing can.
class DefensePositioning : public engine::Component {
public:
    // The cards in this order.
    static constexpr std::array<const char*, 9> kPositions = {"C", "SS", "2B", "1B", "3B", "DH", "LF", "CF", "RF"};

    static inline engine::InstanceSlot<DefensePositioning> Instance;

    void Awake() override;
    void Start() override;

    // Draws every card from the team's hitters, unmarked; lifts every lock
    // but the catcher's and the replacements'.
    void LoadCards();
    // A card's tap.
    void DefenderSelected(DefenseCard& d);

    Pennantry* pny = nullptr;
    // One per position, in kPositions' order.
    std::array<DefenseCard*, 9> cards{};
    DefenseCard* selected1 = nullptr;
    DefenseCard* selected2 = nullptr;
    int numSelected = 0;
    engine::Text* note = nullptr;

private:
    // Every card unmarked and choosable but the catcher's, the replacements'
    // and, while rosters are filled, all.
    void LiftLocks();
};

}  // namespace pennantry
