/*
 * Lays out the league summary page and connects it to a LeagueSummaryManager. The builder gives
 * that component its league pointers, then the tab buttons, and the three tab helpers each create
 * a full-page group and store its labels in the component's fields. The labels are made empty
 * here, and the manager writes their texts when it starts. Without a user team the page is only a
 * title, an error line and the way back. Node names have to match both the paths in the header and
 * the children the manager looks up.
 */
#include "screens/league_summary/league_summary_scene.h"

#include <string>

#include "art/ui_sprites.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "flow/game_session.h"
#include "flow/scene_names.h"
#include "league/core/pennantry.h"
#include "screens/common/common_widgets.h"
#include "screens/common/focus_save.h"
#include "screens/common/nav_button.h"
#include "screens/common/panels.h"
#include "screens/common/screen_style.h"
#include "screens/common/tab_strip.h"
#include "screens/common/tutorial_panels.h"
#include "screens/common/tutorial_texts.h"
#include "screens/league_summary/league_summary_manager.h"

namespace pennantry {
namespace {
namespace ui = engine::ui;

// Below the title and the tabs, the tab's panels fill the page.
constexpr float kTop = 156;
// The panels end at 156 + 520 = 676, just above the version line at 684.
constexpr float kHeight = 520;
// A season holds 20 regular-season games and at most three post-season ones.
constexpr int kResultLabels = 24;

// Makes an empty one-line label for the manager to fill. Wrapping is off, so a long text does not
// break into a second line over the row below.
engine::Text* Line(engine::Node& parent, const char* name, engine::Rect rect, int size = style::kBodySize)
{
    engine::Text* t = ui::AddText(parent, name, rect, "", size);
    t->wrap = false;
    return t;
}

void AddSeasonTab(engine::Node& canvas, LeagueSummaryManager& summary)
{
    // The group starts at the page's origin, so the rectangles inside it read as page positions,
    // and switching this one node hides or shows the whole tab.
    engine::Node* tab = ui::AddGroup(canvas, "seasonGO", {0, 0, 1280, 720});
    summary.seasonGO = tab;
    TitledPanel season = AddTitledPanel(*tab, "Season", {24, kTop, 420, kHeight}, "Season");
    engine::Node& s = *season.node;
    summary.team = Line(s, "team", {20, 56, 380, 40}, style::kPanelTitleSize + 4);
    summary.team->bold = true;
    summary.year = Line(s, "year", {20, 96, 380, 30});
    summary.year->color = style::kMutedInk;
    summary.record = Line(s, "record", {20, 130, 380, 56}, 44);
    summary.record->bold = true;
    // Each entry pairs a field of the manager, as a pointer to member, with its node name, so one
    // loop can both create the label and store it where DrawSeason expects it.
    struct Row {
        engine::Text* LeagueSummaryManager::*field;
        const char* name;
    };
    const Row rows[] = {{&LeagueSummaryManager::rundiff, "rundiff"},
                        {&LeagueSummaryManager::runsScored, "runsScored"},
                        {&LeagueSummaryManager::runsAllowed, "runsAllowed"},
                        {&LeagueSummaryManager::bytesEarned, "bytesEarned"},
                        {&LeagueSummaryManager::bytesSpent, "bytesSpent"},
                        {&LeagueSummaryManager::bytesPurchased, "bytesPurchased"}};
    // The six rows start at 200, 244, 288, then 352, 396 and 440. The wider step belongs to index
    // 3, so a line added or moved above it has to move that index too.
    float y = 200;
    for (size_t i = 0; i < std::size(rows); ++i) {
        // The Bytes lines stand apart from the runs.
        y += i == 3 ? 20 : 0;
        summary.*rows[i].field = Line(s, rows[i].name, {20, y, 380, 40});
        y += 44;
    }
    TitledPanel results = AddTitledPanel(*tab, "Results", {460, kTop, 796, kHeight}, "Game results");
    // 3 columns of 8 rows make 24 cells, one for each of kResultLabels; the three numbers have to
    // change together.
    const engine::Grid grid{{20, kPanelTitleHeight + 4, 756, kHeight - kPanelTitleHeight - 20}, 3, 8, {12, 0}, {}};
    // Labels are stored in the order of the results, because DrawSeason pairs the two by index.
    // Index 9 lands in row 1 of column 1 and is named gameResult10, as names count from 1.
    for (int i = 0; i < kResultLabels; ++i) {
        // Down the columns, as a season reads.
        summary.gameResults.push_back(
            Line(*results.node, ("gameResult" + std::to_string(i + 1)).c_str(), grid.Cell(i % 8, i / 8)));
    }
}

void AddManagerTab(engine::Node& canvas, LeagueSummaryManager& summary)
{
    engine::Node* tab = ui::AddGroup(canvas, "managerGO", {0, 0, 1280, 720});
    summary.managerGO = tab;
    TitledPanel panel = AddTitledPanel(*tab, "Manager", {24, kTop, 1232, kHeight}, "Manager");
    // The panel's own title doubles as the manager's name. It is renamed so that its path matches
    // the other labels of this tab, and DrawManager replaces the text given above.
    panel.title->node().SetName("managerName");
    summary.managerName = panel.title;
    struct Cell {
        engine::Text* LeagueSummaryManager::*field;
        const char* name;
    };
    // The record on the left, the batting on the right.
    const Cell cells[] = {
        {&LeagueSummaryManager::managerSeasons, "managerSeasons"},
        {&LeagueSummaryManager::managerRecord, "managerRecord"},
        {&LeagueSummaryManager::managerWinPercentage, "managerWinPercentage"},
        {&LeagueSummaryManager::managerDif, "managerDif"},
        {&LeagueSummaryManager::managerGP, "managerGP"},
        {&LeagueSummaryManager::managerGS, "managerGS"},
        {&LeagueSummaryManager::managerPlayoffs, "managerPlayoffs"},
        {&LeagueSummaryManager::managerChampionships, "managerChampionships"},
        {&LeagueSummaryManager::managerHits, "managerHits"},
        {&LeagueSummaryManager::managerHrs, "managerHrs"},
        {&LeagueSummaryManager::managerSB, "managerSB"},
        {&LeagueSummaryManager::managerAvg, "managerAvg"},
        {&LeagueSummaryManager::managerObp, "managerObp"},
        {&LeagueSummaryManager::managerSlg, "managerSlg"},
    };
    const engine::Grid grid{{40, kPanelTitleHeight + 12, 1152, kHeight - kPanelTitleHeight - 40}, 2, 8, {40, 0}, {}};
    for (size_t i = 0; i < std::size(cells); ++i) {
        // The split goes by position in the table: the first 8 entries fill the left column, and
        // index 8, managerHits, starts the right one at row 0. An entry added to the record half
        // would push its last one over to the batting side.
        const int row = static_cast<int>(i < 8 ? i : i - 8);
        summary.*cells[i].field = Line(*panel.node, cells[i].name, grid.Cell(row, i < 8 ? 0 : 1), 26);
    }
}

void AddAchievementsTab(engine::Node& canvas, LeagueSummaryManager& summary, size_t titles)
{
    engine::Node* tab = ui::AddGroup(canvas, "achievementsGO", {0, 0, 1280, 720});
    summary.achievementsGO = tab;
    TitledPanel panel = AddTitledPanel(*tab, "Achievements", {24, kTop, 1232, kHeight}, "Achievements");
    // 4 columns of 13 rows hold 52 milestones. Filling runs down each column, so index 14 goes to
    // row 1 of column 1.
    const int rows = 13;
    const engine::Grid grid{{20, kPanelTitleHeight, 1192, kHeight - kPanelTitleHeight - 12}, 4, rows, {12, 0}, {}};
    // Set before the loop, since each row's image starts out with the unchecked sprite.
    summary.isChecked = art::CheckedSprite();
    summary.isUnchecked = art::UncheckedSprite();
    for (size_t i = 0; i < titles; ++i) {
        const engine::Rect cell = grid.Cell(static_cast<int>(i) % rows, static_cast<int>(i) / rows);
        engine::Node* row = ui::AddGroup(*panel.node, "achievement" + std::to_string(i + 1), cell);
        // DrawAchievements finds this child and the next by the names Image and Text. The check is
        // 26 square and centred in the cell's height, and it is no raycast target, so it does not
        // catch the pointer.
        ui::AddImage(*row, "Image", {0, (cell.h - 26) / 2, 26, 26}, {1, 1, 1, 1}, summary.isUnchecked)
            ->raycastTarget = false;
        ui::AddText(*row, "Text", {34, 0, cell.w - 34, cell.h}, "", style::kSmallSize)->wrap = false;
        summary.achievementsList.push_back(row);
    }
}

}  // namespace

void BuildLeagueSummaryScene(engine::Scene& scene, GameSession& session)
{
    engine::Node& canvas = AddScreenCanvas(scene);
    Pennantry& pny = session.league();
    // Title and back button come before the league check, so that the error page has a way out as
    // well.
    ui::AddText(canvas, "Title", {24, 14, 1000, 50}, "League summary", style::kPageTitleSize)->bold = true;
    AddNavButton(canvas, "Back", {1096, 20, 160, 52}, "Hub", scenes::kFranchiseHome);
    // Leaving before the manager exists matters: its DrawSeason follows the user team pointer
    // without a check.
    if (pny.userTeam == nullptr) {
        ui::AddText(canvas, "Error", {24, 90, 1232, 60}, "No league is loaded: open a save first.", style::kBodySize);
        return;
    }
    auto* summary = canvas.AddComponent<LeagueSummaryManager>();
    summary->achievements = &pny.achievements;
    summary->GM = &pny.GM;
    summary->gSettings = &pny.globalSettings;
    summary->pny = &pny;
    summary->schedule = &pny.schedule;
    summary->franchise = &pny.franchiseManager;
    summary->bytes = &pny.bytes;
    using Summary = LeagueSummaryManager;
    // Makes one click handler per tab. The inner lambda copies both the pointer and the number, so
    // it stays valid after this function has returned.
    const auto tab = [summary](int i) { return [summary, i] { summary->ChangeTab(i); }; };
    const auto tabs = AddTabStrip(canvas, "Tabs", {24, 88, 660, 52},
                                  {{"seasonButton", "Season", tab(Summary::kSeasonTab)},
                                   {"managerButton", "Manager", tab(Summary::kManagerTab)},
                                   {"achievementsButton", "Achievements", tab(Summary::kAchievementsTab)}});
    // The indexes follow the order of the list above, which differs from the numbering of the tab
    // constants.
    summary->seasonButton = tabs[0];
    summary->managerButton = tabs[1];
    summary->achievementsButton = tabs[2];
    AddSeasonTab(canvas, *summary);
    AddManagerTab(canvas, *summary);
    // The row count comes from the milestone titles, so the tab has a row for each without a count
    // kept here.
    AddAchievementsTab(canvas, *summary, Achievements::Titles().size());
    summary->versionString = ui::AddText(canvas, "versionString", {24, 684, 1232, 28}, "", style::kSmallSize,
                                         engine::TextAlign::Right);
    summary->versionString->color = style::kMutedInk;
    // Over the empty right-hand side of the results.
    AddHelpList(canvas, {700, 420, 540, 250}, pny.globalSettings, tutorial_texts::kLeagueSummary);
    AddMenuMusic(scene, pny.settings);
    AddFocusSave(scene, session, true);
}

}  // namespace pennantry
