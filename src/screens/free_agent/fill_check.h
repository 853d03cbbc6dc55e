#pragma once

#include "engine/scene/component.h"
#include "engine/scene/instance.h"

namespace engine {
class Text;
}

namespace pennantry {

class Player;

// The cheque that free agency makes out to the player it signs: the payee,
// the date, the total in figures and in words.
class FillCheck : public engine::Component {
public:
    static inline engine::InstanceSlot<FillCheck> Instance;

    void Awake() override;
    // Writes the cheque for `player`.
    void WriteCheck();

    engine::Text* name = nullptr;
    engine::Text* date = nullptr;
    engine::Text* numericTotal = nullptr;
    engine::Text* spelledTotal = nullptr;
    Player* player = nullptr;
};

}  // namespace pennantry
