/*
 * Rectangles worked out by hand are compared with what AnchorRect and Grid return, and
 * AddLabelGrid is then checked to name and place its labels by the same row-by-row numbering. The
 * first two tests are plain arithmetic; the last one needs an App with a canvas.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/app.h"
#include "engine/ui/placement.h"
#include "engine/ui/widgets.h"

namespace {

using engine::Anchor;
using engine::Rect;

TEST(Placement, AnchorsPlaceARectangleAtAnEdgeOrTheCentreOfABox)
{
    const engine::Point2 box{1280, 720};
    const engine::Point2 size{400, 200};
    struct Case {
        Anchor anchor;
        Rect rect;
    };
    // Centred positions halve the free space: x is (1280 - 400) / 2 = 440 and y is (720 - 200) / 2
    // = 260. The far edges take all of it, 880 and 520.
    const Case cases[] = {
        {Anchor::TopLeft, {0, 0, 400, 200}},       {Anchor::Top, {440, 0, 400, 200}},
        {Anchor::TopRight, {880, 0, 400, 200}},    {Anchor::Left, {0, 260, 400, 200}},
        {Anchor::Center, {440, 260, 400, 200}},    {Anchor::Right, {880, 260, 400, 200}},
        {Anchor::BottomLeft, {0, 520, 400, 200}},  {Anchor::Bottom, {440, 520, 400, 200}},
        {Anchor::BottomRight, {880, 520, 400, 200}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::AnchorRect(box, c.anchor, size), c.rect) << static_cast<int>(c.anchor);
    }
    // The offset is added after anchoring: 880 - 20 = 860 and 520 - 10 = 510.
    EXPECT_EQ(engine::AnchorRect(box, Anchor::BottomRight, size, {-20, -10}), (Rect{860, 510, 400, 200}));
}

TEST(Placement, AGridNumbersItsCellsRowByRowFromTheTopLeft)
{
    // The roster's 15 cards: five columns, three rows.
    const engine::Grid cards{{40, 100, 1200, 560}, 5, 3, {20, 10}, {}};
    EXPECT_EQ(cards.CellCount(), 15);
    EXPECT_EQ(cards.Cell(0), (Rect{40, 100, 224, 180}));
    EXPECT_EQ(cards.Cell(6), (Rect{284, 290, 224, 180}));
    EXPECT_EQ(cards.Cell(14), (Rect{1016, 480, 224, 180}));
    // A label table with its own column widths.
    const engine::Grid table{{0, 0, 0, 200}, 3, 4, {5, 0}, {40, 100, 60}};
    EXPECT_EQ(table.Cell(1, 0), (Rect{0, 50, 40, 50}));
    EXPECT_EQ(table.Cell(3, 2), (Rect{150, 150, 60, 50}));
    EXPECT_THROW(table.Cell(4, 0), std::out_of_range);
    EXPECT_THROW(cards.Cell(15), std::out_of_range);
    // One width for two columns is refused.
    EXPECT_THROW((engine::Grid{{0, 0, 10, 10}, 2, 1, {}, {5}}.Cell(0)), std::invalid_argument);
}

TEST(Placement, ALabelGridNamesEveryCell)
{
    engine::App app;
    engine::Node* canvas = engine::ui::AddCanvas(app.scene().root(), "Canvas");
    // Six upcoming games, four labels each.
    const char* columns[] = {"d", "team", "Record", "Ovr"};
    const auto labels = engine::ui::AddLabelGrid(*canvas, {{100, 100, 400, 300}, 4, 6, {}, {}}, [&](int row, int column) {
        const std::string n = std::to_string(row + 1);
        return column < 2 ? columns[column] + n : "team" + n + columns[column];
    });
    ASSERT_EQ(labels.size(), 24u);
    // Index 5 is row 1, column 1 with four columns to a row.
    EXPECT_EQ(labels[5]->node().Path(), "Canvas/team2");
    EXPECT_EQ(labels[23]->node().Path(), "Canvas/team6Ovr");
    EXPECT_EQ(canvas->Require("d6").position, (engine::Point2{100, 350}));
}

}  // namespace
