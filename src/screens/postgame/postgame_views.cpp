/*
 * Makes the pieces of the post-game screen that need more than a plain widget call: the line-score
 * boards, the result and achievement rows, and the level-up card. The boards and result rows come
 * back as structs of label pointers to be filled later, an achievement row is complete once made,
 * and the card writes its pointers straight into the manager. Node names are put together from the
 * inning count, the row index or the rating number, and have to agree with the paths in
 * postgame_scene.h. Positions are relative to the parent node.
 */
#include "screens/postgame/postgame_views.h"

#include <vector>

#include "art/ui_sprites.h"
#include "engine/ui/widgets.h"
#include "screens/common/panels.h"
#include "screens/common/player_display.h"
#include "screens/common/screen_style.h"
#include "screens/common/table.h"
#include "screens/postgame/post_game_manager.h"

namespace pennantry {
namespace ui = engine::ui;

namespace {

// Serves as the back of the experience bars and of the potential bars on the level-up card.
constexpr engine::Color kXpBack{0.82f, 0.83f, 0.86f, 1};
constexpr engine::Color kXpFill{0.35f, 0.7f, 0.35f, 1};
constexpr engine::Color kRatingFill{0.25f, 0.55f, 0.85f, 1};
// A paler blue than the rating fill, so the room left to grow reads apart from the rating drawn in
// the same place.
constexpr engine::Color kPotentialFill{0.72f, 0.82f, 0.94f, 1};
constexpr int kBoardFont = 26;

}  // namespace

// Builds the column list first, then names and collects the cells by column number. Those numbers
// all rest on one order: the team at 0, the innings from 1, then R, H, E and the derby. A column
// added or moved must be followed in nameOf and in the loop that fills the labels.
LineScoreBoard AddLineScoreBoard(engine::Node& parent, engine::Rect rect, int innings)
{
    // Every cell name carries the inning count, which keeps the labels of the two boards apart.
    const std::string n = std::to_string(innings);
    // The team, each inning, R, H, E and the derby share the width.
    const float teamW = innings == 6 ? 160 : 120;
    const float totalsW = innings == 6 ? 70 : 56;
    const float derbyW = 86;
    // The innings share what the fixed columns leave. On a board 824 wide, nine innings get (824 -
    // 120 - 168 - 86) / 9 = 50 each, and six get (824 - 160 - 210 - 86) / 6, about 61.3.
    const float inningW = (rect.w - teamW - 3 * totalsW - derbyW) / static_cast<float>(innings);
    using Align = engine::TextAlign;
    std::vector<TableColumn> columns = {{"", teamW}};
    for (int i = 1; i <= innings; ++i) {
        columns.push_back({std::to_string(i), inningW, Align::Center});
    }
    for (const char* total : {"R", "H", "E"}) {
        columns.push_back({total, totalsW, Align::Center});
    }
    columns.push_back({"Derby", derbyW, Align::Center});
    // The derby column: innings + 4, so 10 on the short board and 13 on the long one.
    const int last = static_cast<int>(columns.size()) - 1;
    // Visitors on top, as a line score reads.
    const auto nameOf = [&n, innings, last](int r, int c) {
        const std::string side = r == 0 ? "away" : "home";
        const std::string Side = r == 0 ? "Away" : "Home";
        if (c == 0) {
            return side + "Team" + n;
        }
        if (c <= innings) {
            return Side + "_Inn" + n + "_runs" + std::to_string(c);
        }
        // Has to be tested before the totals, since the derby column would otherwise index one
        // past the end of kTotals.
        if (c == last) {
            return side + "HrDerby" + n;
        }
        static constexpr const char* kTotals[] = {"Runs", "Hits", "Errors"};
        // Turns the column into 0, 1 or 2. With nine innings, column 11 gives 11 - 9 - 1 = 1, so
        // the home cell is named homeHits9.
        return side + kTotals[c - innings - 1] + n;
    };
    const auto cells = AddTable(parent, "boxscore" + n, rect, columns, 2, nameOf, kBoardFont);
    LineScoreBoard board;
    board.node = &parent.Require("boxscore" + n);
    for (int r = 0; r < 2; ++r) {
        LineScoreLabels& side = r == 0 ? board.away : board.home;
        // The cells are read as one flat list, the visitors' row and then the home row, without
        // the heading row. With 14 columns the home row starts at cell 14.
        const auto* row = &cells[static_cast<size_t>(r) * columns.size()];
        side.team = row[0];
        side.team->bold = true;
        for (int i = 1; i <= innings; ++i) {
            // Inning i ends up at index i - 1 of the list, because column 0 of the row is the
            // team.
            side.innings.push_back(row[i]);
        }
        side.runs = row[innings + 1];
        side.runs->bold = true;
        side.hits = row[innings + 2];
        side.errors = row[innings + 3];
        side.derby = row[last];
    }
    return board;
}

// Takes its width from the content node, so that node must have its size before rows are added.
// The row is placed at 0, 0 whatever its index; the index only sets its name and whether it gets a
// band.
ResultRowLabels AddResultRow(engine::Node& content, int index)
{
    const float w = content.size.x;
    engine::Node* row = ui::AddGroup(content, "row" + std::to_string(index), {0, 0, w, 34});
    // Rows 0, 2, 4 and so on get the band, made before the texts so that it lies behind them.
    if (index % 2 == 0) {
        ui::AddImage(*row, "Band", {0, 0, w, 34}, style::kBand)->raycastTarget = false;
    }
    ResultRowLabels labels;
    labels.position = ui::AddText(*row, "position", {8, 0, 56, 34}, "", style::kSmallSize);
    labels.name = ui::AddText(*row, "name", {68, 0, 212, 34}, "", style::kSmallSize);
    // Takes the width between the name and the bar. In a row 824 wide it is 364, ending at 648,
    // which is 12 short of the bar at 660.
    labels.stats = ui::AddText(*row, "stats", {284, 0, w - 284 - 176, 34}, "", style::kSmallSize);
    for (engine::Text* t : {labels.position, labels.name, labels.stats}) {
        // A row is a single line high, so a long text must not break onto a second line.
        t->wrap = false;
    }
    labels.position->bold = true;
    labels.xp = ui::AddFillBar(*row, "xp", {w - 164, 9, 156, 16}, kXpBack, kXpFill, 0);
    return labels;
}

void AddAchievementRow(engine::Node& layout, const std::string& title, int bytes)
{
    const float w = layout.size.x;
    // Every row gets the same name, so a lookup by name cannot tell one from another; the position
    // comes from the parent's layout group.
    engine::Node* row = ui::AddGroup(layout, "_achievement", {0, 0, w, 52});
    ui::AddImage(*row, "Band", {0, 0, w, 52}, style::kBand)->raycastTarget = false;
    // Ends where the Bytes box begins, at w - 100. In the layout 328 wide the title gets 216 and
    // the number runs from 228 to 316.
    engine::Text* text = ui::AddText(*row, "text", {12, 0, w - 112, 52}, title, style::kSmallSize);
    text->bold = true;
    engine::Text* reward = ui::AddText(*row, "bytes", {w - 100, 0, 88, 52}, std::to_string(bytes), style::kBodySize,
                                       engine::TextAlign::Right);
    reward->color = style::kHighlight;
    reward->bold = true;
}

// Fills the manager's card fields with new widgets and connects the +1 buttons and Continue to it.
// The manager is captured by reference in the callbacks and so must live as long as the card's
// buttons.
void AddLevelUpCard(engine::Node& canvas, engine::Rect rect, PostGameManager& manager)
{
    TitledPanel card = AddTitledPanel(canvas, "LevelUpCard", rect, "Level up!");
    engine::Node& root = *card.node;
    manager.LevelUpCard = &root;
    manager.cardCount = ui::AddText(root, "cardCount", {rect.w - 316, 8, 296, kPanelTitleHeight - 8}, "",
                                    style::kBodySize, engine::TextAlign::Right);
    manager.cardCount->color = style::kMutedInk;
    manager.portrait = AddPlayerDisplay(root, "portrait", {20, 56, 210, 210});
    const float x = 254;
    const float w = rect.w - x - 20;
    manager.posName = ui::AddText(root, "posName", {x, 60, w, 44}, "", 28);
    manager.posName->bold = true;
    manager.posName->wrap = false;
    struct Line {
        const char* name;
        engine::Text* PostGameManager::*field;
    };
    static constexpr Line kLines[] = {{"age", &PostGameManager::age},
                                      {"batThrow", &PostGameManager::batThrow},
                                      {"fv", &PostGameManager::fv},
                                      {"contract", &PostGameManager::contract}};
    // The four lines start at 106, 146, 186 and 226, and the last ends at 262, just above the
    // prompt at 272.
    float y = 106;
    for (const Line& line : kLines) {
        manager.*line.field = ui::AddText(root, line.name, {x, y, w, 36}, "", style::kBodySize);
        y += 40;
    }
    ui::AddText(root, "choose", {20, 272, rect.w - 40, 30}, "Raise one rating by a point:", style::kBodySize)->color =
        style::kMutedInk;
    for (size_t i = 0; i < manager.ratings.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        // Four rows start at 306, 360, 414 and 468. The last ends at 516, clear of Continue at 532
        // on a card 608 high; a fifth would overlap it.
        const float ry = 306 + static_cast<float>(i) * 54;
        LevelUpRating& rating = manager.ratings[i];
        rating.text = ui::AddText(root, "attr" + n + "_text", {20, ry, 96, 48}, "", style::kBodySize);
        rating.text->bold = true;
        rating.potential =
            ui::AddFillBar(root, "attr" + n + "pot", {120, ry + 10, 420, 28}, kXpBack, kPotentialFill, 0);
        // Lies exactly over the potential bar with a clear back, so the paler potential shows on
        // past the end of the rating. It must be added after that bar to be on top.
        rating.bar = ui::AddFillBar(root, "attr" + n, {120, ry + 10, 420, 28}, {0, 0, 0, 0}, kRatingFill, 0);
        rating.value = ui::AddText(root, "attr" + n + "_value", {552, ry, 120, 48}, "", style::kBodySize,
                                   engine::TextAlign::Center);
        // PointSpent gets numbers from 1, matching the node names, while ratings is indexed from
        // 0. The value is copied into the callback because it ends with this turn of the loop.
        const int attr = static_cast<int>(i) + 1;
        rating.button = ui::AddButton(root, "attr" + n + "Button", {684, ry + 2, 132, 44}, "+1",
                                      [&manager, attr] { manager.PointSpent(attr); }, art::ButtonSprite(),
                                      style::kGo);
        ButtonCaption(rating.button)->color = {1, 1, 1, 1};
        ButtonCaption(rating.button)->bold = true;
    }
    manager.levelUpContinue = ui::AddButton(root, "levelUpContinue", {rect.w - 236, rect.h - 76, 220, 60},
                                            "Continue", [&manager] { manager.LevelUpContinue(); },
                                            art::ButtonSprite(), style::kAction);
    ButtonCaption(manager.levelUpContinue)->color = {1, 1, 1, 1};
}

}  // namespace pennantry
