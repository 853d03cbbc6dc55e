#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "league/franchise/trade.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class Pennantry;
class Team;
class buttonPressed;

// The roster screen's trade panel: the CPU player asked for, the user's
// candidates of his group with picks on either side, the interest bar, the
// CPU team's answer and, when it accepts, the swap saved at once. Trading
// closes while the settings' `tradesAllowed` is off (from the trade
// deadline to the offseason).
class TradeManager : public engine::Component {
public:
    static inline engine::InstanceSlot<TradeManager> Instance;
    static constexpr int kPicks = 3;

    void Awake() override;

    // The roster screen names the CPU team and its player, then the panel is set up.
    void SetPlayerToTradeFor(Team& t, const PlayerPtr& p);
    void SetupScene();

    void AddPlayerToTrade(int i);
    void AddUserPickToTrade(int round);
    void AddCpuPickToTrade(int round);
    void UpdateInterestFill();
    void OfferTrade();
    // From the answer back to the offer, the choices as they were.
    void ResetView();
    void BackToRosterView();

    bool TradesOpen() const;

    Pennantry* pny = nullptr;
    Team* cpuTeam = nullptr;
    TradeOffer offer;
    std::vector<PlayerPtr> playersToTrade;
    int selectedPlayerIndex = -1;

    engine::Node* tradeView = nullptr;
    engine::Node* offerGroup = nullptr;
    engine::Node* rejectionView = nullptr;
    engine::Text* myTeamLoc = nullptr;
    engine::Text* cpuTeamLoc = nullptr;
    engine::Text* note = nullptr;
    engine::Text* values = nullptr;
    engine::Text* rejectionHeaderText = nullptr;
    engine::Text* rejectionText = nullptr;
    engine::Image* interestSlider = nullptr;
    engine::Node* cpuCard = nullptr;
    std::array<engine::Node*, 3> userCards{};
    std::array<buttonPressed*, kPicks> cpuPickButtons{};
    std::array<buttonPressed*, kPicks> userPickButtons{};
    std::array<bool, kPicks> cpuPicksSelected{};
    std::array<bool, kPicks> userPicksSelected{};
    engine::Button* offerButton = nullptr;
    engine::Button* backToOfferButton = nullptr;

private:
    bool PlayerIsSelected() const { return offer.offered != nullptr; }
    void EnableUserPicks(bool enabled);
    void TogglePick(int round, Team& owner, std::array<bool, kPicks>& flags, std::array<buttonPressed*, kPicks>& buttons,
                    std::vector<DraftPickPtr>& list);
    void ShowResult(const char* header, const std::string& text, bool accepted);
};

}  // namespace pennantry
