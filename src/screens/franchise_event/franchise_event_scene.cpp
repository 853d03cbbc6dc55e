/*
 * Builds the card's screen and gives the manager the widgets it changes later. The manager is
 * added to the canvas first, because the title row and the card store their handles in it as they
 * are built. Everything is laid out for a question, with two answers and two portraits; when the
 * drawn card turns out to be news, the manager calls LayOutNewsCard to shrink it. Positions inside
 * the card count from the card's own corner, not the canvas's.
 */
#include "screens/franchise_event/franchise_event_scene.h"

#include "art/ui_sprites.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "flow/game_session.h"
#include "league/core/pennantry.h"
#include "screens/common/common_widgets.h"
#include "screens/common/focus_save.h"
#include "screens/common/panels.h"
#include "screens/common/player_display.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_badge.h"
#include "screens/franchise_event/franchise_event_manager.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

// One card in the middle of the canvas under the team's title row: the
// question across its top, the players asked about below it, each over his
// answer, and the two answers along its foot.
constexpr engine::Rect kCard{140, 96, 1000, 608};
// The answers mirror each other about the card's middle: 120 is free on the left, and 1000 - (520
// + 360) = 120 on the right. StandBetween relies on their equal widths to centre a lone button.
constexpr engine::Rect kAnswer1{120, 500, 360, 72};
constexpr engine::Rect kAnswer2{520, 500, 360, 72};
// A news card has no players to show: it closes up round its text, in the
// middle of the space under the title row.
constexpr float kNewsCardHeight = 340;
// The button ends at 236 + 72 = 308, inside the news card's height of 340.
constexpr float kNewsButtonY = 236;
// Measured from the button's top, so it must exceed the button's height of 72. On a news card the
// note runs from 314 to 338, on a question from 578 to 602 of 608.
constexpr float kNoteGap = 78;
constexpr float kPortraitSize = 200;
// The portraits fill 286 to 486, between the question text, which ends at 272, and the answers,
// which start at 500.
constexpr float kPortraitY = 286;

void AddTitleRow(engine::Node& canvas, Pennantry& pny, FranchiseEventManager& card)
{
    AddTeamBadge(canvas, "TeamBadge", {24, 16, 88, 60}, 26)->Show(pny.userTeam);
    engine::Text* team = ui::AddText(canvas, "TeamName", {128, 12, 660, 40}, pny.userTeam->location, style::kPageTitleSize);
    team->bold = true;
    team->wrap = false;
    ui::AddText(canvas, "Subtitle", {128, 52, 660, 28}, "Between games", style::kBodySize)->color = style::kMutedInk;
    ui::AddText(canvas, "BytesLabel", {830, 20, 96, 56}, "Bytes", style::kBodySize)->bold = true;
    // Kept in the manager, which reloads the counter after a right answer.
    card.counter = AddBytesCounter(canvas, "Bytes", {936, 20, 320, 56}, pny);
}

engine::Button* AddAnswer(engine::Node& card, const char* name, engine::Rect rect, FranchiseEventManager& manager,
                          int answer)
{
    // The handler holds the manager by reference, so the button must not outlive it; the answer's
    // number is copied. The caption is replaced when a question is shown.
    engine::Button* button = ui::AddButton(card, name, rect, "Continue", [&manager, answer] { manager.ContinueScene(answer); },
                                           art::ButtonSprite(), style::kAction);
    engine::Text* label = ButtonCaption(button);
    label->fontSize = style::kBodySize;
    label->bold = true;
    label->color = {1, 1, 1, 1};
    return button;
}

void AddCard(engine::Node& canvas, Pennantry& pny, FranchiseEventManager& manager)
{
    TitledPanel card = AddTitledPanel(canvas, "Card", kCard, "");
    // The node's name is part of the path "Canvas/Card/header", so the two must change together.
    card.title->node().SetName("header");
    manager.header = card.title;
    // The team's colour under the card's title.
    ui::AddImage(*card.node, "Band", {20, kPanelTitleHeight, kCard.w - 40, 6}, engine::Color::From(pny.userTeam->editPrimary))
        ->raycastTarget = false;
    manager.question = ui::AddText(*card.node, "question", {40, 72, kCard.w - 80, 200}, "", style::kPanelTitleSize);
    manager.question->valign = engine::TextVAlign::Top;

    // Centres each portrait over its answer: 120 + (360 - 200) / 2 = 200, and 600 for the second.
    const float x1 = kAnswer1.x + (kAnswer1.w - kPortraitSize) / 2;
    const float x2 = kAnswer2.x + (kAnswer2.w - kPortraitSize) / 2;
    manager.portrait1 = AddPlayerDisplay(*card.node, "portrait1", {x1, kPortraitY, kPortraitSize, kPortraitSize});
    manager.portrait2 = AddPlayerDisplay(*card.node, "portrait2", {x2, kPortraitY, kPortraitSize, kPortraitSize});

    engine::Button* first = AddAnswer(*card.node, "button1", kAnswer1, manager, 0);
    engine::Button* second = AddAnswer(*card.node, "button2", kAnswer2, manager, 1);
    manager.button1 = &first->node();
    manager.answer1 = ButtonCaption(first);
    manager.button2 = &second->node();
    manager.answer2 = ButtonCaption(second);
    // Spans both answers, 520 + 360 - 120 = 760 wide, so the centred note sits in the middle of
    // the card.
    manager.note = ui::AddText(*card.node, "note", {kAnswer1.x, kAnswer1.y + kNoteGap, kAnswer2.x + kAnswer2.w - kAnswer1.x, 24}, "",
                               style::kSmallSize, engine::TextAlign::Center);
    manager.note->color = style::kMutedInk;
}

}  // namespace

void LayOutNewsCard(engine::Node& card)
{
    // Centres the shorter card in the space of the full one: 96 + (608 - 340) / 2 = 230.
    card.position.y = kCard.y + (kCard.h - kNewsCardHeight) / 2;
    card.size.y = kNewsCardHeight;
    // Found by the names AddCard gives them; renaming a widget there breaks this lookup. Only y is
    // set, as x belongs to the manager.
    card.Require("button2").position.y = kNewsButtonY;
    card.Require("note").position.y = kNewsButtonY + kNoteGap;
}

void BuildFranchiseEventScene(engine::Scene& scene, GameSession& session)
{
    engine::Node& canvas = AddScreenCanvas(scene);
    Pennantry& pny = session.league();
    // Must come before the rest: the title row and the card's band read userTeam without a check.
    // No manager is created on this path.
    if (pny.userTeam == nullptr) {
        ui::AddText(canvas, "Error", {24, 24, 1232, 60}, "No league is loaded: open a save first.", style::kBodySize);
        return;
    }
    auto* manager = canvas.AddComponent<FranchiseEventManager>(pny);
    AddTitleRow(canvas, pny, *manager);
    AddCard(canvas, pny, *manager);
    AddMenuMusic(scene, pny.settings);
    AddFocusSave(scene, session, true);
}

}  // namespace pennantry
