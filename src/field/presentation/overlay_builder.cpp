/*
 * Builds the played game's overlay in one call: it creates the MenuManager, lays the widgets on
 * the canvas and stores pointers to those the manager shows, hides and fills from then on. The
 * controls and read-outs go under one full-canvas group, while the derby panels, the walkthrough
 * and the pause panel hang directly on the canvas and so do not vanish with that group. Several
 * button handlers hold the manager's pointer and call back into it, so it has to live as long as
 * they do. The order of the calls matters: the key shortcuts need the buttons to exist, and later
 * panels lie over earlier ones.
 */
#include "field/presentation/overlay_builder.h"

#include <string>

#include "art/ui_sprites.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "field/game/game_manager.h"
#include "field/game/game_scene_players.h"
#include "field/presentation/gameplay_tutorial.h"
#include "field/presentation/menu_manager.h"
#include "field/presentation/overlay_keys.h"
#include "field/presentation/overlay_readouts.h"
#include "field/runners/runner_buttons.h"
#include "league/core/pennantry.h"
#include "league/game/matchup.h"
#include "league/team/team.h"
#include "screens/common/button_pressed.h"
#include "screens/common/common_widgets.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"

namespace pennantry {

namespace ui = engine::ui;
using engine::Node;
using namespace overlay_layout;

std::string overlay_paths::LineScoreCell(bool home, int n)
{
    // The result must match the names AddLineScore gives its cells, a side's key followed by the
    // inning counted from 1, or the path finds nothing.
    return std::string(kLineScore) + (home ? "/home" : "/away") + std::to_string(n);
}

std::string overlay_paths::LineScoreTotal(bool home, std::string_view total)
{
    return std::string(kLineScore) + (home ? "/home_" : "/away_") + std::string(total);
}

namespace {

// The four controls share their row and size and differ in place only by x, so a pair such as
// Pitch and Return covers exactly the same spot.
engine::Button* AddControl(Node& parent, std::string name, float x, std::string label, std::function<void()> onClick,
                           engine::Color color)
{
    return AddActionButton(parent, std::move(name), {x, kControlY, kControlW, kControlH}, std::move(label),
                           std::move(onClick), color, 34);
}

// Pitch and swing, and while the ball is in play the runners' advance and
// return in the same corners; pause at the top right.
void AddControls(Node& batting, MenuManager& menu)
{
    MenuManager* m = &menu;
    menu.pitchButton = AddControl(batting, "Pitch", kEdge, "Pitch", [] { PressPitch(); }, style::kAction);
    menu.swingButton = AddControl(batting, "Swing", kRightControlX, "Swing", [] { PressSwing(); }, style::kGo);
    // The runners read the run buttons while they are held.
    menu.runBackwardsButton = AddControl(batting, "Return", kEdge, "Return", nullptr, style::kAction);
    menu.runBackwardsButton->node().AddComponent<runBackwards>();
    menu.runForwardButton = AddControl(batting, "Advance", kRightControlX, "Advance", nullptr, style::kGo);
    menu.runForwardButton->node().AddComponent<runForwards>();
    menu.pitchButtonGO = &menu.pitchButton->node();
    menu.swingButtonGO = &menu.swingButton->node();
    menu.runBackwardGO = &menu.runBackwardsButton->node();
    menu.runForwardGO = &menu.runForwardButton->node();
    menu.pauseButton = AddActionButton(batting, "Pause", {1280 - kEdge - 112, kEdge, 112, 64}, "Pause",
                                       [m] { m->Pause(); }, style::kMutedInk, style::kBodySize);
}

// The pause panel over everything: the sound switch and Resume (Escape too).
void AddPausePanel(Node& canvas, MenuManager& menu)
{
    MenuManager* m = &menu;
    constexpr engine::Rect kPanel{380, 156, 520, 340};
    // It hides the walkthrough's card, which waits under it before a pitch.
    static_assert(kPanel.x <= kControlsCard.x && kPanel.y <= kControlsCard.y &&
                  kPanel.x + kPanel.w >= kControlsCard.x + kControlsCard.w &&
                  kPanel.y + kPanel.h >= kControlsCard.y + kControlsCard.h);
    const Modal pause = AddModal(canvas, "pauseGO", kPanel, "Paused", "The game waits until you resume.");
    Node& panel = *pause.panel.node;
    ui::AddText(panel, "soundLabel", {20, 160, 200, 48}, "Sound", style::kBodySize)->color = style::kInk;
    // The switch ends 20 short of the panel's right edge: 520 - 20 - 96 puts it at x 404. It is
    // built as off whatever the setting is, so it has to be synced before it is shown.
    menu.pauseSound = AddTwoSpriteButton(panel, "pauseSound", {kPanel.w - 20 - 96, 160, 96, 48}, false,
                                         [m] { m->ToggleSound(); }, art::ToggleOnSprite(), art::ToggleOffSprite());
    engine::Button* resume = AddActionButton(panel, "Resume", {20, kPanel.h - 20 - 72, kPanel.w - 40, 72}, "Resume",
                                             [m] { m->Unpause(); }, style::kGo, 30);
    canvas.app().system<engine::UiSystem>().AddCancelButton(resume);
    // Built shown, so that its switch wakes with the scene; the overlay hides it.
    pause.cover->SetActive(true);
    // The manager switches the cover, and the panel, being its child, goes with it.
    menu.pauseGO = pause.cover;
}

// The derby's score at the top, right of the mound (the pitcher's wind-up
// stays in sight) and of the centre-field fence, and the chooser of the
// user's batter.
void AddDerby(Node& canvas, MenuManager& menu, const Team* user)
{
    constexpr float kScoreW = 312;
    Node* derby = &ui::AddImage(canvas, "derby", {728, kEdge, kScoreW, 120}, style::kPanel, art::PanelSprite())->node();
    menu.derbyPanel = derby;
    ui::AddText(*derby, "Title", {12, 4, kScoreW - 24, 34}, "Home-run derby", style::kPanelTitleSize,
                engine::TextAlign::Center)
        ->bold = true;
    // The two scores split the panel's inner width: the user's runs from 12 to 156 and the CPU's
    // from 156 to 300 of 312. They stay empty until UpdateDerbyBuggy fills them.
    menu.derbyUser = ui::AddText(*derby, "derbyUser", {12, 40, kScoreW / 2 - 12, 40}, "", 28, engine::TextAlign::Center);
    menu.derbyCPU = ui::AddText(*derby, "derbyCPU", {kScoreW / 2, 40, kScoreW / 2 - 12, 40}, "", 28, engine::TextAlign::Center);
    menu.derbyOuts =
        ui::AddText(*derby, "derbyOuts", {12, 82, kScoreW - 24, 32}, "", style::kBodySize, engine::TextAlign::Center);
    for (engine::Text* t : {menu.derbyUser, menu.derbyCPU}) {
        t->bold = true;
    }

    const TitledPanel chooser = AddTitledPanel(canvas, "batterSelectGO", {200, 160, 880, 420}, "Choose your batter");
    menu.batterSelectGO = chooser.node;
    MenuManager* m = &menu;
    constexpr float kW = 268;
    constexpr float kH = 96;
    // Without a user team the chooser is built with its title and no batter buttons.
    const size_t n = user != nullptr ? user->lineup.size() : 0;
    for (size_t k = 0; k < n && k < 9; ++k) {
        // An empty place in the order still gets its button, labelled with a dash, so the later
        // entries keep their index.
        const Player* p = user->lineup[k].get();
        const std::string label = std::to_string(k + 1) + ". " + (p != nullptr ? p->lname : std::string("-"));
        // Three to a row: entry 4 falls in column 1 of row 1, at x 20 + 286 = 306. The last column
        // ends at 860, 20 short of the panel's 880.
        const float x = 20 + static_cast<float>(k % 3) * (kW + 18);
        const float y = kPanelTitleHeight + 16 + static_cast<float>(k / 3) * (kH + 12);
        AddActionButton(*chooser.node, "Batter" + std::to_string(k + 1), {x, y, kW, kH}, label,
                        [m, k] { m->DerbyBatterChosen(static_cast<int>(k)); }, style::kAction);
    }
}

// The user has whichever side the CPU does not; when cpuTeam is not the home team, the home team
// is taken.
Team* UserSide(const Matchup& m)
{
    return m.cpuTeam == m.homeTeam ? m.awayTeam : m.homeTeam;
}

}  // namespace

GameOverlay AddGameOverlay(engine::Scene& scene, Node& canvas, Pennantry& pny, GameManager& game,
                           OverlayRunners* runners, Node* simInterface)
{
    // The overlay hides its panels at Start, once every widget under them woke.
    auto* m = scene.Add("MenuManager")->AddComponent<MenuManager>();
    // One node is both the game's user interface and the manager's, so hiding it through either
    // hides all the controls and read-outs under it.
    Node* batting = ui::AddGroup(canvas, "Batting", {0, 0, 1280, 720});
    game.userInteractableCanvas = batting;
    m->pny = &pny;
    m->settings = &pny.settings;
    m->matchup = &pny.matchup;
    m->game = &game;
    m->runners = runners;
    m->userInterface = batting;
    m->simInterface = simInterface;

    AddScorebar(*batting, *m, pny.matchup);
    AddLineScore(*batting, *m, pny.matchup);
    AddPlayerPanels(*batting, *m);
    AddRunnerPanel(*batting, *m);
    AddPopups(*batting, *m);
    AddControls(*batting, *m);
    // Must follow AddControls, since the shortcuts take the button pointers that the controls set;
    // any earlier they would be null.
    AddOverlayKeys(canvas.app().system<engine::UiSystem>(), *m);
    AddDerby(canvas, *m, UserSide(pny.matchup));

    GameOverlay overlay;
    overlay.menu = m;
    overlay.tutorial = AddGameplayWalkthrough(scene, canvas, pny.globalSettings);
    // Added last, so that it lies over the walkthrough as well as the batting controls.
    AddPausePanel(canvas, *m);
    return overlay;
}

}  // namespace pennantry
