/*
 * Builds the team selection screen as a tree of nodes and wires it to a TeamSelectManager. The
 * manager is added to the canvas first, because the widgets' callbacks capture it; the builders
 * then fill its handles as they create tabs, league panels, chosen club's panel, switch and
 * buttons. Texts and colours that depend on the choice start blank and are filled by the manager.
 * The clubs must be loaded before any of this, and a failed load leaves just an error text on the
 * canvas.
 */
#include "screens/team_select/team_select_scene.h"

#include <exception>
#include <string>

#include "art/ui_sprites.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "flow/game_session.h"
#include "league/core/division.h"
#include "league/core/league.h"
#include "league/core/league_file.h"
#include "league/core/pennantry.h"
#include "league/save/save_system.h"
#include "screens/common/button_pressed.h"
#include "screens/common/common_widgets.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/tab_strip.h"
#include "screens/common/team_badge.h"
#include "screens/common/team_editor/edit_team_manager.h"
#include "screens/common/team_editor/team_editor_panel.h"
#include "screens/team_select/team_select_button.h"
#include "screens/team_select/team_select_manager.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

// The clubs on the left, four division columns under the league tabs; the
// chosen club, the walkthrough switch and Continue on the right.
constexpr engine::Rect kTabs{24, 100, 784, 52};
constexpr engine::Rect kLeague{24, 164, 784, 536};
constexpr engine::Rect kChosen{832, 100, 424, 396};
// Four columns and the three gaps between them fill the panel exactly.
constexpr float kColumnWidth = (kLeague.w - 3 * style::kGap) / 4;
// This is the distance from one row to the next; the tile itself is 12 shorter, or 100 high. With
// the first row at 40, the fourth starts at 376 and ends at 476, inside the panel's 536.
constexpr float kTeamHeight = 112;

// A swatch of one colour in a thin dark frame, so that white shows on white.
engine::Image* AddSwatch(engine::Node& parent, std::string name, engine::Rect rect)
{
    // The fill is inset by 2 on each side, so an 80 by 48 swatch shows 76 by 44 of colour. Neither
    // image is a raycast target, so a swatch lying on a club's tile does not take the tap meant
    // for the button.
    engine::Image* frame = ui::AddImage(parent, std::move(name), rect, style::kMutedInk);
    frame->raycastTarget = false;
    engine::Image* fill = ui::AddImage(frame->node(), "Fill", {2, 2, rect.w - 4, rect.h - 4}, style::kPanel);
    fill->raycastTarget = false;
    // Callers get the fill, not the frame, since that is the image they recolour.
    return fill;
}

// One club: its code on its primary colour, its other two colours, its name.
void AddTeamButton(engine::Node& panel, Team& team, float x, float y, TeamSelectManager& select)
{
    const engine::Rect rect{x, y, kColumnWidth, kTeamHeight - 12};
    // The node is named by the club's original code, which is the last part of the path made by
    // team_select::TeamButton. The label is empty because the name is a separate text below, and
    // the click handler waits until the TeamSelectButton exists.
    engine::Button* button = ui::AddButton(panel, team.GetOGLocationCode(), rect, "", nullptr, art::ButtonSprite());
    engine::Node& node = button->node();
    // The code of the user's club sits on the tile as the badge draws it.
    AddTeamBadge(node, "Badge", {10, 10, 76, 40}, 20)->Show(&team);
    // The badge ends at 86, this swatch covers 94 to 130 and the next one 136 to 172, so the three
    // stand side by side above the name at 54.
    AddSwatch(node, "Secondary", {94, 10, 36, 40})->color = engine::Color::From(team.ogSecondary);
    AddSwatch(node, "Alternate", {136, 10, 36, 40})->color = engine::Color::From(team.ogAlternate);
    auto* t = node.AddComponent<TeamSelectButton>();
    t->team = &team;
    t->buttonImage = node.GetComponent<engine::Image>();
    t->pressed = art::ButtonPressedSprite();
    t->unpressed = art::ButtonSprite();
    t->teamName = ui::AddText(node, "teamName", {10, 54, rect.w - 20, 40}, team.GetOGLocation(), style::kBodySize);
    t->teamName->bold = true;
    t->teamName->wrap = false;
    // The pointer t is captured by value because the local variable ends with this function. The
    // manager is captured by reference and has to outlive the button.
    button->onClick.AddListener([&select, t] { select.teamWasSelected(t); });
}

// The panel takes the league's name as its node name, so the paths to its clubs depend on that
// name. The returned node is what the manager shows and hides when the tab changes.
engine::Node* AddLeaguePanel(engine::Node& canvas, const League& league, TeamSelectManager& select)
{
    engine::Node* panel = ui::AddGroup(canvas, league.league_name, kLeague);
    for (size_t d = 0; d < league.divisions.size(); ++d) {
        const Division& division = *league.divisions[d];
        const float x = static_cast<float>(d) * (kColumnWidth + style::kGap);
        // The clubs sit straight under the league's panel, so that a club's path is its code.
        engine::Text* name = ui::AddText(*panel, division.division_name, {x, 0, kColumnWidth, 36},
                                         division.division_name, style::kBodySize);
        name->bold = true;
        name->color = style::kMutedInk;
        for (size_t i = 0; i < division.teams.size(); ++i) {
            // Rows start at 40, under the 36 high heading, and go on at 152, 264 and 376.
            AddTeamButton(*panel, *division.teams[i], x, 40 + static_cast<float>(i) * kTeamHeight, select);
        }
    }
    return panel;
}

void AddChosenPanel(engine::Node& canvas, TeamSelectManager& select)
{
    TitledPanel panel = AddTitledPanel(canvas, "Chosen", kChosen, "Your club");
    engine::Node& p = *panel.node;
    select.chosenBadge = AddTeamBadge(p, "Badge", {24, 64, 120, 72}, 30);
    // Name and division start empty; ShowChosen writes them when the manager starts.
    select.chosenName = ui::AddText(p, "teamName", {160, 64, 240, 40}, "", style::kPageTitleSize - 6);
    select.chosenName->bold = true;
    select.chosenName->wrap = false;
    select.chosenDivision = ui::AddText(p, "division", {160, 104, 240, 64}, "", style::kSmallSize);
    select.chosenDivision->color = style::kMutedInk;
    select.chosenDivision->valign = engine::TextVAlign::Top;
    // Label and swatches share this group so that one SetActive hides them together while no club
    // is chosen.
    select.chosenColorsGO = ui::AddGroup(p, "colors", {24, 176, 376, 80});
    ui::AddText(*select.chosenColorsGO, "Label", {0, 0, 376, 28}, "Colours", style::kBodySize)->bold = true;
    for (const char* name : {"primary", "secondary", "alternate"}) {
        // The count of swatches already added gives the position: 0, 92, then 184. The vector
        // therefore has to be empty on entry, and the order of the names must match the colour
        // array in ShowChosen, which pairs them by index.
        const float x = static_cast<float>(select.chosenColors.size()) * 92;
        select.chosenColors.push_back(AddSwatch(*select.chosenColorsGO, name, {x, 32, 80, 48}));
    }
    engine::Text* roster = ui::AddText(p, "rosterNote", {24, 264, 376, 48},
                                       "Your 15 players are drawn when the league begins.", style::kSmallSize);
    roster->color = style::kMutedInk;
    roster->valign = engine::TextVAlign::Top;
    // Measured from the panel's bottom: 396 - 68 puts the button at 328, below the roster text
    // that ends at 312.
    select.editButton = ui::AddButton(p, "editButton", {24, kChosen.h - 68, 200, 52}, "Edit team",
                                      [&select] { select.EditTeam(); }, art::ButtonSprite(), style::kPanel);
}

void AddTutorialSwitch(engine::Node& canvas, TeamSelectManager& select)
{
    // The row starts 12 below the chosen panel, which ends at 496, and ends at 568, just above the
    // note at 570.
    engine::Node* row = ui::AddGroup(canvas, "TutorialRow", {832, 508, 424, 60});
    select.tut = AddTwoSpriteButton(*row, "Tutorial", {0, 4, 96, 52}, true, [&select] { select.TutorialPressed(); });
    ui::AddText(*row, "Label", {112, 0, 312, 30}, "Walkthrough", style::kBodySize)->bold = true;
    engine::Text* about = ui::AddText(*row, "Hint", {112, 30, 312, 34}, "A short tour of the hub.",
                                      style::kSmallSize);
    about->color = style::kMutedInk;
}

}  // namespace

void BuildTeamSelectScene(engine::Scene& scene, GameSession& session)
{
    engine::Node& canvas = AddScreenCanvas(scene);
    Pennantry& pny = session.league();
    try {
        // A first start has read no league yet: the clubs come from the league file.
        if (pny.teams.empty()) {
            LoadLeagueFile(pny);
        }
    } catch (const std::exception& e) {
        ui::AddText(canvas, "Error", {24, 24, 1232, 60}, std::string("The clubs cannot be read: ") + e.what(),
                    style::kBodySize);
        // Leaving before the manager is added means its handlers never run against a league that
        // failed to load.
        return;
    }
    auto* select = canvas.AddComponent<TeamSelectManager>();
    select->pny = &pny;
    select->gSettings = &pny.globalSettings;
    // The manager skips opening the folder for writing when this is null.
    select->saves = session.findSaves<SaveSystem>();

    AddPageHeader(canvas, "Choose your club", "Sixteen clubs in each league, four to a division.",
                  [select] { select->Back(); });

    const auto tabs = AddTabStrip(canvas, "Tabs", kTabs,
                                  {{"EVRButton", pny.EVR.league_name + " league", [select] { select->EVRSelected(); }},
                                   {"WVRButton", pny.WVR.league_name + " league", [select] { select->WVRSelected(); }}});
    // The strip's result follows the order of the list above, so swapping the entries would swap
    // the tabs' meaning.
    select->EVRButton = tabs[0];
    select->WVRButton = tabs[1];
    select->EVR = AddLeaguePanel(canvas, pny.EVR, *select);
    select->WVR = AddLeaguePanel(canvas, pny.WVR, *select);
    AddChosenPanel(canvas, *select);
    AddTutorialSwitch(canvas, *select);
    select->note = ui::AddText(canvas, "note", {832, 570, 424, 26}, "", style::kSmallSize);
    select->note->color = style::kMutedInk;
    select->continueButton = AddMainAction(canvas, "continueButton", "Continue", [select] { select->Continue(); });
    // Has to follow AddMainAction, which supplies the button.
    canvas.app().system<engine::UiSystem>().SetDefaultButton(select->continueButton);
    // Over everything else; its Save renames the chosen club's button.
    select->teamEditor = AddTeamEditor(canvas, pny, {false, [select](Team&) { select->TeamEdited(); }, nullptr});
    // The manager hides this panel in Start, so the editor is not open when the screen appears.
    select->editGO = select->teamEditor->panel;
    AddMenuMusic(scene, pny.settings);
}

}  // namespace pennantry
