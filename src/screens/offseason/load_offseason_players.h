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
class Player;

// One of the offseason's two lists of the user team's players as cards, in
// the team's list order: those retiring, or the pending free agents, whose
// cards are locked when their re-signing cannot be afforded. The list is
// drawn when it starts and again on ReloadFreeAgents; cards past its end are
// hidden, and a line says when it is empty.
class LoadOffseasonPlayers : public engine::Component {
public:
    // A roster holds at most 15 players, so either list fits.
    static constexpr int kCards = 15;
    enum class Which { retiring, pending };

    LoadOffseasonPlayers(Pennantry& league, Which list) : pny(&league), which(list) {}

    void Start() override;
    // Draws the list again from the team's list as it is now.
    void ReloadFreeAgents();

    Pennantry* pny = nullptr;
    Which which = Which::retiring;
    std::array<engine::Node*, kCards> Cards{};
    // Shown instead of the cards when the list is empty.
    engine::Text* empty = nullptr;
    // The players on the cards: card k shows players[k].
    std::vector<Player*> players;
};

}  // namespace pennantry
