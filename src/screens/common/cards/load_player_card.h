#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/gfx/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/instance.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class Pennantry;
class Player;
class PlayerDisplay;
class Team;

// The large card of one player: name, grade, contract, handedness, four
// rating bars, portrait, award counts and the career table. Shared by the
// roster and the offseason screens; the owning screen hears the selection and
// the trade and edit buttons through the hooks.
class LoadPlayerCard : public engine::Component {
public:
    static inline engine::InstanceSlot<LoadPlayerCard> Instance;

    void Awake() override;

    // The trade button shows, captioned "Trade", only for a team not the user's.
    void SetTeam(Team* t);
    void TradeOrCut();
    // The roster's entry: the player card `pIndex` of the grid stands for (the
    // pIndex-th player of `currentTeam` who is not injured).
    void LoadPlayer(int pIndex);
    // The same load for a player the owning screen already holds (an injured one).
    void LoadGivenPlayer(Player& player);
    // The offseason's entry: players[pIndex] of t, without contract texts or panel switch.
    void LoadOffseasonPlayer(Team* t, int pIndex, const std::vector<Player*>& players);
    void EditPlayer();
    void ResetView();
    void SwapBackCanvas();

    Team* currentTeam = nullptr;
    Pennantry* pny = nullptr;
    engine::Text* name = nullptr;
    engine::Text* ovr = nullptr;
    engine::Text* bat = nullptr;
    engine::Text* contract_years = nullptr;
    engine::Text* salary = nullptr;
    std::array<engine::Text*, 4> attr{};
    engine::Text* ROY = nullptr;
    engine::Text* HOY = nullptr;
    engine::Text* POY = nullptr;
    engine::Text* MVP = nullptr;
    engine::Node* playerCardCanvas = nullptr;
    engine::Node* otherCanvas = nullptr;
    engine::Node* EditCanvas = nullptr;
    engine::Node* Card = nullptr;
    PlayerDisplay* portrait = nullptr;
    std::array<engine::Image*, 4> attrFill{};
    engine::Button* tradeButton = nullptr;
    engine::Node* button4 = nullptr;
    engine::Text* tradeCutButtonText = nullptr;
    std::vector<engine::Node*> statRows;
    engine::Node* statHeader = nullptr;
    engine::Node* statTotals = nullptr;
    Player* p = nullptr;

    std::function<void(Player&)> onPlayerSelected;
    std::function<void()> onTrade;
    std::function<void(Player&)> onEdit;

private:
    void Load(Player& player, bool withContract);
    void LoadPlayerStats();
    void LoadAwards();
};

// The card's panel "name" at `rect` (the panel is `playerCardCanvas` and its
// "Card"; `otherCanvas` is what the back button shows again). The row objects
// "Header", "Totals" and "Season0".. each have the texts "Year", "Age", "G",
// "1" to "14". Buttons the owning screen adds go under the returned card's
// `Card` node.
LoadPlayerCard* AddPlayerCardPanel(engine::Node& parent, std::string name, engine::Rect rect, Pennantry& pny,
                                   engine::Node* otherCanvas);

// The paths of the panel's parts from the panel.
namespace player_card_nodes {
inline constexpr const char* kName = "Card/Title";
inline constexpr const char* kOvr = "Card/ovr";
inline constexpr const char* kBat = "Card/bat";
inline constexpr const char* kContractYears = "Card/contract_years";
inline constexpr const char* kSalary = "Card/salary";
inline constexpr const char* kTrade = "Card/Trade";
inline constexpr const char* kHeader = "Card/Stats/Header";
inline constexpr const char* kTotals = "Card/Stats/Totals";
// Followed by the row number from 0: "Card/Stats/Rows/Content/Season0".
inline constexpr const char* kSeasonPrefix = "Card/Stats/Rows/Content/Season";
inline constexpr int kSeasonRows = 15;
}  // namespace player_card_nodes

}  // namespace pennantry
