// The overlay's read-outs: score bar, line score, player panels, runner
// panel and popups, laid out on the 1280 x 720 canvas.
#include <string>

#include "art/overlay_sprites.h"
#include "art/scoreboard_sprites.h"
#include "art/ui_sprites.h"
#include "engine/ui/widgets.h"
#include "field/presentation/menu_manager.h"
#include "field/presentation/overlay_builder.h"
#include "field/presentation/overlay_readouts.h"
#include "field/presentation/ui_popup.h"
#include "league/game/matchup.h"
#include "screens/common/button_pressed.h"
#include "screens/common/common_widgets.h"
#include "screens/common/panels.h"
#include "screens/common/player_display.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_badge.h"

namespace pennantry {

namespace ui = engine::ui;
using engine::Node;
using engine::Rect;
using engine::Text;

namespace {

constexpr float kEdge = overlay_layout::kEdge;
constexpr engine::Color kBarBack{0.82f, 0.83f, 0.86f, 1};

Node* AddPanel(Node& parent, std::string name, Rect rect)
{
    return &ui::AddImage(parent, std::move(name), rect, style::kPanel, art::PanelSprite())->node();
}

Text* AddLabel(Node& parent, std::string name, Rect rect, std::string text, int size, bool bold = false,
               engine::TextAlign align = engine::TextAlign::Left, engine::Color color = style::kInk)
{
    Text* t = ui::AddText(parent, std::move(name), rect, std::move(text), size, align);
    t->bold = bold;
    // Wrapping is off, so text too long for its rectangle stays on one line instead of running
    // into the row below.
    t->wrap = false;
    t->color = color;
    return t;
}

// A side's colour chip at the left of its line.
void AddChip(Node& parent, std::string name, Rect rect, const Team* team)
{
    engine::Image* chip = ui::AddImage(parent, std::move(name), rect, style::kInk, art::PanelSprite());
    chip->raycastTarget = false;
    ShowTeamChip(*chip, team);
}

}  // namespace

/* the score bar: both scores, the inning, the count, the outs, batter and pitcher */

void AddScorebar(Node& batting, MenuManager& menu, const Matchup& m)
{
    // Starts at the same corner as the line score, so the two would overlap if shown together.
    Node* bar = AddPanel(batting, "Scorebar", {kEdge, kEdge, 470, 166});
    menu.scorebar = bar;
    AddChip(*bar, "awayChip", {14, 14, 12, 40}, m.awayTeam);
    menu.awayTeam = AddLabel(*bar, "awayTeam", {34, 12, 200, 44}, "", 30, true);
    AddChip(*bar, "homeChip", {14, 62, 12, 40}, m.homeTeam);
    menu.homeTeam = AddLabel(*bar, "homeTeam", {34, 60, 200, 44}, "", 30, true);

    engine::Image* arrow = ui::AddImage(*bar, "inningArrow", {246, 24, 28, 21}, style::kHighlight,
                                        art::InningArrowSprite());
    arrow->raycastTarget = false;
    // The node is kept rather than the image, because SetScoreBuggy turns the arrow over through
    // its scale.
    menu.inningArrow = &arrow->node();
    menu.inning = AddLabel(*bar, "inning", {278, 10, 56, 48}, "", 34, true);
    menu.count = AddLabel(*bar, "count", {340, 10, 116, 48}, "", 34, true, engine::TextAlign::Right);

    // Stored before the lights are built, since both lights start from outEmpty; SetScoreBuggy
    // later picks between the two sprites.
    menu.outEmpty = art::OutLightEmptySprite();
    menu.outFill = art::OutLightFillSprite();
    AddLabel(*bar, "outsLabel", {246, 64, 80, 36}, "Outs", style::kSmallSize, false, engine::TextAlign::Left,
             style::kMutedInk);
    menu.out1 = ui::AddImage(*bar, "out1", {330, 66, 32, 32}, {1, 1, 1, 1}, menu.outEmpty);
    menu.out2 = ui::AddImage(*bar, "out2", {370, 66, 32, 32}, {1, 1, 1, 1}, menu.outEmpty);

    menu.batter = AddLabel(*bar, "batter", {14, 108, 442, 24}, "", 20);
    menu.pitcher = AddLabel(*bar, "pitcher", {14, 134, 442, 24}, "", 20, false, engine::TextAlign::Left,
                            style::kMutedInk);
}

/* the line score by inning, shown while the ball is in play */

void AddLineScore(Node& batting, MenuManager& menu, const Matchup& m)
{
    constexpr float kCodeW = 80;
    constexpr float kCellW = 34;
    // Worked through, 14 + 80 + 9 * 34 + 12 puts the totals at 412, and three columns of 44 with a
    // margin of 14 make the board 558 wide. The assertion below then holds while kEdge is at most
    // 42, so there is little room for wider cells.
    constexpr float kTotalsX = 14 + kCodeW + MenuManager::kLineScoreInnings * kCellW + 12;
    constexpr float kTotalW = 44;
    constexpr float kRowH = 38;
    constexpr float kWidth = kTotalsX + 3 * kTotalW + 14;
    // It ends left of the middle, where the field camera shows the
    // centre-field fence and its distance.
    static_assert(kEdge + kWidth <= 600);
    Node* board = AddPanel(batting, "Scoreboard", {kEdge, kEdge, kWidth, 138});
    menu.Scoreboard = board;
    // Column k starts at 94 + 34k in the heading and in both rows, so the runs stand under their
    // inning.
    for (int k = 0; k < MenuManager::kLineScoreInnings; ++k) {
        AddLabel(*board, "head" + std::to_string(k + 1), {14 + kCodeW + k * kCellW, 8, kCellW, 28},
                 std::to_string(k + 1), style::kSmallSize, false, engine::TextAlign::Center, style::kMutedInk);
    }
    const char* totals[] = {"R", "H", "E"};
    for (int t = 0; t < 3; ++t) {
        AddLabel(*board, std::string("head") + totals[t], {kTotalsX + t * kTotalW, 8, kTotalW, 28}, totals[t],
                 style::kSmallSize, true, engine::TextAlign::Center, style::kMutedInk);
    }
    struct Side {
        const char* key;
        const Team* team;
        float y;
    };
    // The home row starts at 44 + 38 + 6 = 88 and ends at 126, leaving 12 below it on the 138-high
    // board.
    for (const Side& side : {Side{"away", m.awayTeam, 44}, Side{"home", m.homeTeam, 44 + kRowH + 6}}) {
        const bool home = std::string_view(side.key) == "home";
        AddChip(*board, std::string(side.key) + "Chip", {14, side.y + 2, 10, kRowH - 4}, side.team);
        Text* code = AddLabel(*board, std::string(side.key) + "_team", {30, side.y, kCodeW - 16, kRowH}, "", 24,
                              true);
        (home ? menu.home_team : menu.away_team) = code;
        auto& cells = home ? menu.homeScores : menu.awayScores;
        for (int k = 0; k < MenuManager::kLineScoreInnings; ++k) {
            // The cells are named by key and inning, as in "away7", which
            // overlay_paths::LineScoreCell relies on. They start blank, unlike the totals, which
            // start at "0"; InitScoreboardInning writes a half's first "0".
            cells[static_cast<size_t>(k)] =
                AddLabel(*board, side.key + std::to_string(k + 1), {14 + kCodeW + k * kCellW, side.y, kCellW, kRowH},
                         "", 24, false, engine::TextAlign::Center);
        }
        // Pointers to the manager's fields let one loop set three differently named members. This
        // array, `names` and the R, H, E headings must keep the same order.
        Text** fields[] = {home ? &menu.home_runs : &menu.away_runs, home ? &menu.home_hits : &menu.away_hits,
                           home ? &menu.home_errors : &menu.away_errors};
        const char* names[] = {"_runs", "_hits", "_errors"};
        for (int t = 0; t < 3; ++t) {
            const engine::Rect cell{kTotalsX + static_cast<float>(t) * kTotalW, side.y, kTotalW, kRowH};
            *fields[t] = AddLabel(*board, side.key + std::string(names[t]), cell, "0", 24, true,
                                  engine::TextAlign::Center);
        }
    }
}

/* the batter and the pitcher: portrait, name, line and rating bars */

namespace {

struct PlayerPanel {
    Node* node = nullptr;
    PlayerDisplay* portrait = nullptr;
    Text* name = nullptr;
    Text* line = nullptr;
};

// Writes one bar pointer into `fills` for each name in `bars`, without a size check, so the
// caller's array must hold as many: three for the batter, four for the pitcher.
PlayerPanel AddPlayerPanel(Node& batting, std::string name, Rect rect, std::initializer_list<const char*> bars,
                           engine::Image** fills, engine::Color fillColor)
{
    PlayerPanel p;
    p.node = AddPanel(batting, std::move(name), rect);
    p.portrait = AddPlayerDisplay(*p.node, "display", {12, 12, 92, 92});
    p.name = AddLabel(*p.node, "name", {116, 14, rect.w - 128, 36}, "", 22, true);
    p.line = AddLabel(*p.node, "info", {116, 54, rect.w - 128, 32}, "", 22, false, engine::TextAlign::Left,
                      style::kMutedInk);
    // Rows step by 28 from 114, so a fourth label stands at 198 and ends at 224, inside the
    // pitcher panel's 236. A fifth would end at 252 and stick out.
    float y = 114;
    int k = 0;
    for (const char* bar : bars) {
        AddLabel(*p.node, std::string(bar) + "Label", {14, y, 110, 26}, bar, style::kSmallSize);
        // The bar starts empty. At a panel width of 330 it is 190 wide and ends at 314, 16 from
        // the edge.
        fills[k] = ui::AddFillBar(*p.node, std::string(bar) + "Fill", {124, y + 6, rect.w - 140, 14}, kBarBack,
                                  fillColor, 0);
        y += 28;
        ++k;
    }
    return p;
}

}  // namespace

void AddPlayerPanels(Node& batting, MenuManager& menu)
{
    const PlayerPanel b = AddPlayerPanel(batting, "BatterUI", {kEdge, overlay_layout::kBatterPanelY, 330, overlay_layout::kBatterPanelH}, {"Hit", "Power", "Speed"},
                                         menu.batterFill.data(), style::kHighlight);
    menu.BatterUI = b.node;
    menu.batterDisplay = b.portrait;
    menu.batterName = b.name;
    menu.batterInfo = b.line;
    // UpdatePitcherUI fills these by index: stamina 0, velocity 1, movement 2, control 3.
    // Reordering the names here alone would put ratings beside the wrong labels. The panel's right
    // edge lies kEdge from the canvas's right side.
    const PlayerPanel p = AddPlayerPanel(batting, "PitcherUI", {1280 - kEdge - 330, 340, 330, 236},
                                         {"Stamina", "Velocity", "Movement", "Control"}, menu.pitcherFill.data(),
                                         style::kAction);
    menu.PitcherUI = p.node;
    menu.pitcherDisplay = p.portrait;
    menu.pitcherName = p.name;
    menu.numPitches = p.line;
}

/* the runner panel: third, second and first, each with its speed and steal
   toggle, between the batter's panel and the pitch button (clear of the plate) */

void AddRunnerPanel(Node& batting, MenuManager& menu)
{
    constexpr float kColW = 100;
    constexpr float kBase = 36;
    Node* panel = AddPanel(batting, "runnerBuggy", {kEdge, 420, 330, 164});
    menu.runnerBuggy = panel;
    // Columns left to right: third, second, first; second stands higher.
    const int baseOfColumn[] = {3, 2, 1};
    for (int col = 0; col < 3; ++col) {
        const int base = baseOfColumn[col];
        // Widgets are stored by base, not by column: column 0 is third base and goes to entry 2,
        // where SetRunnerBuggy and StealButtonPressed look for it.
        const auto k = static_cast<size_t>(base - 1);
        const float x = 12 + static_cast<float>(col) * (kColW + 3);
        // The toggle ends 112 below this height, at 142 for first and third and at 120 for second,
        // inside the panel's 164.
        const float y = base == 2 ? 8 : 30;
        const std::string n = std::to_string(base);
        const Rect at{x + (kColW - kBase) / 2, y, kBase, kBase};
        ui::AddImage(*panel, "base" + n, at, kBarBack, art::BaseSprite())->raycastTarget = false;
        // Laid over the base at the same place and after it, so a shown marker covers the empty
        // base and hiding it brings the base back into view.
        engine::Image* marker = ui::AddImage(*panel, "runner" + n, at, style::kHighlight, art::BaseSprite());
        marker->raycastTarget = false;
        menu.runnerMarkers[k] = &marker->node();
        menu.rSpeed[k] = AddLabel(*panel, "r" + n + "Speed", {x, y + 38, kColW, 24}, "", style::kSmallSize, true,
                                  engine::TextAlign::Center);
        MenuManager* m = &menu;
        // The handler copies `base`, a fresh value for each column; StealButtonPressed counts its
        // index from 0, hence the minus one.
        buttonPressed* toggle =
            AddTwoSpriteButton(*panel, "steal" + n, {x + (kColW - 96) / 2, y + 64, 96, 48}, false,
                               [m, base] { m->StealButtonPressed(base - 1); }, art::ToggleOnSprite(),
                               art::ToggleOffSprite());
        menu.sButtons[k] = toggle;
        menu.steal[k] = &toggle->node();
    }
}

/* popups */

namespace {

// A read-out at the right: a caption over its value, and a close button
// when `close` is given.
Text* AddNumberPopup(Node& batting, std::string name, float y, const char* caption, Node** node,
                     void (uiPopup::*close)())
{
    // Narrow enough to leave the right-field pole's distance in sight in
    // every park.
    constexpr float kW = 200;
    constexpr float kCloseW = 44;
    Node* p = AddPanel(batting, std::move(name), {1280 - kEdge - kW, y, kW, 72});
    *node = p;
    AddLabel(*p, "Caption", {14, 4, kW - 28, 24}, caption, style::kSmallSize, false, engine::TextAlign::Left,
             style::kMutedInk);
    // With a close button the value is 126 wide and ends at 140, just before the button at 144;
    // without one it takes 172.
    const float valueW = close != nullptr ? kW - 14 - kCloseW - 16 : kW - 28;
    Text* value = AddLabel(*p, "Value", {14, 28, valueW, 38}, "", 26, true);
    if (close != nullptr) {
        auto* closer = p->AddComponent<uiPopup>();
        // The component sits on the popup and gets that same node as its `go`; the button's
        // handler calls whichever close method was passed in.
        closer->go = p;
        engine::Button* b = ui::AddButton(
            *p, "Close", {kW - 12 - kCloseW, 14, kCloseW, kCloseW}, "x", [closer, close] { (closer->*close)(); },
            art::ButtonSprite(), style::kBand);
        ButtonCaption(b)->fontSize = 24;
    }
    // The panel goes out through `node` and the value's text is returned, so the caller can store
    // both in the manager.
    return value;
}

}  // namespace

void AddPopups(Node& batting, MenuManager& menu)
{
    // Centred across the canvas: 390 + 500 + 390 = 1280.
    Node* popup = AddPanel(batting, "popup", {390, 250, 500, 120});
    menu.popup = popup;
    menu.popupText = AddLabel(*popup, "popupText", {16, 10, 468, 100}, "", 44, true, engine::TextAlign::Center,
                              style::kHighlight);
    // Each popup is 72 high and they start 80 apart, at 96, 176 and 256, so all three can show at
    // once with a gap of 8.
    menu.pitchSpeedText =
        AddNumberPopup(batting, "pitchSpeedPopup", 96, "Pitch", &menu.pitchSpeedPopup, &uiPopup::ClosePitchSpeed);
    menu.exitVeloText =
        AddNumberPopup(batting, "exitVeloPopup", 176, "Exit velocity", &menu.exitVeloPopup, &uiPopup::CloseExitVelo);
    // With no close method this one gets no button, so the player cannot press it away.
    menu.swingTimingText = AddNumberPopup(batting, "swingTimingPopup", 256, "Timing", &menu.swingTimingPopup, nullptr);
}

}  // namespace pennantry
