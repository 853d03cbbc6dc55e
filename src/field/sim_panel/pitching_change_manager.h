#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "league/player/player.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class Matchup;
class PitcherCard;
class SimulationPanel;
class Team;

// The bullpen change: the user's three relievers on pitcher cards, one of
// them chosen by a tap (a second tap on him lets him go, a tap on another
// moves the choice) and brought in by the confirm. A reliever once brought in
// is locked on his card for the rest of the game; an injury replacement
// cannot be chosen at all.
class PitchingChangeManager : public engine::Component {
public:
    static inline engine::InstanceSlot<PitchingChangeManager> Instance;

    PitchingChangeManager(Matchup& matchup, SimulationPanel& panel);

    void Awake() override;

    // The user's bullpen in order on the cards (when the game is set up).
    void SetupCards(Team& user);
    void LoadFrames(Team& user);
    void CardSelected(PitcherCard& p);
    // The chosen reliever comes in; nothing happens without a choice.
    void PerformPitchingChange();
    void BackToSimView();
    // The line over the cards: who is pitching now and his line today.
    void ShowNowPitching();

    /* set by the builder */
    std::vector<engine::Node*> RPCards;
    std::vector<PitcherCard*> pCards;
    engine::Node* Sim = nullptr;
    engine::Node* PitcherChange = nullptr;
    engine::Button* confirm = nullptr;
    engine::Text* nowPitching = nullptr;

    /* state */
    std::vector<PlayerPtr> rp;
    int numSelected = 0;
    PitcherCard* selected = nullptr;

private:
    void ShowConfirm();

    Matchup& matchup_;
    SimulationPanel& panel_;
};

}  // namespace pennantry
