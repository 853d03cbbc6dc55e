/*
 * Builds the team editor's node tree and connects it to the two components that run it,
 * EditTeamManager and ColorPreview. AddTeamEditor puts both components on the canvas first,
 * because the helpers store the widgets they make in them and bind the button callbacks to them.
 * The callbacks run long after the build and hold plain pointers or references, so the components
 * must live as long as the buttons. Child rects are measured from their parent node: the picker's
 * widgets from the picker box, the rest from the modal's panel.
 */
#include "screens/common/team_editor/team_editor_panel.h"

#include <utility>

#include "art/ui_sprites.h"
#include "art/uniform_figure.h"
#include "engine/scene/app.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "league/core/user_text.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_editor/color_preview.h"
#include "screens/common/team_editor/edit_team_manager.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

// The width also places Save and Cancel, which are measured from the right edge: Save starts at
// 1040 - 180 = 860 and is 156 wide, which leaves a margin of 24.
constexpr engine::Rect kPanel{120, 30, 1040, 660};

// Judges one character at a time and takes ASCII letters and digits in either case, so spaces,
// accents and punctuation are refused. The length is capped separately by the field's
// characterLimit.
bool CodeChar(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

engine::Text* Label(engine::Node& parent, const char* name, engine::Rect rect, std::string text)
{
    engine::Text* label = ui::AddText(parent, name, rect, std::move(text), style::kBodySize);
    label->bold = true;
    return label;
}

// `accept` is a plain function pointer, so it can be a free function such as CodeChar or a lambda
// without captures, but it cannot carry state.
engine::InputField* AddEntry(engine::Node& parent, const char* name, engine::Rect rect, const char* placeholder,
                             int limit, bool (*accept)(char32_t))
{
    engine::InputField* field = ui::AddInputField(parent, name, rect, placeholder, art::ButtonSprite());
    field->fontSize = style::kBodySize;
    field->characterLimit = limit;
    field->acceptChar = accept;
    // The tint relies on AddInputField having put an Image on the field's own node.
    field->node().GetComponent<engine::Image>()->color = style::kBand;
    return field;
}

engine::Button* AddAction(engine::Node& parent, const char* name, engine::Rect rect, const char* label,
                          std::function<void()> onClick, engine::Color color)
{
    engine::Button* button = ui::AddButton(parent, name, rect, label, std::move(onClick), art::ButtonSprite(), color);
    // AddButton is given no font size, so the caption is adjusted once the button exists.
    ButtonCaption(button)->fontSize = style::kBodySize;
    return button;
}

// The three colour buttons, each a swatch of its colour with its name under it.
void AddSwatches(engine::Node& panel, EditTeamManager& editor)
{
    Label(panel, "ColoursLabel", {24, 238, 400, 30}, "Colours");
    struct Swatch {
        const char* name;
        const char* caption;
        // Pointer to the manager's member that receives this swatch's Image, so that one loop can
        // fill three differently named fields.
        engine::Image* EditTeamManager::*image;
    };
    const Swatch swatches[] = {{"primary", "Primary", &EditTeamManager::primary},
                               {"secondary", "Secondary", &EditTeamManager::secondary},
                               {"alternate", "Alternate", &EditTeamManager::alternate}};
    for (int i = 0; i < 3; ++i) {
        // Columns step by 166, a 150 wide button and a gap of 16, so x is 24, 190 and 356.
        const float x = 24 + static_cast<float>(i) * 166;
        // `i` is captured by value, as the loop variable is gone when the click comes. SelectColor
        // counts from 1, so the three buttons pass 1, 2 and 3.
        engine::Button* b = ui::AddButton(panel, swatches[i].name, {x, 272, 150, 56}, "",
                                          [&editor, i] { editor.SelectColor(i + 1); }, art::ButtonSprite());
        editor.*swatches[i].image = b->node().GetComponent<engine::Image>();
        ui::AddText(panel, std::string(swatches[i].name) + "Caption", {x, 330, 150, 26}, swatches[i].caption,
                    style::kSmallSize, engine::TextAlign::Center)
            ->color = style::kMutedInk;
    }
}

// The six figures, one per uniform style, three by two on the right.
void AddPreviews(engine::Node& panel, EditTeamManager& editor)
{
    Label(panel, "PreviewsLabel", {548, 56, 468, 30}, "Uniforms");
    // Node names count from 1 while the manager's arrays count from 0. For k = 4 the column is 1
    // and the row is 1, so playerPreview5 sits on the backing at x 708, y 328.
    for (int k = 0; k < 6; ++k) {
        const float x = 548 + static_cast<float>(k % 3) * 160;
        const float y = 92 + static_cast<float>(k / 3) * 236;
        ui::AddImage(panel, "previewBack" + std::to_string(k + 1), {x, y, 148, 224}, style::kBand);
        engine::Image* figure = ui::AddImage(panel, "playerPreview" + std::to_string(k + 1),
                                             {x + 18, y + 4, 112, 216}, {1, 1, 1, 1}, art::UniformFigureSprite());
        figure->preserveAspect = true;
        figure->raycastTarget = false;
        // The figure keeps only the address of a material owned by the manager, so
        // previewMaterials must stay in place while the figure exists.
        figure->material = &editor.previewMaterials[static_cast<size_t>(k)];
        editor.playerPreviews[static_cast<size_t>(k)] = figure;
    }
}

// The picker under the swatches: caption, the colour being picked, the
// hue-and-shade control, Done and Defaults (the picker's Cancel).
void AddPicker(engine::Node& panel, EditTeamManager& editor, ColorPreview& preview)
{
    // Everything below is a child of this box, so switching the box off hides the whole picker.
    engine::Image* box = ui::AddImage(panel, "ColorPicker", {24, 366, 500, 206}, style::kBand, art::PanelSprite());
    engine::Node& node = box->node();
    preview.colorText = Label(node, "colorText", {14, 8, 130, 30}, "");
    preview.previewGraphic = ui::AddImage(node, "previewGraphic", {14, 46, 110, 110}, {1, 1, 1, 1});
    preview.colorPicker = ui::AddColorPicker(node, "Picker", {140, 12, 220, 182});
    preview.colorPicker->onColorChanged.AddListener([&preview](engine::Color c) { preview.OnColorChanged(c); });
    AddAction(node, "SelectColor", {374, 24, 112, 56}, "Done", [&preview] { preview.SelectColor(); }, style::kGo);
    AddAction(node, "CancelChanges", {374, 102, 112, 56}, "Defaults", [&preview] { preview.CancelChanges(); },
              style::kPanel);
    // The two components now point at each other, so either can reach the other during a colour
    // change; they share the canvas as their node.
    preview.editor = &editor;
    editor.ColorPicker = &node;
    editor.colorPreview = &preview;
}

}  // namespace

// `k` counts from 1, like the node names that AddPreviews gives: 3 yields
// "EditTeam/Panel/playerPreview3".
std::string team_editor::Preview(int k) { return "EditTeam/Panel/playerPreview" + std::to_string(k); }

EditTeamManager* AddTeamEditor(engine::Node& canvas, Pennantry& pny, TeamEditorUse use)
{
    auto* editor = canvas.AddComponent<EditTeamManager>();
    auto* preview = canvas.AddComponent<ColorPreview>();
    editor->pny = &pny;
    // Only the two callbacks are moved out of `use`; its inSeason flag is still read further down.
    editor->onSaved = std::move(use.onSaved);
    editor->onClosed = std::move(use.onClosed);
    Modal modal = AddModal(canvas, team_editor::kPanel, kPanel, "Edit team", "");
    editor->panel = modal.cover;
    engine::Node& panel = *modal.panel.node;
    Label(panel, "locationLabel", {24, 56, 400, 30}, "Name");
    editor->location = AddEntry(panel, "location", {24, 88, 496, 52}, "Team name", static_cast<int>(kMaxTeamNameLength),
                                AcceptsNameChar);
    Label(panel, "codeLabel", {24, 148, 400, 30}, "Code");
    editor->loc_code = AddEntry(panel, "loc_code", {24, 180, 150, 52}, "Code", static_cast<int>(kMaxTeamCodeLength),
                                CodeChar);
    ui::AddText(panel, "codeHint", {190, 180, 330, 52}, "2 to 4 letters or digits", style::kSmallSize)->color =
        style::kMutedInk;
    AddSwatches(panel, *editor);
    AddPreviews(panel, *editor);
    AddPicker(panel, *editor, *preview);
    // The note takes the modal's message line, above Save and Cancel.
    editor->note = modal.message;
    // The note covers x 24 to 644 and so stays clear of Cancel, which starts at 1040 - 352 = 688.
    modal.message->node().position = {24, 584};
    modal.message->node().size = {620, 60};
    modal.message->fontSize = style::kSmallSize;
    modal.message->color = style::kStop;
    modal.message->valign = engine::TextVAlign::Middle;
    engine::Button* cancel = AddAction(panel, "Cancel", {kPanel.w - 352, 588, 156, 56}, "Cancel",
                                       [editor] { editor->CancelTeamEdit(); }, style::kPanel);
    // Escape closes the editor while it is open, before the screen's own Back.
    canvas.app().system<engine::UiSystem>().AddCancelButton(cancel);
    // Both branches build the same button at the same path and differ only in the handler. The
    // choice is fixed here, so an editor built for one use cannot switch to the other later.
    if (use.inSeason) {
        AddAction(panel, "Save", {kPanel.w - 180, 588, 156, 56}, "Save", [editor] { editor->SaveTeamEditInSeason(); },
                  style::kGo);
    } else {
        AddAction(panel, "Save", {kPanel.w - 180, 588, 156, 56}, "Save", [editor] { editor->SaveTeamEdit(); },
                  style::kGo);
    }
    // This must follow AddPicker, which sets editor->ColorPicker.
    editor->ColorPicker->SetActive(false);
    return editor;
}

}  // namespace pennantry
