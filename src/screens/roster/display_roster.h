#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class Pennantry;
class Player;
class Team;

// The grid of 15 small player cards with the viewed team's three ranks, or
// the user team's injured list in their place.
class DisplayRoster : public engine::Component {
public:
    static constexpr int kCards = 15;
    static inline engine::InstanceSlot<DisplayRoster> Instance;

    // Publishes itself, sorts the rankings and draws the user's team.
    void Awake() override;

    // One card per player who is not injured, in roster order, 15 at most;
    // then the ranks.
    void LoadPlayerFrames(Team& team);
    void LoadCard(engine::Node& card, Player& p, Team& team);
    void LoadTeamOveralls(Team& team);
    // The team's next uniform style, and the grid redrawn in it.
    void NextUniform(Team& team);
    void LoadUserTeam();
    // Into the injured view (the user team's injured players, the ranks kept)
    // or out of it (the user team's roster again).
    void LoadInjuredPlayers();

    // The player card `k` stands for in the view shown, or null.
    Player* PlayerOnCard(Team& team, int k) const;

    Pennantry* pny = nullptr;
    std::vector<engine::Node*> Cards;
    engine::Text* Off = nullptr;
    engine::Text* Def = nullptr;
    engine::Text* Pit = nullptr;
    bool viewInjured = false;
};

}  // namespace pennantry
