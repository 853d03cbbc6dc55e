#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/rect.h"
#include "engine/scene/component.h"
#include "league/player/player_enums.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace pennantry {

class Pennantry;
class Player;
class Team;

// The chooser of the player to release when a signing or a draft pick would
// overfill a roster category (NeedToCutPlayer): the category's players on up
// to three cards, at most one chosen, Continue only while one is.
class LoadFaRosterCuts : public engine::Component {
public:
    static constexpr int kCards = 3;

    void LoadPlayerFrames(Team& team, positionCategory pos);
    // The tap on card `index`: chooses it, or un-chooses it when it was chosen.
    void SetButtonSelected(int index);
    void ContinueButtonInteractable();
    void updateButtonSpritesWhenSelected();

    Pennantry* pny = nullptr;
    std::array<engine::Node*, kCards> Cards{};
    std::vector<Player*> players;
    std::vector<bool> buttonSelected = std::vector<bool>(kCards, false);
    int indexToCut = 0;
    engine::Button* continueButton = nullptr;
    std::string pos;
};

// The chooser's line over its cards: the full category and who comes in.
std::string CutPromptText(const Player& incoming);

// The chooser "name" at `rect`: a titled panel, three cards "Card0" to
// "Card2" (each tap goes to SetButtonSelected, then to `onCardTapped` with
// the index) and "Continue" bound to `onContinue`. Built hidden.
LoadFaRosterCuts* AddRosterCutChooser(engine::Node& parent, std::string name, engine::Rect rect, Pennantry& pny,
                                      std::function<void(int)> onCardTapped, std::function<void()> onContinue);

}  // namespace pennantry
