#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class AwardsManager;
class Bytes;
class FranchiseManager;
class LoadBytes;
class LoadOffseasonPlayers;
class LoadPlayerCard;
class Pennantry;
class Player;
class TeamBadge;
class Tournament;

// The offseason's controller: opens on the panel of the franchise's
// offseason step, steps it on with Continue, shows the card of a retiring or
// pending player, and re-signs pending players. Its builder sets every handle.
class OffseasonSceneManager : public engine::Component {
public:
    static inline engine::InstanceSlot<OffseasonSceneManager> Instance;

    explicit OffseasonSceneManager(Pennantry& league);

    /* LIFECYCLE */
    void Awake() override;
    // The panel of the current step.
    void Start() override;

    /* HANDLERS (bound to the screen's buttons) */
    // Continue: the next step and its panel; the last step enters the draft
    // and returns to the hub.
    void AdvanceScene();
    // A card of either list: the player card of the player it shows.
    void RetiringPlayerCardSelected(int index);
    void PendingFaPlayerCardSelected(int index);
    void BackFromPlayerCard();
    // The card's re-sign button: the prompt with the price and the rise.
    void ResignPlayer();
    void ConfirmResign();
    void CancelResign();
    // The page's Back: the hub, the step kept.
    void BackToHub();

    // The user team's payroll, recounted, against the owner's budget: "140M / 150M".
    void SetPayrollText();

    Pennantry* pny = nullptr;
    Bytes* _bytes = nullptr;
    FranchiseManager* franchise = nullptr;
    AwardsManager* awardsManager = nullptr;
    Tournament* playoffs = nullptr;

    engine::Node* playoffGO = nullptr;
    engine::Node* awardsGO = nullptr;
    engine::Node* retireGO = nullptr;
    engine::Node* freeAgentGO = nullptr;
    engine::Node* cardGo = nullptr;
    engine::Node* resignGo = nullptr;

    // Rookie, hitter, pitcher and most valuable player of each league, and
    // the codes of their teams.
    std::array<engine::Text*, 4> evrAwards{};
    std::array<engine::Text*, 4> wvrAwards{};
    std::array<TeamBadge*, 4> evrTeams{};
    std::array<TeamBadge*, 4> wvrTeams{};

    engine::Text* championshipText = nullptr;
    TeamBadge* championBadge = nullptr;
    LoadPlayerCard* loadPlayerCard = nullptr;
    engine::Button* resignButton = nullptr;
    engine::Button* resignConfirm = nullptr;
    engine::Text* resignText = nullptr;
    engine::Text* payroll = nullptr;
    LoadOffseasonPlayers* loadPendingFA = nullptr;
    LoadOffseasonPlayers* loadRetiringPlayers = nullptr;
    LoadBytes* bytesCounter = nullptr;
    engine::Text* subtitle = nullptr;
    engine::Node* continueButton = nullptr;
    engine::Text* note = nullptr;

private:
    // Shows `panel` (one of the four step panels, or the card) and hides the others.
    void ShowOnly(engine::Node* panel);
    void ShowStep();
    void WriteAwardTexts();
    void ShowCard(LoadOffseasonPlayers& list, int index, bool pending);
    void SaveLeague(const char* what);

    // The player on the card.
    Player* cardPlayer_ = nullptr;
};

}  // namespace pennantry
