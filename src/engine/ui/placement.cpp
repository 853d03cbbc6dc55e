/*
 * Works out rectangles by plain arithmetic, with no node involved: a box's spare room shared out
 * by anchor, and an area divided into cells.
 */
#include "engine/ui/placement.h"

#include <stdexcept>
#include <string>

namespace engine {

Rect AnchorRect(Point2 box, Anchor anchor, Point2 size, Point2 offset)
{
    // Thirds of the anchor grid: 0 start, 1 centre, 2 end.
    const int index = static_cast<int>(anchor);
    // Relies on the order of Anchor, three per row: Right is 5, so fx = 2 / 2 = 1 and fy = 1 / 2 =
    // 0.5, which puts all the spare width to the left and half the spare height above.
    const float fx = static_cast<float>(index % 3) / 2;
    const float fy = static_cast<float>(index / 3) / 2;
    return {(box.x - size.x) * fx + offset.x, (box.y - size.y) * fy + offset.y, size.x, size.y};
}

Rect Grid::Cell(int row, int column) const
{
    if (columns < 1 || rows < 1 || (!columnWidths.empty() && columnWidths.size() != static_cast<size_t>(columns))) {
        throw std::invalid_argument("a grid needs at least one row and column, and a width for every column");
    }
    if (row < 0 || row >= rows || column < 0 || column >= columns) {
        throw std::out_of_range("no cell (" + std::to_string(row) + ", " + std::to_string(column) + ") in a grid of " +
                                std::to_string(rows) + " x " + std::to_string(columns));
    }
    const float h = (area.h - spacing.y * static_cast<float>(rows - 1)) / static_cast<float>(rows);
    float x = area.x;
    float w = (area.w - spacing.x * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    // Adds up the cells to the left; w is still the equal width here. An area 320 wide with 3
    // columns and spacing 10 has w = 100, so column 2 starts 220 in.
    for (int c = 0; c < column; ++c) {
        x += (columnWidths.empty() ? w : columnWidths[static_cast<size_t>(c)]) + spacing.x;
    }
    if (!columnWidths.empty()) {
        w = columnWidths[static_cast<size_t>(column)];
    }
    return {x, area.y + (h + spacing.y) * static_cast<float>(row), w, h};
}

}  // namespace engine
