/*
 * Builds the three panels that open over free agency's list: the detail card, the cut chooser and
 * the cheque. Each builder stores its group and the widgets the controller needs in the
 * controller, and gives its buttons callbacks into it. Each panel also has a Back button that
 * returns to the list and drops the choice. The texts that depend on the player start empty and
 * are filled when a panel opens.
 */
#include "screens/free_agent/free_agent_views.h"

#include <functional>
#include <string>

#include "art/ui_sprites.h"
#include "engine/scene/app.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "league/core/pennantry.h"
#include "screens/common/cards/load_fa_roster_cuts.h"
#include "screens/common/cards/player_detail_card.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_badge.h"
#include "screens/free_agent/draw_signature.h"
#include "screens/free_agent/fill_check.h"
#include "screens/free_agent/free_agent_scene_manager.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

constexpr engine::Rect kFull{0, 0, 1280, 720};
// The cheque's paper and the faint box of its figures.
constexpr engine::Color kPaper{0.97f, 0.96f, 0.89f, 1};
constexpr engine::Color kPaperBox{0.91f, 0.9f, 0.82f, 1};
constexpr engine::Color kRule{0.55f, 0.55f, 0.5f, 1};

// A panel's way back to the list, which Escape presses too.
void AddBackToList(engine::Node& parent, engine::Rect rect, FreeAgentSceneManager& m)
{
    engine::Button* back =
        AddActionButton(parent, "Back", rect, "Back", [&m] { m.backToAllFreeAgents(); }, style::kMutedInk);
    // Each of the three panels registers its own Back as a cancel button.
    parent.app().system<engine::UiSystem>().AddCancelButton(back);
}

void AddRule(engine::Node& parent, const char* name, engine::Rect rect)
{
    // Rules are only drawn; they are kept from catching the pointer.
    ui::AddImage(parent, name, rect, kRule)->raycastTarget = false;
}

}  // namespace

void AddFreeAgentCard(engine::Node& canvas, FreeAgentSceneManager& m)
{
    // The detail struct is copied into the controller, whose Fill call later writes the player
    // through it; the panel node is taken from it below.
    m.detail = AddPlayerDetailCard(canvas, "SelectedFreeAgentCard", "Free agent", "Signing price (Bytes)");
    engine::Node& c = *m.detail.panel;
    m.SelectedFreeAgentCard = &c;
    AddBackToList(c, detail_card::kLeftButton, m);
    AddActionButton(c, "Sign", detail_card::kRightButton, "Sign player", [&m] { m.PlayerChoseToSign(); },
                    style::kGo);
}

void AddCutChooser(engine::Node& canvas, Pennantry& pny, FreeAgentSceneManager& m)
{
    constexpr engine::Rect kChooser{140, 192, 1000, 340};
    engine::Node* group = ui::AddGroup(canvas, "Roster", kFull);
    m.Roster = group;
    m.cutPrompt = ui::AddText(*group, "prompt", {140, 120, 1000, 64}, "", style::kBodySize);
    m.cutPrompt->bold = true;
    // A tap passes the card's index to SetPlayerToCut, and Continue goes on to the cheque. Whether
    // a player was really chosen is tested at the confirm, not here.
    m.PlayersElligibleToCut = AddRosterCutChooser(
        *group, "Chooser", kChooser, pny, [&m](int k) { m.SetPlayerToCut(k); },
        [&m] { m.ShowCheckPanel(); });
    // Built shown so that the cards wake with the scene; the group is put away with the other panels.
    engine::Node& chooser = m.PlayersElligibleToCut->node();
    chooser.SetActive(true);
    for (engine::Node* card : m.PlayersElligibleToCut->Cards) {
        card->SetActive(true);
    }
    // Back sits in the chooser's own row, across from its Continue.
    AddBackToList(chooser, {16, kChooser.h - 72, 220, 56}, m);
    // The chooser ends at 192 + 340 = 532, so this line at 544 sits 12 below it.
    AddCardCaption(*group, "hint", {140, 544, 1000, 28},
               "The player you release joins the free agents. The new player takes his place.");
}

void AddCheque(engine::Node& canvas, Pennantry& pny, FreeAgentSceneManager& m)
{
    engine::Node* group = ui::AddGroup(canvas, "CheckPanel", kFull);
    m.CheckPanel = group;
    const engine::Rect paper{140, 112, 1000, 440};
    // The parts of the cheque are children of the paper and placed from its top-left corner: the
    // foot band's y of 440 - 14 = 426 ends flush with the lower edge.
    engine::Node& q = ui::AddImage(*group, "Cheque", paper, kPaper)->node();
    auto* cheque = q.AddComponent<FillCheck>();

    // The drawer: the user's club, in its colours along the top and the foot.
    ShowTeamChip(*ui::AddImage(q, "band", {0, 0, paper.w, 14}, kPaper), pny.userTeam);
    ShowTeamChip(*ui::AddImage(q, "foot", {0, paper.h - 14, paper.w, 14}, kPaper), pny.userTeam);
    AddTeamBadge(q, "badge", {28, 32, 96, 52}, 24)->Show(pny.userTeam);
    engine::Text* club = AddCardLine(q, "club", {140, 38, 520, 40}, 26, true);
    // Without a user team the club line stays empty.
    club->text = pny.userTeam != nullptr ? pny.userTeam->location : "";
    AddCardCaption(q, "dateCaption", {680, 44, 80, 32}, "Date");
    // This field and the name and totals below are handed to FillCheck, which writes all four when
    // the cheque is shown.
    cheque->date = AddCardLine(q, "date", {760, 40, 220, 36}, style::kBodySize, true);
    AddRule(q, "dateRule", {760, 78, 212, 2});

    AddCardCaption(q, "payCaption", {28, 132, 240, 32}, "Pay to the order of");
    cheque->name = AddCardLine(q, "name", {230, 122, 480, 42}, 28, true);
    // The name's box ends at 122 + 42 = 164, so the rule at 166 runs just under the text.
    AddRule(q, "nameRule", {230, 166, 480, 2});
    ui::AddImage(q, "figures", {740, 118, 232, 52}, kPaperBox)->raycastTarget = false;
    AddCardLine(q, "dollar", {752, 124, 30, 40}, 28, true)->text = "$";
    cheque->numericTotal = AddCardLine(q, "numericTotal", {782, 124, 180, 40}, 28, true);

    cheque->spelledTotal = AddCardLine(q, "spelledTotal", {28, 196, 944, 40}, 26);
    AddRule(q, "spelledRule", {28, 240, 944, 2});

    AddCardCaption(q, "memoCaption", {28, 300, 80, 32}, "Memo");
    AddCardLine(q, "memo", {100, 296, 360, 36}, style::kBodySize)->text = "Player contract";
    AddRule(q, "memoRule", {100, 336, 360, 2});

    // The pad, over its signature line.
    AddCardLine(q, "cross", {500, 340, 30, 40}, 28, true)->text = "X";
    // The pad spans y 262 to 412, so this rule at 378 crosses it and a stroke can pass above or
    // below the line.
    AddRule(q, "signRule", {530, 378, 440, 2});
    // Alpha 0 keeps the pad unseen, so the paper and the rule show through. The node is there for
    // its area and to carry the strokes.
    engine::Image* padImage = ui::AddImage(q, "pad", {530, 262, 440, 150}, {1, 1, 1, 0});
    padImage->raycastTarget = false;
    auto* pad = padImage->node().AddComponent<drawSignature>();
    // The pad's own node is the brush: strokes become its children, and its size is the limit they
    // are clamped to.
    pad->brush = &padImage->node();
    engine::Text* hint = ui::AddText(padImage->node(), "signHere", {0, 60, 440, 40}, "Sign here",
                                     style::kBodySize, engine::TextAlign::Center);
    hint->color = style::kMutedInk;
    pad->signHere = &hint->node();
    m.pad = pad;

    AddBackToList(*group, {24, 620, 220, 64}, m);
    // Clearing removes the strokes but does not bring the "Sign here" hint back; ResetPad does
    // that when the cheque is next opened.
    AddActionButton(*group, "Clear", {260, 620, 260, 64}, "Clear signature", [pad] { pad->RemoveDrawings(); },
                    style::kAction);
    // The confirm does not look at the pad, so a contract can be signed with the pad blank.
    AddMainAction(*group, "Confirm", "Sign contract", [&m] { m.PerformRosterTransaction(); });
}

}  // namespace pennantry
