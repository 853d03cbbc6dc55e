#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

namespace pennantry {

class Pennantry;
class Player;

// A free-agent or draft-prospect card (a card made by AddPlayerCard with its
// price and bars, this component on the card's node). The owning screen binds
// its taps through the hooks and applies its own affordability test after
// each loadPlayerInfo.
class loadFACard : public engine::Component {
public:
    // Draws p without a team; locked unless his salary fits under the owner's
    // budget (strictly below it).
    void loadPlayerInfo(Player* p);
    static void SetSelectable(engine::Image& buttonImg, engine::Button& button);
    static void SetUnselectable(engine::Image& buttonImg, engine::Button& button);

    // The taps: the free-agent screen's pick and its way back, the draft room's pick.
    void freeAgentClicked();
    void backToAllFreeAgents();
    void DrafteeClicked();

    Pennantry* pny = nullptr;
    engine::Node* faCardPanel = nullptr;
    Player* player = nullptr;
    std::function<void(Player*)> onFreeAgentSelected;
    std::function<void()> onBackToAllFreeAgents;
    std::function<void(Player*)> onDrafteeSelected;
};

}  // namespace pennantry
