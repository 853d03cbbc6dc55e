/*
 * Builds the widgets of the simulation panel and the bullpen view, and ties their buttons to
 * SimulationPanel and PitchingChangeManager. AddSimulationPanel creates those two components
 * first, then two full-size views in one group, and has the column builders fill them. The
 * builders leave pointers to the changing widgets in the panel's `ui`, and AddBullpenView leaves
 * its own in the manager, so later updates go through those pointers and not through a search by
 * name. Both views must be in `ui` before AddBullpenView runs, because it copies their pointers
 * into the manager.
 */
#include "field/sim_panel/sim_panel_view.h"

#include <string>

#include "art/scoreboard_sprites.h"
#include "art/ui_sprites.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "field/sim_panel/pitching_change_manager.h"
#include "field/sim_panel/simulation_panel.h"
#include "league/core/pennantry.h"
#include "screens/common/cards/card_layout.h"
#include "screens/common/cards/pitcher_card.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_badge.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

// Three columns on the 1280 x 720 canvas: the CPU team at bat, the score
// box with the bases, outs, the last result and the half's buttons, and the
// user's pitching.
constexpr engine::Rect kBattingOrder{24, 24, 400, 672};
// The columns stand 16 apart: the first ends at 24 + 400 = 424 and this one starts at 440. The
// third ends at 856 + 400 = 1256, which leaves the same margin of 24 as on the left.
constexpr engine::Rect kScoreboard{440, 24, 400, 672};
constexpr engine::Rect kPitching{856, 24, 400, 672};
// Inside a column.
constexpr float kInset = 16;
// The 400 is the width of the column rectangles above, so it has to change with them. It gives 400
// - 32 = 368 for the content.
constexpr float kInner = 400 - 2 * kInset;
// A button ends at 584 + 72 = 656, which leaves 16 to the column's bottom at 672, the same as the
// inset at the sides.
constexpr float kButtonsY = 584;
constexpr float kButtonH = 72;
constexpr engine::Color kEmptyMark{0.82f, 0.83f, 0.86f, 1};
constexpr engine::Color kBarBack{0.88f, 0.89f, 0.91f, 1};
constexpr engine::Color kBarFill{0.3f, 0.5f, 0.8f, 1};
// The low alpha makes this a tint over the row and not a solid fill.
constexpr engine::Color kDueUp{205.0f / 255.0f, 97.0f / 255.0f, 58.0f / 255.0f, 0.16f};

// Wrapping is turned off, so a long name stays on one line and does not spill into the row below.
engine::Text* Label(engine::Node& parent, std::string name, engine::Rect rect, std::string text, int size,
                    engine::Color color = style::kInk, engine::TextAlign align = engine::TextAlign::Left)
{
    engine::Text* label = ui::AddText(parent, std::move(name), rect, std::move(text), size, align);
    label->color = color;
    label->wrap = false;
    return label;
}

engine::Text* Bold(engine::Node& parent, std::string name, engine::Rect rect, int size,
                   engine::TextAlign align = engine::TextAlign::Left)
{
    engine::Text* text = Label(parent, std::move(name), rect, "", size, style::kInk, align);
    text->bold = true;
    return text;
}

engine::Image* Bar(engine::Node& parent, std::string name, engine::Rect rect)
{
    return ui::AddFillBar(parent, std::move(name), rect, kBarBack, kBarFill, 0);
}

// A column: a titled panel whose title is a team's name after a chip of its
// colour, and a muted note at the right of the title row.
TitledPanel AddColumn(engine::Node& parent, const char* name, engine::Rect rect, const char* titleName,
                      const char* note, engine::Image** stripe)
{
    TitledPanel panel = AddTitledPanel(parent, name, rect, "");
    // The panel is made with a blank title, and the title's node gets a name of its own, so the
    // column's team can be written in later through the returned panel.
    panel.title->node().SetName(titleName);
    // Without a `stripe` to fill, the column gets no chip and its title stays where the panel put
    // it. With one, the chip covers x 20 to 30 and the title moves to 40.
    if (stripe != nullptr) {
        *stripe = ui::AddImage(*panel.node, std::string(titleName) + " chip", {20, 16, 10, 28}, style::kBand);
        (*stripe)->raycastTarget = false;
        panel.title->node().position.x = 40;
    }
    panel.title->node().size.x = rect.w - 180;
    // The note ends 20 short of the panel's right edge: in a column 400 wide it covers 250 to 380,
    // aligned to the right.
    Label(*panel.node, "Note", {rect.w - 150, 8, 130, kPanelTitleHeight - 8}, note, style::kSmallSize,
          style::kMutedInk, engine::TextAlign::Right);
    return panel;
}

void AddBattingOrder(engine::Node& view, SimulationPanel& panel)
{
    SimPanelWidgets& w = panel.ui;
    TitledPanel column = AddColumn(view, "BattingOrder", kBattingOrder, "cpuTeamName", "At bat", &w.cpuStripe);
    w.cpuTeamName = column.title;
    // The rows end above the walkthrough's dock.
    constexpr float kRowH = 44;
    constexpr float kRowStep = 46;
    // The last row starts 8 * 46 = 368 below the first and ends 44 further down. Should a change
    // of height or step push it into the dock, the build stops here.
    static_assert(kBattingOrder.y + kPanelTitleHeight + 8 + 8 * kRowStep + kRowH <= sim_panel_layout::kDockY);
    for (int k = 0; k < 9; ++k) {
        // The row is 376 wide and starts at 12, so it ends at 388 with the same 12 left over on
        // the right.
        engine::Node* row = ui::AddGroup(*column.node, "Batter" + std::to_string(k + 1),
                                         {12, kPanelTitleHeight + 8 + k * kRowStep, kInner + 8, kRowH});
        // Counting from 0, the odd rows get a band: the second, fourth, sixth and eighth batters.
        if (k % 2 == 1) {
            ui::AddImage(*row, "Band", {0, 0, kInner + 8, kRowH}, style::kBand)->raycastTarget = false;
        }
        engine::Image* dueUp = ui::AddImage(*row, "Image", {0, 0, kInner + 8, kRowH}, kDueUp);
        dueUp->raycastTarget = false;
        // The mark is a child of the tint, so switching that one node shows or hides both.
        ui::AddImage(dueUp->node(), "Mark", {0, 0, 6, kRowH}, style::kHighlight)->raycastTarget = false;
        dueUp->node().SetActive(false);
        Label(*row, "Order", {12, 0, 28, kRowH}, std::to_string(k + 1), style::kSmallSize, style::kMutedInk);
        // The name covers 40 to 290 and the hits 290 to 372, inside the row's 376. The third entry
        // is the node to switch on when this batter is due up.
        w.battingOrder[static_cast<size_t>(k)] = {
            Label(*row, "Name", {40, 0, 250, kRowH}, "", style::kBodySize),
            Bold(*row, "hits", {290, 0, 82, kRowH}, style::kBodySize, engine::TextAlign::Right),
            &dueUp->node(),
        };
    }
    // The block ends at 520 + 136 = 656, level with the bottom of the buttons in the other
    // columns.
    engine::Node* starter = ui::AddGroup(*column.node, "cpuPitcher", {kInset, 520, kInner, 136});
    Label(*starter, "Caption", {0, 0, kInner, 24}, "Pitching for them", style::kSmallSize, style::kMutedInk);
    w.cpuPitcher.pos = Bold(*starter, "P", {0, 30, 56, 34}, 24);
    w.cpuPitcher.name = Label(*starter, "Name", {60, 30, kInner - 60, 34}, "", style::kBodySize);
    Label(*starter, "StaminaCaption", {0, 74, 56, 22}, "STM", style::kSmallSize, style::kMutedInk);
    // The bar is centred on its caption: 78 + 7 and 74 + 11 both give 85.
    w.cpuPitcher.stamina = Bar(*starter, "stamina", {60, 78, kInner - 64, 14});
}

// The score box: the teams' codes on their colours and their runs, hits and errors.
void AddScoreBox(engine::Node& column, SimPanelWidgets& w)
{
    const char* heads[] = {"R", "H", "E"};
    for (int c = 0; c < 3; ++c) {
        // The heads start at 192, 256 and 320, and the last ends at 384, the inner edge of the
        // column. The numbers below use the same x and width, so both must be changed together.
        Label(column, std::string(heads[c]) + " head", {192 + c * 64.0f, 56, 64, 26}, heads[c], style::kSmallSize,
              style::kMutedInk, engine::TextAlign::Center);
    }
    // Holds the addresses of the pointers in `w`, so one loop can build both teams' rows and still
    // fill separately named fields.
    struct Side {
        const char* code;
        TeamBadge** badge;
        const char* names[3];
        engine::Text** texts[3];
        float y;
    };
    const Side sides[] = {
        {"awayTeamLoc", &w.awayTeamLoc, {"awayRuns", "awayHits", "awayErrors"},
         {&w.awayRuns, &w.awayHits, &w.awayErrors}, 84},
        {"homeTeamLoc", &w.homeTeamLoc, {"homeRuns", "homeHits", "homeErrors"},
         {&w.homeRuns, &w.homeHits, &w.homeErrors}, 140},
    };
    // The pointers are written through to `w` here; the totals read 0 until the panel sets them.
    for (const Side& side : sides) {
        *side.badge = AddTeamBadge(column, side.code, {kInset + 4, side.y, 150, 48}, 26);
        for (int c = 0; c < 3; ++c) {
            *side.texts[c] = Bold(column, side.names[c], {192 + c * 64.0f, side.y, 64, 48}, 30,
                                  engine::TextAlign::Center);
            (*side.texts[c])->text = "0";
        }
    }
}

// The diamond with the runners' marks, and the outs.
void AddBasesAndOuts(engine::Node& column, SimPanelWidgets& w)
{
    // The group ends at 204 + 230 = 434, 10 above the row of outs.
    engine::Node* diamond = ui::AddGroup(column, "Bases", {0, 204, 400, 230});
    constexpr float kBase = 50;
    struct Spot {
        const char* name;
        float cx, cy;
    };
    // Second at the top, first to the right, third to the left, home below.
    const Spot spots[] = {{"first", 290, 110}, {"second", 200, 40}, {"third", 110, 110}, {"home", 200, 180}};
    for (size_t k = 0; k < 4; ++k) {
        const Spot& s = spots[k];
        // The spots give centres, while a rectangle wants its top left corner: first base at 290,
        // 110 becomes 265, 85.
        const engine::Rect r{s.cx - kBase / 2, s.cy - kBase / 2, kBase, kBase};
        engine::Image* empty = ui::AddImage(*diamond, std::string(s.name) + " base", r, kEmptyMark, art::BaseSprite());
        empty->raycastTarget = false;
        // Home plate gets only the empty mark, so `w.bases` holds first, second and third at 0 to
        // 2. A runner's mark has the same rectangle as the empty base, which stays in place when
        // the mark is hidden.
        if (k < 3) {
            engine::Image* runner =
                ui::AddImage(*diamond, s.name, r, style::kHighlight, art::BaseSprite());
            runner->raycastTarget = false;
            runner->node().SetActive(false);
            w.bases[k] = &runner->node();
        }
    }
    engine::Node* outs = ui::AddGroup(column, "Outs", {kInset, 444, kInner, 36});
    Label(*outs, "Caption", {0, 0, 80, 36}, "Outs", style::kBodySize, style::kMutedInk);
    // Each out is a pair in one place, an empty dot that stays and a coloured one that starts
    // hidden. The dots start at x 90, 130 and 170.
    for (size_t k = 0; k < 3; ++k) {
        const engine::Rect r{90 + k * 40.0f, 4, 28, 28};
        ui::AddImage(*outs, "out" + std::to_string(k + 1) + " empty", r, kEmptyMark, art::OutDotSprite())
            ->raycastTarget = false;
        engine::Image* out = ui::AddImage(*outs, "out" + std::to_string(k + 1), r, style::kStop, art::OutDotSprite());
        out->raycastTarget = false;
        out->node().SetActive(false);
        w.outs[k] = &out->node();
    }
}

void AddScoreboard(engine::Node& view, SimulationPanel& panel)
{
    SimPanelWidgets& w = panel.ui;
    // This column belongs to neither team, so it has no chip and its title is fixed text.
    TitledPanel column = AddColumn(view, "Scoreboard", kScoreboard, "Title", "", nullptr);
    column.title->text = "Inning";
    engine::Image* arrow = ui::AddImage(*column.node, "inningArrow", {300, 16, 26, 26}, style::kHighlight,
                                        art::InningArrowSprite());
    arrow->raycastTarget = false;
    w.inningArrow = &arrow->node();
    w.inning = Bold(*column.node, "inning", {330, 6, 54, 44}, 30, engine::TextAlign::Center);
    AddScoreBox(*column.node, w);
    AddBasesAndOuts(*column.node, w);
    // The result box ends at 490 + 82 = 572, 12 above the buttons.
    engine::Image* result = ui::AddImage(*column.node, "Result", {kInset, 490, kInner, 82}, style::kBand,
                                         art::PanelSprite());
    result->raycastTarget = false;
    w.popupName = Label(result->node(), "popupName", {14, 6, kInner - 28, 30}, "", style::kSmallSize,
                        style::kMutedInk);
    w.popupResult = Bold(result->node(), "popupResult", {14, 36, kInner - 28, 38}, 26);
    // The handlers hold `panel` by reference, so the component has to live as long as the buttons
    // do. The two sim buttons and the gap fill the row: 176 + 16 + 176 = 368.
    w.simButton = AddActionButton(*column.node, "Sim", {kInset, kButtonsY, 176, kButtonH}, "Sim",
                                  [&panel] { panel.SimulateNextAtBat(); }, style::kAction, 26);
    w.simInningButton = AddActionButton(*column.node, "Sim Inning", {kInset + 192, kButtonsY, 176, kButtonH},
                                        "Sim Inning", [&panel] { panel.SimHalfInning(); }, style::kAction, 26);
    w.continueButton = AddActionButton(*column.node, "Continue", {kInset, kButtonsY, kInner, kButtonH}, "Continue",
                                       [&panel] { panel.BackToPlayBall(); }, style::kGo, 28);
    ButtonCaption(w.continueButton)->bold = true;
    // Continue takes up the whole row of the two sim buttons, so it starts hidden; shown together
    // with them it would cover the same ground.
    w.continueButton->node().SetActive(false);
}

void AddPitching(engine::Node& view, SimulationPanel& panel)
{
    SimPanelWidgets& w = panel.ui;
    TitledPanel column = AddColumn(view, "Pitching", kPitching, "userTeamName", "In the field", &w.userStripe);
    w.userTeamName = column.title;
    engine::Node* now = ui::AddGroup(*column.node, "currentPitcher", {kInset, 58, kInner, 164});
    w.currentPitcher.pos = Bold(*now, "Pos", {0, 0, 60, 36}, 28);
    w.currentPitcher.name = Bold(*now, "Name", {64, 0, kInner - 64, 36}, 24);
    const char* captions[] = {"STM", "VEL", "CTL", "MVT"};
    const char* bars[] = {"stamina fill", "velo fill", "control fill", "movement fill"};
    // The captions, the bar names and these targets are matched by index, so a new rating needs an
    // entry at the same place in all three and a higher loop bound.
    engine::Image** fills[] = {&w.currentPitcher.stamina, &w.currentPitcher.velo, &w.currentPitcher.control,
                               &w.currentPitcher.movement};
    for (int k = 0; k < 4; ++k) {
        // The rows start at 46, 76, 106 and 136, and the last ends at 160 within the group's 164.
        // The bar's offset of 5 centres its height of 14 on the caption's 24.
        const float y = 46 + k * 30.0f;
        Label(*now, std::string(captions[k]) + " caption", {0, y, 60, 24}, captions[k], style::kSmallSize,
              style::kMutedInk);
        *fills[k] = Bar(*now, bars[k], {64, y + 5, kInner - 68, 14});
    }
    engine::Node* today = ui::AddGroup(*column.node, "todayStats", {kInset, 232, kInner, 84});
    Label(*today, "Caption", {0, 0, kInner, 22}, "Today", style::kSmallSize, style::kMutedInk);
    const char* columns[] = {"IP", "H", "HR", "ER", "BB", "K", "ERA"};
    // ERA takes the widest cell.
    const float widths[] = {52, 44, 44, 44, 44, 44, 96};
    // Each cell starts where the one before it ended. The widths add up to 52 + 5 * 44 + 96 = 368,
    // exactly the inner width, so widening one cell means narrowing another.
    float x = 0;
    for (size_t k = 0; k < 7; ++k) {
        Label(*today, std::string(columns[k]) + " head", {x, 26, widths[k], 22}, columns[k], style::kSmallSize,
              style::kMutedInk, engine::TextAlign::Center);
        // The position in `todayStats` follows `columns`, from IP at 0 to ERA at 6, and whoever
        // fills the line has to keep to that order.
        w.todayStats[k] = Bold(*today, columns[k], {x, 48, widths[k], 32}, style::kBodySize, engine::TextAlign::Center);
        x += widths[k];
    }
    Label(*column.node, "BullpenCaption", {kInset, 330, kInner, 22}, "Bullpen", style::kSmallSize, style::kMutedInk);
    // The rows start at 358, 418 and 478, and the last ends at 534, 50 above the button.
    for (size_t k = 0; k < 3; ++k) {
        engine::Node* row = ui::AddGroup(*column.node, "rp" + std::to_string(k + 1),
                                         {kInset, 358 + k * 60.0f, kInner, 56});
        w.relievers[k].pos = Bold(*row, "Pos", {0, 0, 56, 28}, style::kBodySize);
        w.relievers[k].name = Label(*row, "Name", {60, 0, kInner - 60, 28}, "", style::kBodySize);
        w.relievers[k].stamina = Bar(*row, "stamina", {60, 36, kInner - 64, 12});
    }
    w.changePitcherButton = AddActionButton(*column.node, "Change Pitcher", {kInset, kButtonsY, kInner, kButtonH},
                                            "Change Pitcher", [&panel] { panel.ChangePitcher(); }, style::kAction, 26);
}

void AddBullpenView(engine::Node& view, Pennantry& league, SimulationPanel& panel, PitchingChangeManager& bullpen)
{
    AddPageHeader(view, "Bullpen", "", [&bullpen] { bullpen.BackToSimView(); });
    // The header's subtitle serves as the line that ShowNowPitching writes. It is found by its
    // node's name, so AddPageHeader must have run first and the name must stay the same.
    bullpen.nowPitching = view.Find("Subtitle")->GetComponent<engine::Text>();
    // The card lays its portrait square on its height: a card wider than tall.
    constexpr float kCardW = 380;
    constexpr float kCardH = 300;
    constexpr float kCardGap = 30;
    // Centres the three cards: (1280 - 1140 - 60) / 2 = 40. They start at 40, 450 and 860, and the
    // last ends at 1240.
    const float left = (1280 - 3 * kCardW - 2 * kCardGap) / 2;
    for (int k = 0; k < 3; ++k) {
        const engine::Rect r{left + k * (kCardW + kCardGap), 140, kCardW, kCardH};
        engine::Node* card = AddPlayerCard(view, "RP" + std::to_string(k + 1), r, {.bars = true}, nullptr);
        // Shown in the hidden view, so that its parts wake with the scene and
        // are not looked at again on every frame of the game.
        card->SetActive(true);
        PitcherCard* pitcherCard = AddPitcherCard(*card, league);
        // `pitcherCard` is captured by value because the local pointer ends with this turn of the
        // loop, while the handler is called later.
        pitcherCard->b->onClick.AddListener([&bullpen, pitcherCard] { bullpen.CardSelected(*pitcherCard); });
        // Both lists grow together, so index k means the same card in each; SetupCards works
        // through one and LoadFrames through the other.
        bullpen.RPCards.push_back(card);
        bullpen.pCards.push_back(pitcherCard);
    }
    Label(view, "Hint", {left, 450, 780, 40}, "Tap a reliever, then bring him in. A pitcher taken out cannot return.",
          style::kBodySize, style::kMutedInk);
    bullpen.confirm = AddMainAction(view, "Confirm", "Bring In", [&bullpen] { bullpen.PerformPitchingChange(); });
    // BackToSimView switches between these two nodes, for the header's back action and after a
    // change alike.
    bullpen.Sim = panel.ui.simView;
    bullpen.PitcherChange = panel.ui.bullpenView;
}

}  // namespace

SimPanelParts AddSimulationPanel(engine::Scene& scene, engine::Node& canvas, Pennantry& league, SimulateGame& model)
{
    auto* panel = scene.Add("SimulateGame")->AddComponent<SimulationPanel>(league, model);
    // The manager takes a reference to the panel, so the panel has to be made first; the pointer
    // back to the manager is set afterwards.
    auto* bullpen = scene.Add("PitchingChangeManager")->AddComponent<PitchingChangeManager>(league.matchup, *panel);
    panel->bullpen = bullpen;
    engine::Node* group = ui::AddGroup(canvas, "Sim", {0, 0, 1280, 720});
    // The panel stands in for the field while the user's team is in it.
    ui::AddImage(*group, "Background", {0, 0, 1280, 720}, style::kPage);
    // The two views share one rectangle and lie over each other, so they are meant to be shown one
    // at a time.
    panel->ui.simView = ui::AddGroup(*group, "simView", {0, 0, 1280, 720});
    panel->ui.bullpenView = ui::AddGroup(*group, "bullpenView", {0, 0, 1280, 720});
    AddBattingOrder(*panel->ui.simView, *panel);
    AddScoreboard(*panel->ui.simView, *panel);
    AddPitching(*panel->ui.simView, *panel);
    AddBullpenView(*panel->ui.bullpenView, league, *panel, *bullpen);
    // Built shown so that every widget wakes with the scene, then put away.
    PutPanelsAwayOnWake(scene, {panel->ui.bullpenView, group});
    // The caller gets the panel to drive and the group that holds both views, which shows or hides
    // the whole display at once.
    return {panel, group};
}

}  // namespace pennantry
