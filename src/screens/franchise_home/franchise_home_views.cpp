/*
 * Builds three of the hub's panels, puts a component on each and fills that component's pointers
 * to the league, texts and chips. The functions here only place empty or fixed widgets; the
 * contents are written later by the components' Start, or by the standings' button. Each component
 * is created before its pointers are set, so its Start has to run after the building function is
 * done. Table cells come back as one flat list, row by row, and the loops that hand them out
 * depend on the number of columns.
 */
#include "screens/franchise_home/franchise_home_views.h"

#include <string>

#include "art/ui_sprites.h"
#include "engine/ui/widgets.h"
#include "league/core/pennantry.h"
#include "screens/common/matchup_side.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/table.h"
#include "screens/franchise_home/load_div_standings.h"
#include "screens/franchise_home/load_playoff_bracket.h"
#include "screens/franchise_home/load_upcoming_games.h"
#include "screens/franchise_home/matchup_panel.h"

namespace pennantry {
namespace ui = engine::ui;
namespace {

// The colour chip a table put before `cell`.
engine::Image* Chip(engine::Node& table, const engine::Text& cell)
{
    // The chip is found by name, the cell's own name plus "Chip": for the cell team1 that is
    // team1Chip. Renaming a cell after the table is built would break the lookup.
    return table.Require(cell.node().name() + "Chip").GetComponent<engine::Image>();
}

}  // namespace

// Returns the component rather than the panel; the caller reaches the panel through its node().
LoadUpcomingGames* AddUpcomingGames(engine::Node& canvas, engine::Rect rect, Pennantry& pny)
{
    TitledPanel panel = AddTitledPanel(canvas, "Schedule", rect, "Upcoming games");
    const float w = rect.w - 32;
    // The shares add up to 1, so the columns fill the inner width exactly. Opponent has the extra
    // flag and is also the column whose cells are asked for a chip below.
    const std::vector<TableColumn> columns = {{"Day", w * 0.16f, engine::TextAlign::Center},
                                              {"Opponent", w * 0.34f, engine::TextAlign::Left, true},
                                              {"Record", w * 0.25f, engine::TextAlign::Center},
                                              {"Run diff", w * 0.25f, engine::TextAlign::Center}};
    // Indexed by column. The first entry is never read, because column 0 takes the "d" name
    // instead: row 0 gives d1, team1, team1Record and team1Ovr.
    static constexpr const char* kSuffix[] = {"", "", "Record", "Ovr"};
    const auto cells = AddTable(*panel.node, "Games", {16, kPanelTitleHeight, w, rect.h - kPanelTitleHeight - 14},
                                columns, LoadUpcomingGames::kRows, [](int r, int c) {
                                    const std::string n = std::to_string(r + 1);
                                    return c == 0 ? "d" + n : "team" + n + kSuffix[c];
                                });
    auto* games = panel.node->AddComponent<LoadUpcomingGames>();
    // Shares the table's rectangle, since Start shows either the table or this note.
    games->noGames = &ui::AddText(*panel.node, "NoGames", {16, kPanelTitleHeight, w, rect.h - kPanelTitleHeight - 14},
                                  "No games until the next season begins.", style::kBodySize, engine::TextAlign::Center)
                          ->node();
    games->noGames->SetActive(false);
    games->pny = &pny;
    games->franchiseManager = &pny.franchiseManager;
    engine::Node& table = panel.node->Require("Games");
    games->games = &table;
    // Four cells to a row, so row index 2 takes cells 8 to 11. A change to the columns has to
    // change this stride and the order of Row's fields with it.
    for (size_t r = 0; r < games->rows.size(); ++r) {
        games->rows[r] = {cells[r * 4], cells[r * 4 + 1], cells[r * 4 + 2], cells[r * 4 + 3],
                          Chip(table, *cells[r * 4 + 1])};
    }
    return games;
}

// Splits the inner width into 40, 20 and 40 percent: a 788-wide rectangle leaves 756, so two sides
// of 302.4 and a middle of 151.2 for the "vs" or "@" mark.
engine::Node* AddMatchupPanel(engine::Node& canvas, engine::Rect rect, Pennantry& pny)
{
    TitledPanel panel = AddTitledPanel(canvas, "Matchup", rect, "Next game");
    auto* matchup = panel.node->AddComponent<MatchupPanel>();
    matchup->pny = &pny;
    const float sideW = (rect.w - 32) * 0.4f;
    const engine::Rect sides{16, kPanelTitleHeight + 8, rect.w - 32, rect.h - kPanelTitleHeight - 20};
    matchup->user = AddMatchupSide(*panel.node, "User", {sides.x, sides.y, sideW, sides.h}, false);
    matchup->opponent =
        AddMatchupSide(*panel.node, "Opponent", {sides.x + sides.w - sideW, sides.y, sideW, sides.h}, true);
    matchup->where = ui::AddText(*panel.node, "Where", {sides.x + sideW, sides.y, sides.w - 2 * sideW, 60}, "",
                                 style::kPageTitleSize, engine::TextAlign::Center);
    matchup->where->bold = true;
    matchup->where->color = style::kMutedInk;
    // Spans both sides and the middle, because it stands in for all three when there is no game.
    matchup->noGame = &ui::AddText(*panel.node, "NoGame", sides, "No game of yours today.", style::kBodySize,
                                   engine::TextAlign::Center)
                           ->node();
    // Starts hidden, as it shares its rectangle with the Schedule panel, which is the one left
    // active.
    panel.node->SetActive(false);
    return panel.node;
}

loadDivStandings* AddDivisionStandings(engine::Node& canvas, engine::Rect rect, Pennantry& pny)
{
    TitledPanel panel = AddTitledPanel(canvas, "Standings", rect, "");
    // The panel's title doubles as the division's name: it is created empty, renamed to match the
    // path in franchise_home, and written by Draw.
    panel.title->node().SetName("divisionText");
    // Created before the button, whose handler keeps a copy of this pointer.
    auto* standings = panel.node->AddComponent<loadDivStandings>();
    engine::Button* next = ui::AddButton(*panel.node, "nextDivision", {rect.w - 126, 8, 110, 38}, "Next",
                                         [standings] { standings->SwapDivisionStandings(); }, art::ButtonSprite(),
                                         style::kAction);
    ButtonCaption(next)->fontSize = style::kBodySize;
    const float w = rect.w - 32;
    const std::vector<TableColumn> columns = {{"Team", w * 0.3f, engine::TextAlign::Left, true},
                                              {"W", w * 0.16f, engine::TextAlign::Center},
                                              {"L", w * 0.16f, engine::TextAlign::Center},
                                              {"GB", w * 0.18f, engine::TextAlign::Center},
                                              {"Diff", w * 0.2f, engine::TextAlign::Center}};
    // The empty first suffix makes the team cell plain team1, beside team1W, team1L, team1GB and
    // team1Diff.
    static constexpr const char* kSuffix[] = {"", "W", "L", "GB", "Diff"};
    const auto cells = AddTable(*panel.node, "Table", {16, kPanelTitleHeight + 4, w, rect.h - kPanelTitleHeight - 16},
                                columns, loadDivStandings::kRows,
                                [](int r, int c) { return "team" + std::to_string(r + 1) + kSuffix[c]; });
    standings->pny = &pny;
    standings->divisionText = panel.title;
    engine::Node& table = panel.node->Require("Table");
    // Five cells to a row here, so row index 1 takes cells 5 to 9. The chip belongs to the first
    // cell, the team's code.
    for (size_t r = 0; r < standings->rows.size(); ++r) {
        standings->rows[r] = {cells[r * 5],     cells[r * 5 + 1], cells[r * 5 + 2],
                              cells[r * 5 + 3], cells[r * 5 + 4], Chip(table, *cells[r * 5])};
    }
    return standings;
}

}  // namespace pennantry
