#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace pennantry {

class GameSession;

// The front office ("FrontOffice") of the user team: its meters with their
// explanations, the facility upgrades, the ticket and concession prices, the
// payroll over three seasons and the request to the owner, the Bytes, and
// Back to the hub. Without a league it says so and offers nothing.
void BuildFrontOfficeScene(engine::Scene& scene, GameSession& session);

// Paths of the widgets from the scene root, spelt once for the bindings and the tests.
namespace front_office {
inline constexpr const char* kFacilityLabels[] = {"Practice", "Lockers", "Stadium", "Rehab"};
inline constexpr const char* kPriceLabels[] = {"Tickets", "Soda", "Hotdogs", "Beer"};
// Row names, as the level marks' rows are called ("practiceNodes/node3").
inline constexpr const char* kFacilityRows[] = {"practiceNodes", "lockerNodes", "stadiumNodes", "rehabNodes"};
inline constexpr const char* kPriceRows[] = {"ticketNodes", "sodaNodes", "hotdogNodes", "beerNodes"};

inline constexpr const char* kBack = "Canvas/Back";
inline constexpr const char* kBytes = "Canvas/Bytes";
inline constexpr const char* kNote = "Canvas/note";
inline constexpr const char* kMain = "Canvas/FrontOffice";
inline constexpr const char* kTeamMorale = "Canvas/FrontOffice/Meters/teamMorale";
inline constexpr const char* kFanSupport = "Canvas/FrontOffice/Meters/fanbaseSupport";
inline constexpr const char* kOwnerSupport = "Canvas/FrontOffice/Meters/ownerSupport";
inline constexpr const char* kTeamMoraleBar = "Canvas/FrontOffice/Meters/teamMoraleBar/Fill";
inline constexpr const char* kFanSupportBar = "Canvas/FrontOffice/Meters/fanbaseBar/Fill";
inline constexpr const char* kOwnerSupportBar = "Canvas/FrontOffice/Meters/ownerBar/Fill";
inline constexpr const char* kTeamMoraleInfoButton = "Canvas/FrontOffice/Meters/TeamMoraleInfo";
inline constexpr const char* kFanSupportInfoButton = "Canvas/FrontOffice/Meters/FanSupportInfo";
inline constexpr const char* kOwnerInfoButton = "Canvas/FrontOffice/Meters/OwnerInfo";
inline constexpr const char* kRequestPayroll = "Canvas/FrontOffice/Payroll/RequestPayroll";
inline constexpr const char* kTotalSalary = "Canvas/FrontOffice/Payroll/totalSalary";
inline constexpr const char* kPayrollMid = "Canvas/FrontOffice/Payroll/mid";
inline constexpr const char* kPayrollMax = "Canvas/FrontOffice/Payroll/max";
// Bars and year labels of the three seasons: 1 to 3.
inline std::string PayrollBar(int year) { return "Canvas/FrontOffice/Payroll/y" + std::to_string(year) + "Bar/Fill"; }
inline std::string PayrollYear(int year) { return "Canvas/FrontOffice/Payroll/y" + std::to_string(year); }
// A facility's row (0 practice, 1 lockers, 2 stadium, 3 rehab): its upgrade
// button, the price of its next level and level mark `mark` (0 to 9).
inline std::string Upgrade(int f) { return std::string("Canvas/FrontOffice/Facilities/") + kFacilityRows[f] + "Upgrade"; }
inline std::string FacilityPrice(int f)
{
    return std::string("Canvas/FrontOffice/Facilities/") + kFacilityRows[f] + "Price";
}
inline std::string FacilityMark(int f, int mark)
{
    return std::string("Canvas/FrontOffice/Facilities/") + kFacilityRows[f] + "/node" + std::to_string(mark) + "/Mark";
}
// A price's row (0 tickets, 1 soda, 2 hot dogs, 3 beer): its text, its
// buttons and level mark `mark`.
inline std::string Price(int p) { return std::string("Canvas/FrontOffice/Prices/") + kPriceRows[p] + "Price"; }
inline std::string Increase(int p) { return std::string("Canvas/FrontOffice/Prices/") + kPriceRows[p] + "Increase"; }
inline std::string Decrease(int p) { return std::string("Canvas/FrontOffice/Prices/") + kPriceRows[p] + "Decrease"; }
inline std::string PriceMark(int p, int mark)
{
    return std::string("Canvas/FrontOffice/Prices/") + kPriceRows[p] + "/node" + std::to_string(mark) + "/Mark";
}
// What opens in the main panel's place.
inline constexpr const char* kConfirm = "Canvas/confirmTextBox";
inline constexpr const char* kConfirmText = "Canvas/confirmTextBox/Panel/Message";
inline constexpr const char* kConfirmYes = "Canvas/confirmTextBox/Panel/confirmYes";
inline constexpr const char* kConfirmNo = "Canvas/confirmTextBox/Panel/confirmNo";
inline constexpr const char* kPayrollAnswer = "Canvas/payrollConfirmationBox";
inline constexpr const char* kPayrollAnswerText = "Canvas/payrollConfirmationBox/Panel/Message";
inline constexpr const char* kPayrollAnswerClose = "Canvas/payrollConfirmationBox/Panel/Close";
inline constexpr const char* kTeamMoraleInfo = "Canvas/teamMoraleInfo";
inline constexpr const char* kFanbaseInfo = "Canvas/FanbaseInfo";
inline constexpr const char* kOwnerInfo = "Canvas/OwnerInfo";
// The Back of an information panel ("Canvas/OwnerInfo" + kInfoBack).
inline constexpr const char* kInfoBack = "/Panel/Back";
}  // namespace front_office

}  // namespace pennantry
