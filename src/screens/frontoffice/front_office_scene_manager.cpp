/*
 * Draws the user team's front office from the league in memory and carries button presses back
 * into it. A handler changes the league through a rule function, redraws the widgets and calls
 * Save; after a payroll request the redraw waits until the answer is closed. The widget handles
 * and the league pointers must be set before Start, since the redraws use them unchecked.
 * FrontOffice and the panels that open in its place are shown in turn, and pendingUpgrade carries
 * the chosen facility from the prompt to its Yes.
 */
#include "screens/frontoffice/front_office_scene_manager.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/load_scene.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "screens/common/load_bytes.h"
#include "screens/frontoffice/front_office_scene.h"

namespace pennantry {

namespace {

void Show(engine::Node* node, bool shown)
{
    // A panel handle left null is skipped; the text, bar and button handles elsewhere in this
    // class get no such check.
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

// Mark i of a row is shown exactly when i is below the level.
void ShowMarks(const std::vector<engine::Node*>& row, int level)
{
    // Level 3 shows marks 0, 1 and 2 and hides the rest. Level 0 hides the whole row, and a level
    // above the row's size shows all of it.
    for (size_t i = 0; i < row.size(); ++i) {
        row[i]->SetActive(static_cast<int>(i) < level);
    }
}

// A meter's share of 100 as its bar's fill.
float Percent(int value) { return static_cast<float>(value) / 100.0f; }

std::string Millions(int amount) { return std::to_string(amount) + "M"; }

}  // namespace

void FrontOfficeSceneManager::Awake() { Instance.Publish(this); }

void FrontOfficeSceneManager::Start()
{
    ReloadFrontOfficeData();
    ShowMainPanelOnly();
    pendingUpgrade.reset();
}

/* redraws */

void FrontOfficeSceneManager::ReloadFrontOfficeData()
{
    ReloadTeamFacilities();
    ReloadTeamMorale();
    ReloadPrices();
    ReloadFanbaseSupport();
    ReloadFinancials();
    ReloadOwnershipSupport();
}

void FrontOfficeSceneManager::ReloadTeamFacilities()
{
    // f is at once the Facility value and the index of the row and the price text, so the three
    // must stay in the same order.
    for (int f = 0; f < kFacilityCount; ++f) {
        const int level = FacilityLevel(pny->userTeam->morale, static_cast<Facility>(f));
        ShowMarks(facilityNodes[static_cast<size_t>(f)], level);
        // No price means that there is no next level to buy, and the text then reads "Top level".
        const std::optional<int> price = FacilityUpgradePrice(level);
        facilityPrices[static_cast<size_t>(f)]->text =
            price ? std::to_string(*price) + " Bytes" : "Top level";
    }
}

void FrontOfficeSceneManager::ReloadTeamMorale()
{
    // Held by reference because the call below updates the team's own score, which the text and
    // the bar then read. A score of 72 reads "72%" and fills 0.72 of the bar.
    TeamMorale& morale = pny->userTeam->morale;
    morale.CaclulateTeamMorale();
    teamMorale->text = "Team Morale: " + std::to_string(morale.morale) + "%";
    teamMoraleBar->SetFillAmount(Percent(morale.morale));
}

void FrontOfficeSceneManager::ReloadPrices()
{
    Fanbase& fanbase = pny->userTeam->fanbase;
    for (int i = 0; i < kPriceItemCount; ++i) {
        const auto item = static_cast<PriceItem>(i);
        const int level = PriceLevel(fanbase, item);
        // The level is only a step on the scale: PriceDollars turns it into the item's dollars,
        // while the marks show the level itself.
        prices[static_cast<size_t>(i)]->text =
            std::string(front_office::kPriceLabels[i]) + ": $" + std::to_string(PriceDollars(item, level));
        ShowMarks(priceNodes[static_cast<size_t>(i)], level);
    }
}

void FrontOfficeSceneManager::ReloadFanbaseSupport()
{
    Fanbase& fanbase = pny->userTeam->fanbase;
    fanbase.CalculateFanbaseSupport();
    fanbaseSupport->text = "Fan Support: " + std::to_string(fanbase.morale) + "%";
    fanbaseBar->SetFillAmount(Percent(fanbase.morale));
    // Asked for after CalculateFanbaseSupport, so that the new support is already in place.
    pny->bytes.GetByteMultiplier();
}

void FrontOfficeSceneManager::ReloadOwnershipSupport()
{
    TeamOwnerSupport& owner = pny->userTeam->owner;
    owner.CalculateOwnerSupport();
    ownerSupport->text = "Owner Support: " + std::to_string(owner.morale) + "%";
    ownerBar->SetFillAmount(Percent(owner.morale));
}

void FrontOfficeSceneManager::ReloadFinancials()
{
    const Team& team = *pny->userTeam;
    const int budget = team.owner.payroll;
    max->text = Millions(budget);
    // Whole millions, rounded down: a budget of 125 puts 62M at the middle of the axis.
    mid->text = Millions(budget / 2);
    y1->text = std::to_string(franchiseManager->year);
    y2->text = std::to_string(franchiseManager->year + 1);
    y3->text = std::to_string(franchiseManager->year + 2);
    // Must come before the bars are filled, since it sets payrolly1 to payrolly3, which they read.
    calculateYearlyPayroll();
    // A budget of 0 (only a hand-edited save has one) shows every
    // commitment as full instead of dividing by zero.
    const auto share = [budget](int committed) {
        // 90 committed of a budget of 120 fills 0.75. Commitments above the budget give more than
        // 1 and are passed on as they are. With no budget and no commitments the bar is empty.
        return budget > 0 ? static_cast<float>(committed) / static_cast<float>(budget) : (committed > 0 ? 1.0f : 0.0f);
    };
    y1Bar->SetFillAmount(share(payrolly1));
    y2Bar->SetFillAmount(share(payrolly2));
    y3Bar->SetFillAmount(share(payrolly3));
    // The total is the team's own payroll figure, not the first season's sum from YearlyPayroll.
    totalSalary->text = Millions(team.payroll) + " / " + Millions(budget);
}

void FrontOfficeSceneManager::calculateYearlyPayroll()
{
    // The sums come back in the order of the year labels: index 0 belongs to y1, the franchise's
    // current year.
    const std::array<int, 3> years = YearlyPayroll(*pny->userTeam);
    payrolly1 = years[0];
    payrolly2 = years[1];
    payrolly3 = years[2];
}

/* prices */

void FrontOfficeSceneManager::ChangePrice(PriceItem item, int step)
{
    // A level at its bound stays: nothing to redraw or save.
    if (!ChangePriceLevel(*pny->userTeam, item, step)) {
        return;
    }
    // The redraws come before the save because the two support meters are also recalculated in
    // them, so the league is written with scores that match the new price.
    ReloadPrices();
    ReloadFanbaseSupport();
    ReloadOwnershipSupport();
    Save();
}

/* facilities */

void FrontOfficeSceneManager::PlayerChoseToIncreaseFacilities(int button)
{
    // Cleared before anything else, so that an early return, a top level or a balance that is too
    // small leaves no earlier choice for Yes to buy.
    pendingUpgrade.reset();
    // The number becomes both a Facility and an index into the labels, so it is checked before
    // either use.
    if (button < 0 || button >= kFacilityCount) {
        return;
    }
    const auto facility = static_cast<Facility>(button);
    const int level = FacilityLevel(pny->userTeam->morale, facility);
    const std::optional<int> price = FacilityUpgradePrice(level);
    confirmationTitle->text = std::string("Upgrade: ") + front_office::kFacilityLabels[button];
    if (!price) {
        confirmationtext->text = "This facility has reached its maximum level.";
        confirmYes->interactable = false;
    } else if (CanBuyFacilityUpgrade(pny->bytes.bytes, level)) {
        // Set only in the branch that also enables Yes, so an upgrade is pending only when it was
        // offered.
        pendingUpgrade = facility;
        confirmationtext->text =
            "It will cost " + std::to_string(*price) + " Bytes to purchase this upgrade, do you want to proceed?";
        confirmYes->interactable = true;
    } else {
        confirmationtext->text = "It will cost " + std::to_string(*price) + " Bytes to purchase this upgrade.";
        confirmYes->interactable = false;
    }
    Show(FrontOffice, false);
    Show(confirmTextBox, true);
}

void FrontOfficeSceneManager::PlayerChoseToPurchaseUpgrade()
{
    // Taken out and cleared before the purchase, so that a second press of Yes finds nothing
    // pending and cannot buy twice.
    const std::optional<Facility> facility = pendingUpgrade;
    pendingUpgrade.reset();
    // The purchase can still be refused here; then nothing is redrawn or saved, and the prompt
    // closes all the same.
    if (facility && BuyFacilityUpgrade(pny->bytes, *pny->userTeam, *facility)) {
        ReloadTeamFacilities();
        ReloadTeamMorale();
        ReloadOwnershipSupport();
        Save();
    }
    ResetView();
}

void FrontOfficeSceneManager::ResetView()
{
    // Reads the balance again, because this also runs after a purchase that spent Bytes.
    bytesCounter->loadBytes();
    ShowMainPanelOnly();
}

void FrontOfficeSceneManager::ShowMainPanelOnly()
{
    // Sets all six panels whichever was open, so callers need not know what they are closing.
    Show(FrontOffice, true);
    Show(confirmTextBox, false);
    Show(payrollConfirmationBox, false);
    Show(teamMoraleInfo, false);
    Show(FanbaseInfo, false);
    Show(OwnerInfo, false);
}

void FrontOfficeSceneManager::ShowInfo(engine::Node* panel)
{
    Show(panel, true);
    Show(FrontOffice, false);
}

/* payroll */

void FrontOfficeSceneManager::RequestPayroll()
{
    Show(FrontOffice, false);
    // The call both decides and records the request, so it must run once for each press; asking
    // again to learn the answer would be another request.
    if (AskOwnerForPayroll(pny->userTeam->owner)) {
        payrollConfirmText->text = "The team owner has decided to grant you an additional 25M in payroll. Use it wisely.";
    } else {
        payrollConfirmText->text = "The team owner has decided not to grant you additional payroll. Our sources suggest "
                                   "waiting some time before asking again.";
    }
    // A refusal is saved too: the request starts the owner's count of days.
    Save();
    Show(payrollConfirmationBox, true);
}

void FrontOfficeSceneManager::HidePayrollConfirmation()
{
    Show(payrollConfirmationBox, false);
    // The budget may have grown by 25M, so the axis, the bars and the total are redrawn before the
    // main panel is seen again.
    ReloadFinancials();
    Show(FrontOffice, true);
}

/* saving and leaving */

void FrontOfficeSceneManager::Save()
{
    // A failed save must not end the handler: the change stays in the league in memory, and
    // unsaved_ remembers that it is not in the file. The next save that succeeds clears both the
    // flag and the note.
    try {
        pny->SaveGame();
        unsaved_ = false;
        note->text.clear();
    } catch (const std::exception& e) {
        engine::Log(std::string("FrontOffice: the league was not saved: ") + e.what());
        unsaved_ = true;
        note->text = "The change could not be saved just now; it is saved again when you leave.";
    }
}

void FrontOfficeSceneManager::Back()
{
    // Tried before the scene changes. The hub is opened whether or not this save succeeds.
    if (unsaved_) {
        Save();
    }
    LoadSceneIfRegistered(scenes::kFranchiseHome);
}

}  // namespace pennantry
