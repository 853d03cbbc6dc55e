/*
 * Builds a table in three passes under one group node: headings, then background bands, then chips
 * and empty labels. The column widths alone drive the horizontal layout, so they should add up to
 * the rect's width if the table is to fill it. The caller writes the texts later through the
 * returned labels.
 */
#include "screens/common/table.h"

#include "engine/ui/widgets.h"
#include "screens/common/screen_style.h"

namespace pennantry {
namespace ui = engine::ui;

std::vector<engine::Text*> AddTable(engine::Node& parent, std::string name, engine::Rect rect,
                                    const std::vector<TableColumn>& columns, int rows,
                                    const std::function<std::string(int row, int column)>& nameOf, int fontSize)
{
    engine::Node* table = ui::AddGroup(parent, std::move(name), rect);
    const float headingH = static_cast<float>(style::kSmallSize) + 10;
    // The rows share what the heading leaves. With a heading of 18 + 10 = 28, a 328 high rect and
    // 10 rows, each row is 30 high.
    const float rowH = (rect.h - headingH) / static_cast<float>(rows);
    float x = 0;
    for (size_t c = 0; c < columns.size(); ++c) {
        engine::Text* heading = ui::AddText(*table, "Heading" + std::to_string(c), {x + 8, 0, columns[c].width - 16, headingH},
                                            columns[c].heading, style::kSmallSize, columns[c].align);
        heading->color = style::kMutedInk;
        heading->wrap = false;
        x += columns[c].width;
    }
    // Rows 0, 2, 4 and so on get a band. It is added before the cells so that it lies behind them,
    // and x still holds the sum of all column widths, which makes it span the table.
    for (int r = 0; r < rows; r += 2) {
        ui::AddImage(*table, "Band" + std::to_string(r), {0, headingH + static_cast<float>(r) * rowH, x, rowH},
                     style::kBand)
            ->raycastTarget = false;
    }
    std::vector<engine::Text*> cells;
    for (int r = 0; r < rows; ++r) {
        x = 0;
        for (size_t c = 0; c < columns.size(); ++c) {
            const std::string name = nameOf(r, static_cast<int>(c));
            const float y = headingH + static_cast<float>(r) * rowH;
            float indent = 0;
            if (columns[c].chip) {
                // In a 30 high row the chip is 16.8 high and starts 6.6 down, which centres it.
                const float chipH = rowH * 0.56f;
                // Clear until the screen shows a team in the row.
                ui::AddImage(*table, name + "Chip", {x + 8, y + (rowH - chipH) / 2, 12, chipH}, {0, 0, 0, 0})
                    ->raycastTarget = false;
                // The 12 wide chip plus a gap of 8; the label below loses the same 20 in width, so
                // its right edge stays put.
                indent = 20;
            }
            engine::Text* cell = ui::AddText(*table, name, {x + 8 + indent, y, columns[c].width - 16 - indent, rowH},
                                             "", fontSize, columns[c].align);
            cell->wrap = false;
            // Row r, column c ends up at index r * columns.size() + c: with 5 columns, row 2
            // column 3 is label 13.
            cells.push_back(cell);
            x += columns[c].width;
        }
    }
    return cells;
}

}  // namespace pennantry
