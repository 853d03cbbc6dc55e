#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/rect.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace pennantry {

// One column of a table: its heading, its width in canvas pixels and how its
// cells line up.
struct TableColumn {
    std::string heading;
    float width = 0;
    engine::TextAlign align = engine::TextAlign::Left;
    // The cells lead with a small colour chip (a team's colour, clear until
    // set), an image named after the cell with "Chip" behind it.
    bool chip = false;
};

// A table "name" at `rect`: a row of muted headings ("Heading0", ...) and
// `rows` rows of equal height on alternating bands, the label of row r and
// column c (from 0) named nameOf(r, c) and empty. Returns the labels row by
// row. Standings, schedules and results read the same through it.
std::vector<engine::Text*> AddTable(engine::Node& parent, std::string name, engine::Rect rect,
                                    const std::vector<TableColumn>& columns, int rows,
                                    const std::function<std::string(int row, int column)>& nameOf,
                                    int fontSize = 22);

}  // namespace pennantry
