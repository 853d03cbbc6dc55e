/*
 * Builds the settings screen around one SettingsManager placed on the canvas. The manager gets its
 * league and settings pointers first, then each panel adds its rows and stores the resulting
 * buttons in the manager's handles. Presses run through lambdas into the manager's setters, which
 * show the outcome on those same buttons. All handles have to be filled before the manager's
 * Start, since that presses the buttons of the current values.
 */
#include "screens/settings/settings_scene.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "flow/game_session.h"
#include "league/core/pennantry.h"
#include "screens/common/button_pressed.h"
#include "screens/common/common_widgets.h"
#include "screens/common/focus_save.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/tab_strip.h"
#include "screens/settings/settings_manager.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

constexpr engine::Rect kGame{24, 104, 760, 464};
// Starts 24 to the right of the game panel (24 + 760 + 24 = 808) and ends at 1256.
constexpr engine::Rect kSound{808, 104, 448, 220};
constexpr float kLabelWidth = 200;
constexpr float kRowHeight = 72;

// A setting: its name on the left, its choices in a row beside it.
std::vector<buttonPressed*> AddSettingRow(engine::Node& panel, float panelWidth, const char* name, int row,
                                          const char* caption, std::vector<Tab> choices)
{
    // Rows are 52 high at a pitch of 72, which leaves 20 between them; row 2 starts 144 below row
    // 0.
    const float y = kPanelTitleHeight + 12 + static_cast<float>(row) * kRowHeight;
    ui::AddText(panel, std::string(name) + "Label", {24, y, kLabelWidth, 52}, caption, style::kBodySize)->bold = true;
    // The strip takes what the label and a margin of 24 on each side leave: 760 - 48 - 200 = 512
    // in the game panel, 200 in the sound panel. Callers index the returned buttons in the order
    // of `choices`.
    return AddTabStrip(panel, name, {24 + kLabelWidth, y, panelWidth - 48 - kLabelWidth, 52}, std::move(choices));
}

// An on/off pair: "<prefix>On" and "<prefix>Off".
void AddOnOffRow(engine::Node& panel, float panelWidth, const char* name, const std::string& prefix, int row,
                 const char* caption, std::function<void(bool)> set, buttonPressed*& on, buttonPressed*& off)
{
    // Both lambdas copy `set`, because the parameter is gone once this function returns. `on` and
    // `off` are references to the manager's own pointers, so assigning them below fills its
    // handles.
    auto pair = AddSettingRow(panel, panelWidth, name, row, caption,
                              {{prefix + "On", "On", [set] { set(true); }}, {prefix + "Off", "Off", [set] { set(false); }}});
    on = pair[0];
    off = pair[1];
}

void AddGamePanel(engine::Node& canvas, SettingsManager& s)
{
    engine::Node& p = *AddTitledPanel(canvas, "Game", kGame, "Game").node;
    auto innings = AddSettingRow(p, kGame.w, "innings", 0, "Innings",
                                 {{"Innings6", "6 innings", [&s] { s.SetInngings(6); }},
                                  {"Innings9", "9 innings", [&s] { s.SetInngings(9); }}});
    s.Innings6 = innings[0];
    s.Innings9 = innings[1];
    auto difficulty = AddSettingRow(p, kGame.w, "difficulty", 1, "Difficulty",
                                    {{"diffEasy", "Easy", [&s] { s.SetDifficulty(1); }},
                                     {"diffNormal", "Normal", [&s] { s.SetDifficulty(2); }},
                                     {"diffHard", "Hard", [&s] { s.SetDifficulty(3); }},
                                     {"diffHarder", "Harder", [&s] { s.SetDifficulty(4); }}});
    s.diffEasy = difficulty[0];
    s.diffNormal = difficulty[1];
    s.diffHard = difficulty[2];
    s.diffHarder = difficulty[3];
    AddOnOffRow(p, kGame.w, "trades", "trades", 2, "Trades", [&s](bool on) { s.SetTrades(on); }, s.tradesOn,
                s.tradesOff);
    AddOnOffRow(p, kGame.w, "injuries", "injuries", 3, "Injuries", [&s](bool on) { s.SetInjuries(on); }, s.injuriesOn,
                s.injuriesOff);
    // The row is named "quickCounts" but its buttons are "qcOn" and "qcOff";
    // settings_screen::Choice needs both spellings.
    AddOnOffRow(p, kGame.w, "quickCounts", "qc", 4, "Quick counts", [&s](bool on) { s.SetQuickCounts(on); }, s.qcOn,
                s.qcOff);
    // Placed from the panel's bottom edge, at 464 - 50 = 414. A sixth row would end at least 424
    // down and run into it.
    engine::Text* hint = ui::AddText(p, "quickCountsHint", {24, kGame.h - 50, kGame.w - 48, 32},
                                     "Quick counts start each batter of a played game at a random count.",
                                     style::kSmallSize);
    hint->color = style::kMutedInk;
}

void AddSoundPanel(engine::Node& canvas, SettingsManager& s)
{
    engine::Node& p = *AddTitledPanel(canvas, "Sound", kSound, "Sound").node;
    // Captioned "Effects", yet it sets the flag called Sound; the music has its own.
    AddOnOffRow(p, kSound.w, "sound", "sound", 0, "Effects", [&s](bool on) { s.SetSound(on); }, s.soundOn, s.soundOff);
    AddOnOffRow(p, kSound.w, "music", "music", 1, "Music", [&s](bool on) { s.SetMusic(on); }, s.musicOn, s.musicOff);
}

}  // namespace

void BuildSettingsScene(engine::Scene& scene, GameSession& session)
{
    engine::Node& canvas = AddScreenCanvas(scene);
    Pennantry& pny = session.league();
    // Leaves before a manager exists, so the screen then has only this message, with no settings,
    // Save or Back.
    if (pny.userTeam == nullptr) {
        ui::AddText(canvas, "Error", {24, 24, 1232, 60}, "No league is loaded: open a save first.", style::kBodySize);
        return;
    }
    auto* s = canvas.AddComponent<SettingsManager>();
    s->pny = &pny;
    // Points into the league itself and is no copy, so a change counts at once and is part of what
    // SaveGame writes.
    s->settings = &pny.settings;
    AddPageHeader(canvas, "Settings", "Changes count at once; Save keeps them in your save slot.",
                  [s] { s->Back(); });
    AddGamePanel(canvas, *s);
    AddSoundPanel(canvas, *s);
    s->note = ui::AddText(canvas, "note", {872, 552, 384, 40}, "", style::kSmallSize, engine::TextAlign::Center);
    s->note->color = style::kMutedInk;
    AddMainAction(canvas, "saveButton", "Save", [s] { s->SaveGame(); });
    AddMenuMusic(scene, pny.settings);
    AddFocusSave(scene, session, true);
}

}  // namespace pennantry
