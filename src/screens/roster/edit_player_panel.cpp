/*
 * Builds the player editor's widgets and binds them to one EditPlayerManager. The panel function
 * adds the manager to the panel's node, stores the league and its settings in it, then lays out
 * the portrait column, the name fields, the looks, the countries and the rating rows. Clicks call
 * the manager's handlers, and the widgets it must update later are stored in its public fields.
 * Those fields have to be filled before the manager starts, because its first step already uses
 * the rating controls.
 */
#include "screens/roster/edit_player_panel.h"

#include <functional>
#include <string>

#include "art/ui_sprites.h"
#include "engine/scene/app.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "league/core/pennantry.h"
#include "league/core/user_text.h"
#include "screens/common/button_pressed.h"
#include "screens/common/common_widgets.h"
#include "screens/common/panels.h"
#include "screens/common/player_display.h"
#include "screens/common/screen_style.h"
#include "screens/roster/edit_player_manager.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;


// The editor's many small buttons take the small caption.
engine::Button* AddEditButton(engine::Node& parent, std::string name, engine::Rect rect, std::string label,
                              std::function<void()> onClick, engine::Color color = style::kAction)
{
    return AddActionButton(parent, std::move(name), rect, std::move(label), std::move(onClick), color,
                           style::kSmallSize);
}

// A pressed-or-not button with its caption.
buttonPressed* AddToggle(engine::Node& parent, const std::string& name, engine::Rect rect, const char* label,
                         std::function<void()> onClick)
{
    // The tab strip's look, so that the pressed one stands out.
    buttonPressed* t =
        AddTwoSpriteButton(parent, name, rect, false, std::move(onClick), art::TabOnSprite(), art::TabOffSprite());
    // The caption is a child of the toggle, so its rect starts at 0, 0 and covers the whole
    // button.
    engine::Text* caption = ui::AddText(t->node(), "Text", {0, 0, rect.w, rect.h}, label, 16, engine::TextAlign::Center);
    caption->wrap = false;
    return t;
}

// A name field with its caption 28 above it, so a field at y 86 has its caption at 58. onChanged
// may be empty, in which case no listener is added.
engine::InputField* AddNameInput(engine::Node& parent, const char* name, engine::Rect rect, const char* caption,
                                 std::function<void()> onChanged)
{
    ui::AddText(parent, std::string(name) + "Caption", {rect.x, rect.y - 28, rect.w, 26}, caption, style::kSmallSize)
        ->color = style::kMutedInk;
    engine::InputField* input = ui::AddInputField(parent, name, rect, "", art::PanelSprite());
    input->fontSize = style::kBodySize;
    // The length limit and the character filter act while the user types; the manager still cleans
    // the text before it stores a name.
    input->characterLimit = static_cast<int>(kMaxPersonNameLength);
    input->acceptChar = AcceptsNameChar;
    if (onChanged) {
        // The listener drops the new text, since the handler reads the field itself.
        input->onValueChanged.AddListener([onChanged](const std::string&) { onChanged(); });
    }
    return input;
}

// Lays the look buttons out four to a row, from a table that pairs each with its handler. A new
// look needs a table entry and a manager method without parameters.
void AddLooks(engine::Node& root, EditPlayerManager& e)
{
    struct Look {
        const char* name;
        const char* label;
        void (EditPlayerManager::*handler)();
    };
    static constexpr Look kLooks[] = {{"SetSkin", "Skin", &EditPlayerManager::SetSkin},
                                      {"SetHead", "Head", &EditPlayerManager::SetHead},
                                      {"SetHair", "Hair", &EditPlayerManager::SetHair},
                                      {"SetFacialHair", "Facial hair", &EditPlayerManager::SetFacialHair},
                                      {"SetEyeblack", "Eye black", &EditPlayerManager::SetEyeblack},
                                      {"SetEarings", "Earrings", &EditPlayerManager::SetEarings},
                                      {"SetNecklace", "Necklace", &EditPlayerManager::SetNecklace}};
    ui::AddText(root, "looksCaption", {250, 140, 400, 26}, "Looks", style::kSmallSize)->color = style::kMutedInk;
    for (size_t i = 0; i < std::size(kLooks); ++i) {
        const Look& look = kLooks[i];
        // Columns are 162 apart and rows 52. Entry 5, the earrings, falls in column 1 of row 1, at
        // x 412 and y 220.
        const engine::Rect r{250 + static_cast<float>(i % 4) * 162, 168 + static_cast<float>(i / 4) * 52, 152, 44};
        // The handler pointer is copied into the lambda, while the manager is held by reference
        // and must live as long as the button.
        engine::Button* b = AddEditButton(root, look.name, r, look.label, [&e, h = look.handler] { (e.*h)(); });
        // The facial hair button is kept because the manager enables it for male players and
        // disables it for others.
        if (look.handler == &EditPlayerManager::SetFacialHair) {
            e.facialHairButton = b;
        }
    }
}

void AddCountries(engine::Node& root, EditPlayerManager& e)
{
    // Names and labels are parallel arrays, and their order carries meaning: the entry at i stands
    // for country i + 1 in the manager. Reordering them would make a button set a different
    // country from the one it shows.
    static constexpr const char* kNames[] = {"USA_BP", "PR_BP", "MEX_BP", "DR_BP", "VEN_BP", "CUB_BP", "JAP_BP", "SK_BP"};
    static constexpr const char* kLabels[] = {"USA",       "Puerto Rico", "Mexico", "Dominican Rep.",
                                              "Venezuela", "Cuba",        "Japan",  "South Korea"};
    ui::AddText(root, "countryCaption", {250, 276, 400, 26}, "Country", style::kSmallSize)->color = style::kMutedInk;
    // The count must match both arrays and the manager's eight toggles. Entry 6, Japan, lands in
    // column 2 of row 1, at x 574 and y 356.
    for (int i = 0; i < 8; ++i) {
        const engine::Rect r{250 + static_cast<float>(i % 4) * 162, 304 + static_cast<float>(i / 4) * 52, 152, 44};
        e.countryToggles[static_cast<size_t>(i)] =
            AddToggle(root, kNames[i], r, kLabels[i], [&e, i] { e.UpdateNationality(i + 1); });
    }
}

void AddRatings(engine::Node& root, EditPlayerManager& e)
{
    const float x = 250;
    const float y0 = 418;
    e.currentButtonPressed = AddToggle(root, "currentButton", {x, y0, 150, 40}, "Rating", [&e] { e.SetCurrentValue(); });
    // The toggle's look and its clicking are two components of one node. The manager needs both:
    // one to show the choice, the other to disable it outside commissioner mode.
    e.currentButton = e.currentButtonPressed->node().GetComponent<engine::Button>();
    e.potentialButtonPressed =
        AddToggle(root, "potentialButton", {x + 190, y0, 150, 40}, "Potential", [&e] { e.SetPotentialValue(); });
    e.potentialButton = e.potentialButtonPressed->node().GetComponent<engine::Button>();
    // Each toggle's bar colour beside it.
    e.currB = &ui::AddImage(root, "currB", {x + 156, y0 + 13, 14, 14}, style::kAction)->node();
    // The same pale blue as the potential bars below, so the swatch works as their legend.
    e.potB = &ui::AddImage(root, "potB", {x + 346, y0 + 13, 14, 14}, {0.62f, 0.76f, 0.93f, 1})->node();
    for (size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        // Rows are 36 apart and start 50 below the toggles: the third, i = 2, is at 418 + 50 + 72
        // = 540.
        const float y = y0 + 50 + static_cast<float>(i) * 36;
        // The handlers count rows from 1, while the widget arrays count from 0.
        const int row = static_cast<int>(i) + 1;
        e.attrtext[i] = ui::AddText(root, "attr" + n + "text", {x, y, 110, 32}, "", style::kSmallSize);
        e.attrtext[i]->bold = true;
        e.dcrA[i] = &AddEditButton(root, ("dcrA" + n).c_str(), {x + 112, y, 40, 32}, "-",
                                   [&e, row] { e.DecreaseAttribute(row); })
                         ->node();
        // The potential bar brings the grey track for both bars, which share one rect.
        e.attrfv[i] = ui::AddFillBar(root, "attr" + n + "fv", {x + 160, y + 6, 420, 20}, {0.85f, 0.86f, 0.89f, 1},
                                     {0.62f, 0.76f, 0.93f, 1}, 0);
        // This bar's own track is fully transparent, so the potential shows past the rating. With
        // rating 5 and potential 8, the rating covers 210 of the 420 units and the pale bar
        // reaches 336.
        e.attrcv[i] = ui::AddFillBar(root, "attr" + n + "cv", {x + 160, y + 6, 420, 20}, {0, 0, 0, 0}, style::kAction, 0);
        e.incrA[i] = &AddEditButton(root, ("incrA" + n).c_str(), {x + 588, y, 40, 32}, "+",
                                    [&e, row] { e.IncreaseAttribute(row); })
                          ->node();
    }
}

}  // namespace

// The caller still has to set viewedTeam and onClosed, which are left empty here; the manager
// checks both before calling them. The league must outlive the panel, since the manager keeps
// pointers to it and to its settings.
EditPlayerManager* AddPlayerEditPanel(engine::Node& parent, engine::Rect rect, Pennantry& pny)
{
    TitledPanel panel = AddTitledPanel(parent, "Edit", rect, "Edit player");
    engine::Node& root = *panel.node;
    auto* e = root.AddComponent<EditPlayerManager>();
    e->Edit = &root;
    e->pny = &pny;
    e->settings = &pny.settings;
    // The left column hangs from the title's height, while the name fields, looks, countries and
    // ratings use fixed positions. A change to the title height moves the left column alone.
    const float top = kPanelTitleHeight + 8;
    e->pd = AddPlayerDisplay(root, "pd", {20, top, 200, 200});
    e->name = ui::AddText(root, "name", {20, top + 206, 200, 30}, "", style::kBodySize);
    e->name->bold = true;
    e->name->wrap = false;
    e->position = ui::AddText(root, "position", {20, top + 238, 90, 28}, "", style::kSmallSize);
    e->rating = ui::AddText(root, "rating", {110, top + 238, 110, 28}, "", style::kSmallSize);
    e->AgeText = ui::AddText(root, "AgeText", {20, top + 280, 200, 28}, "", style::kSmallSize);
    AddEditButton(root, "IncreaseAge", {20, top + 310, 200, 44}, "Age +1", [e] { e->IncreaseAge(); });
    e->HandednessText = ui::AddText(root, "HandednessText", {20, top + 364, 200, 28}, "", style::kSmallSize);
    AddEditButton(root, "ChangeHandedness", {20, top + 394, 200, 44}, "Switch hand", [e] { e->ChangeHandedness(); });

    // No listener here: the portrait's label shows the last name, so typing a first name changes
    // nothing on it.
    e->fname = AddNameInput(root, "fname", {250, 86, 310, 44}, "First name", nullptr);
    e->lname = AddNameInput(root, "lname", {574, 86, 310, 44}, "Last name", [e] { e->UpdatePlayerDisplayName(); });
    AddLooks(root, *e);
    AddCountries(root, *e);
    AddRatings(root, *e);

    // Save and Undo are placed from the panel's lower right corner, so they follow its size. Save
    // ends at rect.h - 88 and Undo starts at rect.h - 76, which leaves 12 between them.
    AddEditButton(root, "SavePlayerEdit", {rect.w - 240, rect.h - 144, 220, 56}, "Save", [e] { e->SavePlayerEdit(); },
                  style::kGo);
    // Escape leaves the editor as Undo does: nothing kept.
    root.app().system<engine::UiSystem>().AddCancelButton(AddEditButton(
        root, "UndoChanges", {rect.w - 240, rect.h - 76, 220, 56}, "Undo", [e] { e->UndoChanges(); }, style::kStop));
    return e;
}

}  // namespace pennantry
