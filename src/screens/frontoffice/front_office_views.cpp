/*
 * Builds the widgets of the front office: four panels inside the main panel, and the prompts laid
 * over it on the canvas. Each function stores the widgets in the manager's fields and binds the
 * buttons to its handlers. Texts start empty and bars at 0, because the manager fills them in its
 * redraws, so all the functions must have run before its Start. The node names make up the paths
 * in front_office_scene.h, and a name changed here must be changed there too. The buttons hold the
 * manager by reference, so it must live as long as they do.
 */
#include "screens/frontoffice/front_office_views.h"

#include <functional>
#include <string>
#include <vector>

#include "art/ui_sprites.h"
#include "engine/scene/app.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_badge.h"
#include "screens/frontoffice/front_office_scene.h"
#include "screens/frontoffice/front_office_scene_manager.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;
using namespace front_office;

// Two rows of two panels with gaps of 16: the upper row ends at y 404 and the lower begins at 420.
// Both rows run from x 24 to 1256, so widening one panel means narrowing its neighbour.
constexpr engine::Rect kMeters{24, 104, 400, 300};
constexpr engine::Rect kFacilities{440, 104, 816, 300};
constexpr engine::Rect kPrices{24, 420, 616, 280};
constexpr engine::Rect kPayroll{656, 420, 600, 280};
// The background behind the marks and the bars, seen wherever they are not filled.
constexpr engine::Color kTrack{0.84f, 0.85f, 0.88f, 1};
// Also the highest level a row can show: level 11 would look the same as level 10.
constexpr int kMarks = 10;

// A row "name" of ten level slots "node0".."node9" left to right, each with
// its mark "Mark" in `ink`; the marks are returned in order.
std::vector<engine::Node*> AddMarkRow(engine::Node& parent, const char* name, engine::Rect rect, engine::Color ink)
{
    engine::Node* row = ui::AddGroup(parent, name, rect);
    constexpr float kGapPx = 4;
    // Ten slots share what nine gaps of 4 leave: a row 336 wide gives (336 - 36) / 10 = 30 for
    // each slot, and one 268 wide gives 23.2.
    const float w = (rect.w - kGapPx * (kMarks - 1)) / kMarks;
    std::vector<engine::Node*> marks;
    for (int i = 0; i < kMarks; ++i) {
        // The slot stays visible and only its child "Mark" is switched on and off, so a level not
        // reached still shows as an empty box.
        engine::Image* slot = ui::AddImage(*row, "node" + std::to_string(i),
                                           {static_cast<float>(i) * (w + kGapPx), 0, w, rect.h}, kTrack);
        // Neither the slot nor its mark takes pointer input; they are display only.
        slot->raycastTarget = false;
        engine::Image* mark = ui::AddImage(slot->node(), "Mark", {0, 0, w, rect.h}, ink);
        mark->raycastTarget = false;
        // The position in this list is the level index that the manager compares with the current
        // level, so the order must stay left to right.
        marks.push_back(&mark->node());
    }
    return marks;
}

engine::Text* AddRowLabel(engine::Node& parent, std::string name, engine::Rect rect, std::string text)
{
    engine::Text* t = ui::AddText(parent, std::move(name), rect, std::move(text), style::kBodySize);
    t->bold = true;
    // Keeps a row's text on one line, as the rows are spaced for a single line each.
    t->wrap = false;
    return t;
}

}  // namespace

void AddMeterPanel(engine::Node& main, const Team& team, FrontOfficeSceneManager& m)
{
    engine::Node& p = *AddTitledPanel(main, "Meters", kMeters, "Your team").node;
    // The team is used only here, for the badge; the meters' values come later from the manager.
    AddTeamBadge(p, "Badge", {kMeters.w - 96, 10, 76, 34}, 20)->Show(&team);
    // One row of the panel. The pointers to members say which fields of the manager receive the
    // label and the bar and which handler the button calls, so one loop can build all three rows.
    struct Meter {
        const char* text;
        const char* bar;
        const char* info;
        engine::Color color;
        engine::Text* FrontOfficeSceneManager::*label;
        engine::Image* FrontOfficeSceneManager::*fill;
        void (FrontOfficeSceneManager::*show)();
    };
    // The colours of the team summary's bars for the same meters.
    const Meter meters[] = {
        {"teamMorale", "teamMoraleBar", "TeamMoraleInfo", {0.6f, 0.4f, 0.8f, 1}, &FrontOfficeSceneManager::teamMorale,
         &FrontOfficeSceneManager::teamMoraleBar, &FrontOfficeSceneManager::ShowTeamMoraleInfo},
        {"fanbaseSupport", "fanbaseBar", "FanSupportInfo", {0.9f, 0.45f, 0.6f, 1},
         &FrontOfficeSceneManager::fanbaseSupport, &FrontOfficeSceneManager::fanbaseBar,
         &FrontOfficeSceneManager::ShowFanSupportInfo},
        {"ownerSupport", "ownerBar", "OwnerInfo", {0.3f, 0.7f, 0.7f, 1}, &FrontOfficeSceneManager::ownerSupport,
         &FrontOfficeSceneManager::ownerBar, &FrontOfficeSceneManager::ShowOwnerInfo},
    };
    // Positions are relative to the panel. A row takes 80: the label is 36 high, the bar starts 42
    // below the label's top and ends at 62, which leaves 18 before the next row.
    float y = kPanelTitleHeight + 10;
    for (const Meter& meter : meters) {
        m.*meter.label = AddRowLabel(p, meter.text, {20, y, 250, 36}, "");
        // Copied out so that the button holds the handler itself: the table is local and is gone
        // by the time the button is pressed.
        const auto show = meter.show;
        AddActionButton(p, meter.info, {kMeters.w - 116, y, 96, 36}, "About", [&m, show] { (m.*show)(); });
        m.*meter.fill = ui::AddFillBar(p, meter.bar, {20, y + 42, kMeters.w - 40, 20}, kTrack, meter.color, 0);
        y += 80;
    }
}

void AddFacilityPanel(engine::Node& main, engine::Color ink, FrontOfficeSceneManager& m)
{
    engine::Node& p = *AddTitledPanel(main, "Facilities", kFacilities, "Facilities").node;
    // Stands at x 516, the same as the price texts below, as the heading of their column.
    ui::AddText(p, "NextLevel", {516, 12, 160, 32}, "Next level", style::kSmallSize)->color = style::kMutedInk;
    for (int f = 0; f < kFacilityCount; ++f) {
        // Rows are 58 apart, so the fourth starts 174 below the first.
        const float y = kPanelTitleHeight + 8 + static_cast<float>(f) * 58;
        const std::string row = kFacilityRows[f];
        AddRowLabel(p, row + "Label", {20, y, 130, 44}, kFacilityLabels[f]);
        // f serves as array index, as row name index and as the number given to the handler, which
        // casts it to Facility. The names and labels must therefore follow the order of that enum.
        m.facilityNodes[static_cast<size_t>(f)] = AddMarkRow(p, kFacilityRows[f], {160, y + 7, 336, 30}, ink);
        m.facilityPrices[static_cast<size_t>(f)] = ui::AddText(p, row + "Price", {516, y, 160, 44}, "", style::kBodySize);
        // f is captured by value; by reference, each button would refer to a loop variable that no
        // longer exists.
        AddActionButton(p, row + "Upgrade", {kFacilities.w - 126, y + 2, 106, 40}, "Upgrade",
                        [&m, f] { m.PlayerChoseToIncreaseFacilities(f); });
    }
}

void AddPricePanel(engine::Node& main, engine::Color ink, FrontOfficeSceneManager& m)
{
    engine::Node& p = *AddTitledPanel(main, "Prices", kPrices, "Tickets and concessions").node;
    using Handler = void (FrontOfficeSceneManager::*)();
    // Pairs of lower and raise, in the order of PriceItem and of kPriceRows. A pair out of place
    // would make one item's buttons change another item's price.
    const std::pair<Handler, Handler> handlers[] = {
        {&FrontOfficeSceneManager::DecreaseTicketPrices, &FrontOfficeSceneManager::IncreaseTicketPrices},
        {&FrontOfficeSceneManager::DecreaseSodaPrices, &FrontOfficeSceneManager::IncreaseSodaPrices},
        {&FrontOfficeSceneManager::DecreaseHotdogPrices, &FrontOfficeSceneManager::IncreaseHotdogPrices},
        {&FrontOfficeSceneManager::DecreaseBeerPrices, &FrontOfficeSceneManager::IncreaseBeerPrices},
    };
    for (int i = 0; i < kPriceItemCount; ++i) {
        // Four rows, 54 apart, each 42 high.
        const float y = kPanelTitleHeight + 6 + static_cast<float>(i) * 54;
        const std::string row = kPriceRows[i];
        m.prices[static_cast<size_t>(i)] = AddRowLabel(p, row + "Price", {20, y, 180, 42}, "");
        // Copies of the two handlers, so the buttons below do not depend on this local table.
        const auto [lower, raise] = handlers[i];
        ButtonCaption(AddActionButton(p, row + "Decrease", {206, y, 48, 42}, "-", [&m, lower] { (m.*lower)(); }))
            ->bold = true;
        // The row fits between the two buttons: minus ends at x 254, the marks run from 266 to
        // 534, and plus starts at 548.
        m.priceNodes[static_cast<size_t>(i)] = AddMarkRow(p, kPriceRows[i], {266, y + 7, 268, 28}, ink);
        ButtonCaption(AddActionButton(p, row + "Increase", {kPrices.w - 68, y, 48, 42}, "+", [&m, raise] { (m.*raise)(); }))
            ->bold = true;
    }
}

void AddPayrollPanel(engine::Node& main, engine::Color ink, FrontOfficeSceneManager& m)
{
    engine::Node& p = *AddTitledPanel(main, "Payroll", kPayroll, "Payroll").node;
    m.totalSalary = ui::AddText(p, "totalSalary", {260, 10, 320, 36}, "", style::kBodySize, engine::TextAlign::Right);
    m.totalSalary->bold = true;
    // The chart: an axis on the left (budget at the top, half of it in the
    // middle), three seasons' committed salaries as columns.
    constexpr float kTop = 64;
    // The height that stands for the whole budget: a season with 75% of it committed fills 120 of
    // the 160.
    constexpr float kHeight = 160;
    // The label is 24 high and starts 12 above its point on the axis, so it is centred on the top;
    // mid is centred on y 144 in the same way.
    m.max = ui::AddText(p, "max", {12, kTop - 12, 66, 24}, "", style::kSmallSize, engine::TextAlign::Right);
    m.mid = ui::AddText(p, "mid", {12, kTop + kHeight / 2 - 12, 66, 24}, "", style::kSmallSize,
                        engine::TextAlign::Right);
    ui::AddImage(p, "axis", {86, kTop, 2, kHeight}, style::kMutedInk)->raycastTarget = false;
    ui::AddImage(p, "base", {86, kTop + kHeight, 300, 2}, style::kMutedInk)->raycastTarget = false;
    // Addresses of the manager's fields, so that the loop can set y1Bar to y3Bar and y1 to y3 by
    // index.
    engine::Image** bars[] = {&m.y1Bar, &m.y2Bar, &m.y3Bar};
    engine::Text** years[] = {&m.y1, &m.y2, &m.y3};
    for (int i = 0; i < 3; ++i) {
        // Columns start at x 110, 206 and 302 and are 64 wide. Each year label is 96 wide and
        // starts 16 further left, which centres it under its column.
        const float x = 110 + static_cast<float>(i) * 96;
        const std::string name = "y" + std::to_string(i + 1);
        engine::Image* bar = ui::AddFillBar(p, name + "Bar", {x, kTop, 64, kHeight}, kTrack, ink, 0);
        // The fill has to follow the column's height, since the axis beside it is read from bottom
        // to top.
        bar->fillMethod = engine::Image::Fill::Vertical;
        *bars[i] = bar;
        *years[i] = ui::AddText(p, name, {x - 16, kTop + kHeight + 6, 96, 30}, "", style::kBodySize,
                                engine::TextAlign::Center);
    }
    engine::Text* hint = ui::AddText(p, "RequestHint", {412, 64, 168, 84},
                                     "Ask the owner for 25M more in payroll.", style::kSmallSize);
    hint->color = style::kMutedInk;
    AddActionButton(p, "RequestPayroll", {412, 160, 168, 56}, "Ask owner", [&m] { m.RequestPayroll(); });
}

void AddFrontOfficePrompts(engine::Node& canvas, FrontOfficeSceneManager& m)
{
    // The input system is told which button stands for cancel in each prompt.
    engine::UiSystem& input = canvas.app().system<engine::UiSystem>();
    const engine::Rect box{340, 200, 600, 300};
    Modal confirm = AddModal(canvas, "confirmTextBox", box, "Upgrade", "");
    // The cover is the node that the manager shows and hides; the title and the message are kept
    // because they are rewritten for each facility.
    m.confirmTextBox = confirm.cover;
    m.confirmationTitle = confirm.panel.title;
    m.confirmationtext = confirm.message;
    // Yes and No each take 270 of the box's 600, with margins of 20 at the sides, between them and
    // below.
    m.confirmYes = AddActionButton(*confirm.panel.node, "confirmYes", {20, box.h - 76, 270, 56}, "Yes",
                                   [&m] { m.PlayerChoseToPurchaseUpgrade(); }, style::kGo);
    m.confirmNo = AddActionButton(*confirm.panel.node, "confirmNo", {box.w - 290, box.h - 76, 270, 56}, "No",
                                  [&m] { m.ResetView(); }, style::kStop);
    // Cancel is tied to No, so cancelling takes the path that buys nothing.
    input.AddCancelButton(m.confirmNo);

    Modal answer = AddModal(canvas, "payrollConfirmationBox", box, "The owner's answer", "");
    m.payrollConfirmationBox = answer.cover;
    m.payrollConfirmText = answer.message;
    // Closes through its own handler rather than ResetView, because the payroll figures must be
    // redrawn after a grant.
    input.AddCancelButton(AddActionButton(*answer.panel.node, "Close", {box.w - 290, box.h - 76, 270, 56}, "OK",
                                          [&m] { m.HidePayrollConfirmation(); }));

    // One explanation; panel says which field of the manager keeps its cover for the About button
    // to show.
    struct Info {
        const char* name;
        const char* title;
        const char* text;
        engine::Node* FrontOfficeSceneManager::*panel;
    };
    // The texts repeat rules that are applied elsewhere, such as the ten days between requests, so
    // a change to those rules needs a change here.
    static constexpr Info kInfos[] = {
        {"teamMoraleInfo", "Team morale",
         "Your players' morale rises with the four facilities and with winning, and sinks when little of the "
         "owner's payroll budget is spent. Higher morale earns more Bytes from every game.",
         &FrontOfficeSceneManager::teamMoraleInfo},
        {"FanbaseInfo", "Fan support",
         "Fans come out for a winning team, a good stadium and fair prices: lower ticket and concession prices "
         "raise fan support, and fan support multiplies the Bytes you earn.",
         &FrontOfficeSceneManager::FanbaseInfo},
        {"OwnerInfo", "Owner support",
         "The owner likes winning, good facilities and high prices. An owner kept happy day after day is more "
         "likely to grant a payroll request; a request within ten days of the last is always refused.",
         &FrontOfficeSceneManager::OwnerInfo},
    };
    const engine::Rect infoBox{290, 200, 700, 300};
    for (const Info& info : kInfos) {
        Modal modal = AddModal(canvas, info.name, infoBox, info.title, info.text);
        m.*info.panel = modal.cover;
        // One handler serves all three, since ResetView hides every panel whichever is open.
        input.AddCancelButton(AddActionButton(*modal.panel.node, "Back", {infoBox.w - 290, infoBox.h - 76, 270, 56},
                                              "Back", [&m] { m.ResetView(); }));
    }
}

}  // namespace pennantry
