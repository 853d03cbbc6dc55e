#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instance.h"
#include "league/economy/front_office.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace pennantry {

class FranchiseManager;
class LoadBytes;
class Pennantry;

// The front office: the user team's three meters, its four facilities with
// the price of their next level, the four price levels and the payroll of
// three seasons against the owner's budget. Every change (an upgrade, a
// price, a payroll request) is saved with the league as it is made; one that
// could not be saved is saved again when the screen is left. The rules are
// the economy's (league/economy/front_office.h). Its builder sets every handle.
class FrontOfficeSceneManager : public engine::Component {
public:
    static inline engine::InstanceSlot<FrontOfficeSceneManager> Instance;

    /* LIFECYCLE */
    void Awake() override;
    // Everything redrawn, the main panel shown, no upgrade pending.
    void Start() override;

    /* HANDLERS (bound to the screen's buttons) */
    void IncreaseTicketPrices() { ChangePrice(PriceItem::ticket, +1); }
    void DecreaseTicketPrices() { ChangePrice(PriceItem::ticket, -1); }
    void IncreaseSodaPrices() { ChangePrice(PriceItem::soda, +1); }
    void DecreaseSodaPrices() { ChangePrice(PriceItem::soda, -1); }
    void IncreaseHotdogPrices() { ChangePrice(PriceItem::hotdog, +1); }
    void DecreaseHotdogPrices() { ChangePrice(PriceItem::hotdog, -1); }
    void IncreaseBeerPrices() { ChangePrice(PriceItem::beer, +1); }
    void DecreaseBeerPrices() { ChangePrice(PriceItem::beer, -1); }
    // 0 practice, 1 lockers, 2 stadium, 3 rehab: the upgrade prompt, its
    // Yes enabled only when the balance is above the price and the facility
    // below its top level.
    void PlayerChoseToIncreaseFacilities(int button);
    // The prompt's Yes: the pending upgrade bought and saved.
    void PlayerChoseToPurchaseUpgrade();
    // The prompt's No and every panel's Back: the main panel again.
    void ResetView();
    // The owner's answer to a request for 25M more, saved.
    void RequestPayroll();
    void HidePayrollConfirmation();
    void ShowTeamMoraleInfo() { ShowInfo(teamMoraleInfo); }
    void ShowFanSupportInfo() { ShowInfo(FanbaseInfo); }
    void ShowOwnerInfo() { ShowInfo(OwnerInfo); }
    // The page's Back: any change not saved yet is saved, then the hub.
    void Back();

    /* REDRAWS */
    void ReloadFrontOfficeData();
    void ReloadTeamFacilities();
    void ReloadTeamMorale();
    void ReloadPrices();
    void ReloadFanbaseSupport();
    void ReloadFinancials();
    void ReloadOwnershipSupport();
    void calculateYearlyPayroll();

    Pennantry* pny = nullptr;
    FranchiseManager* franchiseManager = nullptr;
    LoadBytes* bytesCounter = nullptr;

    // The main panel, and what opens in its place.
    engine::Node* FrontOffice = nullptr;
    engine::Node* confirmTextBox = nullptr;
    engine::Node* payrollConfirmationBox = nullptr;
    engine::Node* teamMoraleInfo = nullptr;
    engine::Node* FanbaseInfo = nullptr;
    engine::Node* OwnerInfo = nullptr;

    // Rows of ten level marks, by Facility and by PriceItem.
    std::array<std::vector<engine::Node*>, kFacilityCount> facilityNodes{};
    std::array<std::vector<engine::Node*>, kPriceItemCount> priceNodes{};
    // The price of each facility's next level, and each price in dollars.
    std::array<engine::Text*, kFacilityCount> facilityPrices{};
    std::array<engine::Text*, kPriceItemCount> prices{};

    engine::Text* y1 = nullptr;
    engine::Text* y2 = nullptr;
    engine::Text* y3 = nullptr;
    engine::Text* mid = nullptr;
    engine::Text* max = nullptr;
    engine::Text* totalSalary = nullptr;
    int payrolly1 = 0;
    int payrolly2 = 0;
    int payrolly3 = 0;
    engine::Image* y1Bar = nullptr;
    engine::Image* y2Bar = nullptr;
    engine::Image* y3Bar = nullptr;

    engine::Text* teamMorale = nullptr;
    engine::Image* teamMoraleBar = nullptr;
    engine::Text* fanbaseSupport = nullptr;
    engine::Image* fanbaseBar = nullptr;
    engine::Text* ownerSupport = nullptr;
    engine::Image* ownerBar = nullptr;

    engine::Text* confirmationTitle = nullptr;
    engine::Text* confirmationtext = nullptr;
    engine::Text* payrollConfirmText = nullptr;
    engine::Button* confirmYes = nullptr;
    engine::Button* confirmNo = nullptr;
    // Says when a change could not be saved.
    engine::Text* note = nullptr;

    // The facility of the prompt's upgrade, while one is offered.
    std::optional<Facility> pendingUpgrade;

private:
    void ChangePrice(PriceItem item, int step);
    void ShowInfo(engine::Node* panel);
    void ShowMainPanelOnly();
    // The league saved; on failure the note says so and Back tries again.
    void Save();

    bool unsaved_ = false;
};

}  // namespace pennantry
