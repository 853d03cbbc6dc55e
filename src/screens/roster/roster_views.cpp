/*
 * Builds the roster screen's panels, stores their widgets in the manager's fields and binds their
 * buttons to its methods through lambdas. The lambdas hold the manager by reference, so it must
 * outlive the widgets. The manager's roster and pny must be set before AddPlayerCardViews and
 * AddTradeAndTeamEditPlaces, which read them. The training card's texts and bars start empty, and
 * the manager fills them when it opens the card.
 */
#include "screens/roster/roster_views.h"

#include <functional>
#include <string>

#include "art/ui_sprites.h"
#include "engine/scene/app.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "league/core/pennantry.h"
#include "screens/common/cards/load_player_card.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_editor/edit_team_manager.h"
#include "screens/common/team_editor/team_editor_panel.h"
#include "screens/roster/edit_player_manager.h"
#include "screens/roster/edit_player_panel.h"
#include "screens/roster/roster_scene_manager.h"
#include "screens/roster/team_view_manager.h"
#include "screens/roster/trade_panel.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

// The right edge is 24 + 1232 = 1256 and the bottom 84 + 620 = 704, inside the 1280 by 720 used
// for the training group.
constexpr engine::Rect kPanelArea{24, 84, 1232, 620};
constexpr engine::Color kWhite{1, 1, 1, 1};

}  // namespace

engine::Button* AsRosterCancel(engine::Button* b)
{
    b->node().app().system<engine::UiSystem>().AddCancelButton(b);
    return b;
}

void AddPlayerCardViews(engine::Node& canvas, Pennantry& pny, RosterSceneManager& m)
{
    LoadPlayerCard* card = AddPlayerCardPanel(canvas, "playerCard", kPanelArea, pny, m.roster);
    m.pCard = card;
    m.playerCard = card->playerCardCanvas;
    card->onPlayerSelected = [&m](Player& p) { m.SetSelectedPlayer(p); };
    card->onTrade = [&m] { m.ShowTrade(); };
    engine::Node& c = *card->Card;
    // 1232 - 292 = 940, so buttons 272 wide end at 1212, 20 short of the panel's edge. Steps of 52
    // leave 8 between buttons 44 high.
    const float x = kPanelArea.w - 292;
    const float top = kPanelTitleHeight + 8;
    AsRosterCancel(AddActionButton(c, "Back", {x, top, 272, 44}, "Back to roster", [&m] { m.ResetView(); }, style::kMutedInk));
    m.trainButton = AddActionButton(c, "Train", {x, top + 52, 272, 44}, "Train", [&m] { m.TrainPlayer(); }, style::kGo);
    m.resignButton = AddActionButton(c, "Resign", {x, top + 104, 272, 44}, "Re-sign", [&m] { m.ResignPlayer(); },
                                     style::kGo);
    m.editButton = AddActionButton(c, "Edit", {x, top + 156, 272, 44}, "Edit player", [card] { card->EditPlayer(); });
    EditPlayerManager* editor = AddPlayerEditPanel(*card->EditCanvas, {0, 0, kPanelArea.w, kPanelArea.h}, pny);
    m.editor = editor;
    m.edit = editor->Edit;
    // Ignores the player passed in: the editor gets him from SetSelectedPlayer, through SetPlayer.
    card->onEdit = [editor](Player&) { editor->LoadPlayer(); };
    // Asked at call time, so the editor sees the card's present team, not the one at building
    // time.
    editor->viewedTeam = [card] { return card->currentTeam; };
    editor->onClosed = [&m](bool saved) { m.EditorClosed(saved); };
    ButtonCaption(card->tradeButton)->color = kWhite;
}

void AddTrainingViews(engine::Node& canvas, RosterSceneManager& m)
{
    // Parent of both the card and its prompt: hiding it takes both away, while within it the
    // manager shows one or the other.
    m.training = ui::AddGroup(canvas, "training", {0, 0, 1280, 720});
    const engine::Rect box{220, 96, 840, 600};
    TitledPanel panel = AddTitledPanel(*m.training, "trainingCard", box, "Training");
    engine::Node& t = *panel.node;
    m.trainingCard = &t;
    m.posName = ui::AddText(t, "posName", {20, 56, box.w - 40, 40}, "", 28);
    m.posName->bold = true;
    m.posName->wrap = false;
    m.age = ui::AddText(t, "age", {20, 100, 300, 32}, "", style::kBodySize);
    m.batThrow = ui::AddText(t, "batThrow", {330, 100, 300, 32}, "", style::kBodySize);
    m.fv = ui::AddText(t, "fv", {20, 136, 300, 32}, "", style::kBodySize);
    m.contract = ui::AddText(t, "contract", {330, 136, 400, 32}, "", style::kBodySize);
    ui::AddText(t, "bytesCaption", {20, 176, 200, 32}, "Price (Bytes):", style::kBodySize)->color = style::kMutedInk;
    m.bytes = ui::AddText(t, "bytes", {220, 176, 200, 32}, "", style::kBodySize);
    m.bytes->bold = true;
    m.bytes->color = style::kHighlight;
    ui::AddText(t, "choose", {20, 220, box.w - 40, 30}, "Raise one rating by a point, up to its potential:",
                style::kSmallSize)
        ->color = style::kMutedInk;
    for (size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        // Rows start at 258, 320, 382 and 444; the last one's button ends at 490, above Back at
        // 600 - 72 = 528.
        const float y = 258 + static_cast<float>(i) * 62;
        m.attr_text[i] = ui::AddText(t, "attr" + n + "_text", {20, y, 90, 48}, "", style::kBodySize);
        m.attr_text[i]->bold = true;
        m.attrPotFill[i] = ui::AddFillBar(t, "attr" + n + "PotFill", {120, y + 10, 440, 28}, {0.85f, 0.86f, 0.89f, 1},
                                          {0.62f, 0.76f, 0.93f, 1}, 0);
        // Same rectangle as the potential's bar, but with a transparent track, so the potential
        // shows beyond the rating: at 0.6 and 0.8 the rating takes 264 of the 440 and the
        // potential 352.
        m.attrFill[i] = ui::AddFillBar(t, "attr" + n + "Fill", {120, y + 10, 440, 28}, {0, 0, 0, 0}, style::kAction, 0);
        // Copied into the lambda, since the loop's own variables are gone when the button is
        // pressed; it counts from 1, as SetAttributeToIncrement and the node names do.
        const int row = static_cast<int>(i) + 1;
        m.attr[i] = AddActionButton(t, ("attr" + n).c_str(), {590, y + 2, 220, 44}, "Train +1",
                                    [&m, row] { m.SetAttributeToIncrement(row); }, style::kGo);
    }
    AsRosterCancel(AddActionButton(t, "Back", {box.w - 240, box.h - 72, 220, 54}, "Back", [&m] { m.CancelTraining(); },
                             style::kMutedInk));
    const ConfirmPrompt prompt = AddConfirmPrompt(*m.training, "trainingConfirmation", "Training", "Train",
                                           [&m] { m.IncrementAttribute(); }, [&m] { m.CancelTrainingConfirmation(); });
    m.trainingConfirmation = prompt.cover;
    m.trainingConfirmText = prompt.message;
    m.trainingConfirmButton = prompt.confirm;
}

void AddResignPrompt(engine::Node& canvas, RosterSceneManager& m)
{
    // Hangs from the canvas and not from the player card, because ResignPlayer hides the card
    // before showing the prompt, and a prompt inside it would vanish too.
    const ConfirmPrompt prompt = AddConfirmPrompt(canvas, "resignConfirmation", "Re-sign", "Re-sign",
                                           [&m] { m.ConfirmResign(); }, [&m] { m.CancelResign(); });
    m.resignConfirmation = prompt.cover;
    m.resignText = prompt.message;
    m.resignConfirmButton = prompt.confirm;
}

void AddTradeAndTeamEditPlaces(engine::Node& canvas, RosterSceneManager& m)
{
    m.tradeManager = AddTradePanel(canvas, kPanelArea, *m.pny, m);
    // The team editor over the whole screen; a save shows the team's new name.
    m.teamEditor = AddTeamEditor(canvas, *m.pny,
                                 {true, [](Team&) { TeamViewManager::Instance->ShowTeam(); }, [&m] { m.ResetView(); }});
    // ResetView hides the editor through this handle.
    m.editTeamGO = m.teamEditor->panel;
}

}  // namespace pennantry
