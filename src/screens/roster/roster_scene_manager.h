#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class Bytes;
class EditPlayerManager;
class EditTeamManager;
class GlobalSettings;
class LoadBytes;
class LoadPlayerCard;
class Pennantry;
class Player;
class Team;
class TradeManager;

// The roster screen's controller: the grid and the panels over it (the player
// card, the re-signing prompt, the training card and its prompt, the trade
// and edit panels). Training and re-signing are for the user's own players
// (never from the injured view, which is read-only), cost Bytes, save the
// league at once and open the screen again.
class RosterSceneManager : public engine::Component {
public:
    static inline engine::InstanceSlot<RosterSceneManager> Instance;

    void Awake() override;
    void Start() override;

    void ResetView();
    void ShowPlayerCard(int pIndex);
    void SetSelectedPlayer(Player& p);
    // Into the injured view or out of it; both show the user's team.
    void ToggleInjuredView();

    void ResignPlayer();
    bool CanAffordToResignPlayer() const;
    int getBytesForFV() const;
    int GetSalaryIncrease() const;
    void ConfirmResign();
    // The prompt's No: back to the player card.
    void CancelResign();

    void TrainPlayer();
    void SetAttributeToIncrement(int i);
    void TrainingConfirmation();
    void LoadPlayerTraningCard();
    void IncrementAttribute();
    void TrainingConfirmed();
    // Back from the training card to the player card, and from its prompt to the card.
    void CancelTraining();
    void CancelTrainingConfirmation();

    // The player editor saved (or failed to) or undid: back to the grid.
    void EditorClosed(bool saved);

    void ShowTrade();
    void ShowTeamEditor();
    void HidePlayers();
    void UnhidePlayers();

    // Whether the player on the card may be trained and re-signed: one of
    // the user team's players, not opened from the injured view.
    bool SelectedIsOwnPlayer() const;

    Pennantry* pny = nullptr;
    Bytes* _bytes = nullptr;
    GlobalSettings* gSettings = nullptr;
    LoadPlayerCard* pCard = nullptr;
    LoadBytes* bytesCounter = nullptr;
    EditPlayerManager* editor = nullptr;
    // The team editor, opened on the team shown.
    EditTeamManager* teamEditor = nullptr;
    TradeManager* tradeManager = nullptr;

    engine::Node* roster = nullptr;
    engine::Node* rosterSub = nullptr;
    engine::Node* playerCard = nullptr;
    engine::Node* baseballCard = nullptr;
    engine::Node* resignConfirmation = nullptr;
    engine::Node* training = nullptr;
    engine::Node* trainingCard = nullptr;
    engine::Node* trainingConfirmation = nullptr;
    engine::Node* trade = nullptr;
    engine::Node* edit = nullptr;
    engine::Node* editTeamGO = nullptr;

    Player* selectedPlayer = nullptr;
    std::vector<engine::Node*> PlayerCards;
    Team* currentTeam = nullptr;

    engine::Text* posName = nullptr;
    engine::Text* age = nullptr;
    engine::Text* batThrow = nullptr;
    engine::Text* fv = nullptr;
    engine::Text* contract = nullptr;
    engine::Text* bytes = nullptr;
    std::array<engine::Button*, 4> attr{};
    std::array<engine::Text*, 4> attr_text{};
    std::array<engine::Image*, 4> attrFill{};
    std::array<engine::Image*, 4> attrPotFill{};

    engine::Text* trainingConfirmText = nullptr;
    engine::Button* trainingConfirmButton = nullptr;
    engine::Text* resignText = nullptr;
    engine::Button* resignConfirmButton = nullptr;
    engine::Button* injuries = nullptr;
    engine::Button* resignButton = nullptr;
    engine::Button* trainButton = nullptr;
    engine::Button* editButton = nullptr;
    // The browser's buttons, resting while the injured view is shown.
    engine::Button* previousTeamButton = nullptr;
    engine::Button* nextTeamButton = nullptr;
    engine::Button* uniformButton = nullptr;
    // Why a change could not be saved.
    engine::Text* note = nullptr;

    int attrToIncr = 1;
    int bytesNeeded = 0;

private:
    void ShowSelectedCard();
    void UpdateBrowsing();
    void SaveAndReopen(const char* what);

    bool readOnly_ = false;
};

}  // namespace pennantry
