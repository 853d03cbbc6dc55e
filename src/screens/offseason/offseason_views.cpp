/*
 * Builds the widget trees of the offseason's panels and stores pointers to them in the manager,
 * which later fills and switches them. Most positions are worked out from the two panel
 * rectangles, so a change there moves the contents along. The buttons call back through a captured
 * reference to the manager, which must therefore live as long as they do. Both player lists use
 * one card grid, whose card numbers become the indexes the manager's handlers receive.
 */
#include "screens/offseason/offseason_views.h"

#include <string>

#include "engine/scene/app.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "league/core/pennantry.h"
#include "screens/common/cards/card_layout.h"
#include "screens/common/cards/load_player_card.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/team_badge.h"
#include "screens/offseason/load_offseason_players.h"
#include "screens/offseason/offseason_scene_manager.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

// Every step's panel stands here, above Continue; the player card takes the
// whole page under the header.
constexpr engine::Rect kPanel{24, 96, 1232, 488};
// Ends at y 704, where the step panels end at 584, so it reaches over the place of Continue; the
// manager hides that button while the card is open.
constexpr engine::Rect kCardPanel{24, 96, 1232, 608};
constexpr int kColumns = 5;
constexpr float kGap = 12;

engine::Text* AddEmptyLine(engine::Node& panel, const char* text)
{
    engine::Text* line = ui::AddText(panel, "empty", {40, 200, kPanel.w - 80, 60}, text, style::kBodySize,
                                     engine::TextAlign::Center);
    line->color = style::kMutedInk;
    return line;
}

// The list's cards in rows of five under the panel's title, each tap passing its number.
template <class OnTap>
void AddCardGrid(engine::Node& panel, LoadOffseasonPlayers& list, OnTap onTap)
{
    const engine::Rect grid{16, kPanelTitleHeight + 8, kPanel.w - 32, kPanel.h - kPanelTitleHeight - 24};
    engine::Node* cards = ui::AddGroup(panel, "Cards", grid);
    // Rounds up, so a last row that is not full still gets its height: eleven cards would give (11
    // + 4) / 5 = 3 rows.
    const int rows = (LoadOffseasonPlayers::kCards + kColumns - 1) / kColumns;
    // Gaps lie between the cards only, one fewer than the columns: (1200 - 4 * 12) / 5 = 230.4
    // wide.
    const float w = (grid.w - (kColumns - 1) * kGap) / kColumns;
    const float h = (grid.h - static_cast<float>(rows - 1) * kGap) / static_cast<float>(rows);
    for (int k = 0; k < LoadOffseasonPlayers::kCards; ++k) {
        // The remainder gives the column and the quotient the row: card 7 stands in column 2 of
        // row 1, at x 2 * 242.4 = 484.8.
        const engine::Rect r{static_cast<float>(k % kColumns) * (w + kGap),
                             static_cast<float>(k / kColumns) * (h + kGap), w, h};
        // The number is captured by value, because a reference to the counter would not outlive
        // the loop.
        engine::Node* card = AddPlayerCard(*cards, "Card" + std::to_string(k), r, {}, [onTap, k] { onTap(k); });
        // Shown so that its parts wake with the scene; the list hides the cards it does not fill.
        card->SetActive(true);
        list.Cards[static_cast<size_t>(k)] = card;
    }
}

void AddAwardColumn(engine::Node& panel, float x, float w, const std::string& league,
                    std::array<engine::Text*, 4>& names, std::array<TeamBadge*, 4>& teams, const char* prefix)
{
    // The order fixes what each array index means, and WriteAwardTexts fills by the same index, so
    // it must match the order of the rows. The prefix keeps the ids of the two columns apart, as
    // in evrMVP and wvrMVP.
    static constexpr const char* kAwards[] = {"ROTY", "HOTY", "POTY", "MVP"};
    static constexpr const char* kCaptions[] = {"Rookie of the year", "Hitter of the year", "Pitcher of the year",
                                                "Most valuable player"};
    engine::Text* head = ui::AddText(panel, std::string(prefix) + "League", {x, kPanelTitleHeight + 8, w, 36}, league,
                                     style::kPanelTitleSize);
    head->bold = true;
    head->color = style::kHighlight;
    for (size_t i = 0; i < 4; ++i) {
        // A step of 92 is the band's 80 and a gap of 12; the fourth band starts 56 + 276 = 332
        // below the title.
        const float y = kPanelTitleHeight + 56 + static_cast<float>(i) * 92;
        const std::string id = std::string(prefix) + kAwards[i];
        // The band is a backdrop and must not catch the pointer.
        ui::AddImage(panel, id + "Band", {x, y, w, 80}, style::kBand)->raycastTarget = false;
        teams[i] = AddTeamBadge(panel, id + "Team", {x + 12, y + 12, 84, 56}, 22);
        engine::Text* caption = ui::AddText(panel, id + "Caption", {x + 112, y + 8, w - 124, 26}, kCaptions[i],
                                            style::kSmallSize);
        caption->color = style::kMutedInk;
        names[i] = ui::AddText(panel, id, {x + 112, y + 34, w - 124, 38}, "", 26);
        names[i]->bold = true;
        names[i]->wrap = false;
    }
}

}  // namespace

void AddChampionPanel(engine::Node& canvas, OffseasonSceneManager& m)
{
    TitledPanel panel = AddTitledPanel(canvas, "playoffGO", kPanel, "Champion");
    m.playoffGO = panel.node;
    m.championBadge = AddTeamBadge(*panel.node, "championBadge", {kPanel.w / 2 - 160, 96, 320, 170}, 72);
    m.championshipText = ui::AddText(*panel.node, "championshipText", {80, 300, kPanel.w - 160, 120}, "",
                                     style::kPageTitleSize, engine::TextAlign::Center);
    m.championshipText->bold = true;
}

void AddAwardsPanel(engine::Node& canvas, Pennantry& pny, OffseasonSceneManager& m)
{
    TitledPanel panel = AddTitledPanel(canvas, "awardsGO", kPanel, "Season awards");
    m.awardsGO = panel.node;
    // Two columns and three margins of 20: (1232 - 60) / 2 = 586. The second starts at 626 and
    // ends at 1212, which leaves the last margin.
    const float w = (kPanel.w - 3 * 20) / 2;
    AddAwardColumn(*panel.node, 20, w, pny.EVR.league_name, m.evrAwards, m.evrTeams, "evr");
    AddAwardColumn(*panel.node, 40 + w, w, pny.WVR.league_name, m.wvrAwards, m.wvrTeams, "wvr");
}

void AddRetiringPanel(engine::Node& canvas, Pennantry& pny, OffseasonSceneManager& m)
{
    TitledPanel panel = AddTitledPanel(canvas, "retireGO", kPanel, "Retiring players");
    m.retireGO = panel.node;
    // The component sits on the panel itself and must exist before the grid, which stores each
    // card in it.
    auto* list = panel.node->AddComponent<LoadOffseasonPlayers>(pny, LoadOffseasonPlayers::Which::retiring);
    m.loadRetiringPlayers = list;
    AddCardGrid(*panel.node, *list, [&m](int k) { m.RetiringPlayerCardSelected(k); });
    list->empty = AddEmptyLine(*panel.node, "None of your players retires this year.");
}

void AddFreeAgentPanel(engine::Node& canvas, Pennantry& pny, OffseasonSceneManager& m)
{
    TitledPanel panel = AddTitledPanel(canvas, "freeAgentGO", kPanel, "Your pending free agents");
    m.freeAgentGO = panel.node;
    engine::Text* caption = ui::AddText(*panel.node, "payrollCaption", {kPanel.w - 500, 10, 200, 32}, "Payroll",
                                        style::kBodySize, engine::TextAlign::Right);
    caption->color = style::kMutedInk;
    m.payroll = ui::AddText(*panel.node, "payroll", {kPanel.w - 290, 8, 270, 36}, "", style::kPanelTitleSize,
                            engine::TextAlign::Right);
    m.payroll->bold = true;
    auto* list = panel.node->AddComponent<LoadOffseasonPlayers>(pny, LoadOffseasonPlayers::Which::pending);
    m.loadPendingFA = list;
    AddCardGrid(*panel.node, *list, [&m](int k) { m.PendingFaPlayerCardSelected(k); });
    list->empty = AddEmptyLine(*panel.node, "No contract of your players ran out this year.");
}

void AddPlayerCardAndPrompt(engine::Node& canvas, Pennantry& pny, OffseasonSceneManager& m)
{
    LoadPlayerCard* card = AddPlayerCardPanel(canvas, "cardGo", kCardPanel, pny, nullptr);
    m.loadPlayerCard = card;
    m.cardGo = card->playerCardCanvas;
    // Shown so that its parts wake with the scene; it is put away with the panels.
    m.cardGo->SetActive(true);
    // The buttons go on Card, while cardGo, the node the manager switches, is playerCardCanvas.
    engine::Node& c = *card->Card;
    const float x = kCardPanel.w - 292;
    const float top = kPanelTitleHeight + 8;
    engine::Button* back =
        AddActionButton(c, "Back", {x, top, 272, 44}, "Back to the list", [&m] { m.BackFromPlayerCard(); },
                        style::kMutedInk);
    canvas.app().system<engine::UiSystem>().AddCancelButton(back);
    m.resignButton = AddActionButton(c, "Resign", {x, top + 52, 272, 44}, "Re-sign", [&m] { m.ResignPlayer(); },
                                     style::kGo);

    // Hung on the canvas rather than on a step's panel, so ShowOnly leaves it alone and it can
    // stand over the list. The confirm button is kept because ResignPlayer disables it when the
    // player is not affordable.
    const ConfirmPrompt prompt = AddConfirmPrompt(canvas, "resignGo", "Re-sign", "Re-sign",
                                                  [&m] { m.ConfirmResign(); }, [&m] { m.CancelResign(); });
    m.resignGo = prompt.cover;
    m.resignText = prompt.message;
    m.resignConfirm = prompt.confirm;
}

}  // namespace pennantry
