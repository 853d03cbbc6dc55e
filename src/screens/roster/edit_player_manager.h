#pragma once

#include <array>
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "league/player/player_editing.h"

namespace engine {
class Button;
class Image;
class InputField;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class buttonPressed;
class Pennantry;
class PennantrySettings;
class Player;
class PlayerDisplay;
class Team;

// The player editor, a panel of the roster screen: names, country, looks,
// age and handedness of any player, and in commissioner mode his ratings and
// potentials. Looks, country, age, handedness and ratings go into the record
// at once; the names only at Save, cleaned as a save needs them (an empty
// name keeps the old one). Undo puts back everything as it was at opening.
class EditPlayerManager : public engine::Component {
public:
    static inline engine::InstanceSlot<EditPlayerManager> Instance;

    void Awake() override;
    void Start() override;

    // The roster screen selected p (every player it shows on the card).
    void SetPlayer(Player& p);
    // The card's edit button opens the editor on the selected player.
    void LoadPlayer();

    void SetSkin();
    void SetHead();
    void SetHair();
    void SetFacialHair();
    void SetEyeblack();
    void SetEarings();
    void SetNecklace();
    void UpdateNationality(int i);
    void IncreaseAttribute(int i);
    void DecreaseAttribute(int i);
    void SetCurrentValue();
    void SetPotentialValue();
    void IncreaseAge();
    void ChangeHandedness();
    void SavePlayerEdit();
    void UndoChanges();
    // The typed last name on the portrait's label (nothing is written yet).
    void UpdatePlayerDisplayName();

    engine::Node* Edit = nullptr;
    Pennantry* pny = nullptr;
    PennantrySettings* settings = nullptr;
    Player* player = nullptr;
    // The team whose uniform the portrait wears (the roster's viewed team).
    std::function<Team*()> viewedTeam;
    // Back to the roster's grid after Save or Undo; `saved` false when the save failed.
    std::function<void(bool saved)> onClosed;

    std::array<buttonPressed*, 8> countryToggles{};
    PlayerDisplay* pd = nullptr;
    engine::Text* name = nullptr;
    engine::Text* position = nullptr;
    engine::Text* rating = nullptr;
    engine::InputField* fname = nullptr;
    engine::InputField* lname = nullptr;
    engine::Button* facialHairButton = nullptr;
    engine::Button* currentButton = nullptr;
    engine::Button* potentialButton = nullptr;
    buttonPressed* currentButtonPressed = nullptr;
    buttonPressed* potentialButtonPressed = nullptr;
    bool currentValue = true;
    std::array<engine::Image*, 4> attrcv{};
    std::array<engine::Image*, 4> attrfv{};
    std::array<engine::Text*, 4> attrtext{};
    // The plus and minus buttons of the rows, and the captions of the two toggles.
    std::array<engine::Node*, 4> incrA{};
    std::array<engine::Node*, 4> dcrA{};
    engine::Node* currB = nullptr;
    engine::Node* potB = nullptr;
    engine::Text* AgeText = nullptr;
    engine::Text* HandednessText = nullptr;

    int headIndex = 0;
    int hairIndex = 0;
    int fhairIndex = 0;
    int earingsIndex = 0;
    int necklaceIndex = 0;

private:
    void CommissionerGate();
    void UpdatePlayerDisplay();
    void SetAttributeText();
    void SetAttributeFills();
    void ShowCountry();

    player_editing::EditableFields og_;
};

}  // namespace pennantry
