/*
 * Builds the page where a new league is set up, with one LeagueSetupManager on the canvas behind
 * all of it. The builder first points that component at the session's league; the panel helpers
 * then create the widgets, store them in its fields and route their callbacks back to its methods.
 * Control therefore runs from widget to callback to manager, and the code here keeps no state of
 * its own. Widget names matter, since they form the paths that the header spells out.
 */
#include "screens/league_setup/league_setup_scene.h"

#include <string>
#include <vector>

#include "art/ui_sprites.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "flow/game_session.h"
#include "league/core/pennantry.h"
#include "league/core/user_text.h"
#include "screens/common/button_pressed.h"
#include "screens/common/common_widgets.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/tab_strip.h"
#include "screens/league_setup/league_setup_manager.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

// The two panels share a top edge and stand 24 apart: this one ends at 24 + 600 = 624 and the next
// starts at 648. It stops at 434 down the page, which leaves room beneath it for the note at 450.
constexpr engine::Rect kManager{24, 104, 600, 330};
constexpr engine::Rect kLeague{648, 104, 608, 470};
// Rows start 24 inside a panel, so they end at 584, within the width of both panels.
constexpr float kRowWidth = 560;

// A labelled name field that takes only what a save can hold.
engine::InputField* AddNameField(engine::Node& panel, const char* name, float y, const char* label,
                                 const char* placeholder)
{
    ui::AddText(panel, std::string(name) + "Label", {24, y, kRowWidth, 28}, label, style::kBodySize)->bold = true;
    // The field starts 32 below the top of its label, clear of the label's height of 28, and ends
    // at y + 88. The two calls lie 96 apart, which leaves 8 between one field and the next label.
    engine::InputField* field = ui::AddInputField(panel, name, {24, y + 32, kRowWidth, 56}, placeholder,
                                                  art::ButtonSprite());
    field->node().GetComponent<engine::Image>()->color = style::kBand;
    field->characterLimit = static_cast<int>(kMaxPersonNameLength);
    field->acceptChar = AcceptsNameChar;
    return field;
}

void AddManagerPanel(engine::Node& canvas, LeagueSetupManager& setup)
{
    TitledPanel panel = AddTitledPanel(canvas, "Manager", kManager, "Your manager");
    setup.fname = AddNameField(*panel.node, "fname", 64, "First name", "First name");
    setup.lname = AddNameField(*panel.node, "lname", 160, "Last name", "Last name");
    // The listeners drop the text they are handed and call setters that take none, so both field
    // pointers are stored before a listener can run.
    setup.fname->onValueChanged.AddListener([&setup](const std::string&) { setup.SetFname(); });
    setup.lname->onValueChanged.AddListener([&setup](const std::string&) { setup.SetLname(); });
    engine::Text* hint = ui::AddText(*panel.node, "Hint", {24, 260, kRowWidth, 56},
                                     "Both names are needed, up to 20 characters each. Commas and bars are left out.",
                                     style::kSmallSize);
    hint->color = style::kMutedInk;
    hint->valign = engine::TextVAlign::Top;
}

// A caption over a row of choices, one of which is always pressed.
std::vector<buttonPressed*> AddChoiceRow(engine::Node& panel, const char* name, float y, const char* caption,
                                         std::vector<Tab> choices)
{
    ui::AddText(panel, std::string(name) + "Label", {24, y, kRowWidth, 28}, caption, style::kBodySize)->bold = true;
    // The buttons come back in the order of the choices; callers rely on that when they index the
    // result.
    return AddTabStrip(panel, name, {24, y + 32, kRowWidth, 52}, std::move(choices));
}

void AddLeaguePanel(engine::Node& canvas, LeagueSetupManager& setup)
{
    TitledPanel panel = AddTitledPanel(canvas, "League", kLeague, "Your league");
    engine::Node& p = *panel.node;
    auto type = AddChoiceRow(p, "leagueType", 60, "Players",
                             {{"coedButton", "Mixed", [&setup] { setup.SelectCoed(); }},
                              {"maleButton", "Men", [&setup] { setup.SelectMale(); }},
                              {"femaleButton", "Women", [&setup] { setup.SelectFemale(); }}});
    setup.coedButton = type[0];
    setup.maleButton = type[1];
    setup.femaleButton = type[2];
    auto innings = AddChoiceRow(p, "innings", 160, "Innings per game",
                                {{"innings6", "6 innings", [&setup] { setup.SetInnings(6); }},
                                 {"innings9", "9 innings", [&setup] { setup.SetInnings(9); }}});
    setup.innings6 = innings[0];
    setup.innings9 = innings[1];
    // The number passed on is also the button's place in the row, from 0 for Easy to 3 for Harder.
    // A level added or moved has to keep the handlers and the indexes below in step.
    auto difficulty = AddChoiceRow(p, "difficulty", 260, "Difficulty",
                                   {{"easy", "Easy", [&setup] { setup.SetDifficulty(0); }},
                                    {"normal", "Normal", [&setup] { setup.SetDifficulty(1); }},
                                    {"hard", "Hard", [&setup] { setup.SetDifficulty(2); }},
                                    {"harder", "Harder", [&setup] { setup.SetDifficulty(3); }}});
    setup.easy = difficulty[0];
    setup.normal = difficulty[1];
    setup.hard = difficulty[2];
    setup.harder = difficulty[3];

    setup.commissionerButton =
        AddTwoSpriteButton(p, "commissionerButton", {24, 376, 96, 52}, true, [&setup] { setup.ToggleCommissioner(); });
    // The same node carries a plain engine button, kept beside the two-sprite one so that the
    // manager can reach either.
    setup.commButton = setup.commissionerButton->node().GetComponent<engine::Button>();
    ui::AddText(p, "commissionerLabel", {136, 368, 440, 30}, "Commissioner mode", style::kBodySize)->bold = true;
    engine::Text* about = ui::AddText(p, "commissionerHint", {136, 400, 440, 56},
                                      "Lets the player editor change ratings as well as looks.", style::kSmallSize);
    about->color = style::kMutedInk;
    about->valign = engine::TextVAlign::Top;
}

}  // namespace

void BuildLeagueSetupScene(engine::Scene& scene, GameSession& session)
{
    engine::Node& canvas = AddScreenCanvas(scene);
    Pennantry& pny = session.league();
    auto* setup = canvas.AddComponent<LeagueSetupManager>();
    // These point into the session's league, not at copies, so what the manager writes through
    // them is in the league at once.
    setup->settings = &pny.settings;
    setup->pny = &pny;
    setup->GM = &pny.GM;

    AddPageHeader(canvas, "New league",
                  "Save slot " + std::to_string(pny.saveNumber) + ": name your manager and choose how the league plays.",
                  [setup] { setup->Back(); });
    AddManagerPanel(canvas, *setup);
    AddLeaguePanel(canvas, *setup);
    setup->note = ui::AddText(canvas, "note", {24, 450, 600, 56}, "", style::kSmallSize);
    setup->note->color = style::kMutedInk;
    setup->note->valign = engine::TextVAlign::Top;
    engine::Button* go = AddMainAction(canvas, "continueButton", "Continue", [setup] { setup->Continue(); });
    // Off from the start; the manager is handed the button so that it can switch it on.
    go->interactable = false;
    setup->continueButton = go;
    // Enter presses Continue when both names allow it.
    canvas.app().system<engine::UiSystem>().SetDefaultButton(go);
    AddMenuMusic(scene, pny.settings);
}

}  // namespace pennantry
