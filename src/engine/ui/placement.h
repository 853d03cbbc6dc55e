#pragma once

#include <vector>

#include "engine/gfx/rect.h"

namespace engine {

// Where widgets go on the fixed canvas: rectangles anchored to a box, and
// tables of equal rows (the 15-card roster grid, the hub's label tables).
// Everything is in canvas pixels, y down, relative to the box given.

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A rectangle of `size` at the anchor of a box of `box` size, then moved by
// `offset` (x right, y down): Center of a 1280 x 720 box and a 400 x 200
// size gives {440, 260, 400, 200}.
Rect AnchorRect(Point2 box, Anchor anchor, Point2 size, Point2 offset = {});

// A table laid out in `area`: `rows` rows of equal height and `columns`
// columns, equal or of the given widths, with `spacing` between cells.
// Cells are numbered row by row from the top-left.
struct Grid {
    Rect area;
    int columns = 1;
    int rows = 1;
    Point2 spacing;
    // Empty for equal columns; else one width per column (the area's width
    // is then not used for them).
    std::vector<float> columnWidths;

    int CellCount() const { return columns * rows; }
    // Throws std::out_of_range outside the table.
    Rect Cell(int row, int column) const;
    Rect Cell(int index) const { return Cell(index / columns, index % columns); }
};

}  // namespace engine
