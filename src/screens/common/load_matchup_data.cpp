/*
 * Builds a two-row table comparing the user's team with its opponent, and fills it from the
 * matchup preview. AddMatchupPreview creates the panel, the table and the "no game" note, and
 * stores each label in its field. When the component starts, LoadMatchup refreshes the league's
 * ratings, reads the preview and writes both rows, or blanks them if there is no game. LoadMatchup
 * can be called again to redraw, but needs `pny` and all the labels to be set.
 */
#include "screens/common/load_matchup_data.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/ui/widgets.h"
#include "league/core/pennantry.h"
#include "league/team/team.h"
#include "league/views/matchup_preview_view.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/table.h"

namespace pennantry {
namespace ui = engine::ui;

namespace {

// The starter's season figures are not kept by the preview: a starter shows
// an empty record, as every probable starter of the game always has.
constexpr const char* kRecord = "0-0";
constexpr const char* kEra = "0.00";
constexpr const char* kCount = "0";

// One row's labels, pointing at texts the scene holds. LoadMatchup fills this by position, so the
// order of the fields must match the lists for `mine` and `theirs`.
struct SideLabels {
    engine::Text* team;
    engine::Text* off;
    engine::Text* def;
    engine::Text* pit;
    engine::Text* starter;
    engine::Text* record;
    engine::Text* era;
    engine::Text* k;
    engine::Text* bb;
};

// A null `side` clears the whole row, so a redraw on a day without a game leaves no text from an
// earlier matchup.
void Fill(const SideLabels& row, const MatchupPreviewSide* side)
{
    row.team->text = side != nullptr ? side->name : "";
    row.off->text = side != nullptr ? side->offenseRank : "";
    row.def->text = side != nullptr ? side->defenseRank : "";
    row.pit->text = side != nullptr ? side->pitchingRank : "";
    row.starter->text = side != nullptr ? side->starter : "";
    row.record->text = side != nullptr ? kRecord : "";
    row.era->text = side != nullptr ? kEra : "";
    row.k->text = side != nullptr ? kCount : "";
    row.bb->text = side != nullptr ? kCount : "";
}

}  // namespace

void LoadMatchupData::LoadMatchup()
{
    // The teams' overall ratings and their rankings are kept up to date only
    // where a screen asks: brought up to date here, so the ranks are today's.
    for (Team* team : pny->teams) {
        team->GetTeamOverallStats();
    }
    pny->sortTeamOverall();
    const std::optional<MatchupPreview> preview = ReadMatchupPreview(*pny);
    const SideLabels mine{myTeamName, myOff, myDef, myPit, pName, pRecord, pEra, pK, pBB};
    const SideLabels theirs{oppTeamName, oppOff, oppDef, oppPit, oppName, oppRecord, oppEra, oppK, oppBB};
    // The pointers lead into the local `preview`, which lives until the end of this method; Fill
    // copies the strings and keeps no pointer.
    Fill(mine, preview ? &preview->user : nullptr);
    Fill(theirs, preview ? &preview->opponent : nullptr);
    // Table and note get opposite states, so exactly one of them is active after each load.
    table->SetActive(preview.has_value());
    noGame->node().SetActive(!preview.has_value());
}

LoadMatchupData* AddMatchupPreview(engine::Node& parent, std::string name, engine::Rect rect, Pennantry& pny,
                                   std::string title)
{
    TitledPanel panel = AddTitledPanel(parent, std::move(name), rect, std::move(title));
    auto* preview = panel.node->AddComponent<LoadMatchupData>();
    preview->pny = &pny;

    // Leaves a margin of 16 on both sides of the table.
    const float w = rect.w - 32;
    using Align = engine::TextAlign;
    // The column shares add up to 1, so widening one means narrowing another. With `w` at 600,
    // Team is 132 wide, Off 54 and K 45.
    const std::vector<TableColumn> columns = {
        {"Team", w * 0.22f},          {"Off", w * 0.09f, Align::Center}, {"Def", w * 0.09f, Align::Center},
        {"Pit", w * 0.09f, Align::Center}, {"Starter", w * 0.19f},        {"W-L", w * 0.08f, Align::Center},
        {"ERA", w * 0.09f, Align::Center}, {"K", w * 0.075f, Align::Center}, {"BB", w * 0.075f, Align::Center}};
    // The names follow the order of `columns`, and the assignments below follow it too; a column
    // moved in one place must move in all. Being static, the array can be read by the lambda
    // without a capture.
    static constexpr const char* kNames[2][9] = {
        {"myTeamName", "myOff", "myDef", "myPit", "pName", "pRecord", "pEra", "pK", "pBB"},
        {"oppTeamName", "oppOff", "oppDef", "oppPit", "oppName", "oppRecord", "oppEra", "oppK", "oppBB"}};
    // Takes the room left under the title less 12, but never more than 140, so a tall panel does
    // not stretch the two rows.
    const float tableH = std::min(rect.h - kPanelTitleHeight - 12, 140.0f);
    const auto cells = AddTable(*panel.node, "Table", {16, kPanelTitleHeight, w, tableH}, columns, 2,
                                [](int r, int c) { return std::string(kNames[r][c]); });
    preview->table = &panel.node->Require("Table");
    // The cells come row by row, nine to a row: 0 to 8 are the user's team, 9 to 17 the opponent.
    // `oppEra`, for example, is cell 9 + 6 = 15.
    engine::Text* const* mine = &cells[0];
    engine::Text* const* theirs = &cells[9];
    preview->myTeamName = mine[0];
    preview->myOff = mine[1];
    preview->myDef = mine[2];
    preview->myPit = mine[3];
    preview->pName = mine[4];
    preview->pRecord = mine[5];
    preview->pEra = mine[6];
    preview->pK = mine[7];
    preview->pBB = mine[8];
    preview->oppTeamName = theirs[0];
    preview->oppOff = theirs[1];
    preview->oppDef = theirs[2];
    preview->oppPit = theirs[3];
    preview->oppName = theirs[4];
    preview->oppRecord = theirs[5];
    preview->oppEra = theirs[6];
    preview->oppK = theirs[7];
    preview->oppBB = theirs[8];
    preview->noGame = ui::AddText(*panel.node, "noGame", {20, kPanelTitleHeight, rect.w - 40, 40},
                                  "No game today.", style::kBodySize);
    preview->noGame->color = style::kMutedInk;
    // Hidden until LoadMatchup knows whether there is a game.
    preview->noGame->node().SetActive(false);
    return preview;
}

}  // namespace pennantry
